#pragma once

#include <functional>
#include <utility>

#include "menus/flow/menu_state.h"

namespace Brimvale {

class OptionsScreenState final : public MenuState {
public:
    OptionsScreenState(Brimvale::Game& game, std::function<void()> closeAction)
        : MenuState(game), closeAction(std::move(closeAction)) {}

    void CloseScreen() const { closeAction(); }
    /// Deletes the account and returns to the login, which then meets a first-time player.
    void ResetPlayer();

private:
    std::function<void()> closeAction;
};

}  // namespace Brimvale
