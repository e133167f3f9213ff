/*
 * Collects reward cards, and leaves closing the screen to a callback given at construction.
 */
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "menus/flow/menu_state.h"

namespace Brimvale {

class RewardCardsScreenState final : public MenuState {
public:
    RewardCardsScreenState(Brimvale::Game& game, std::function<void()> closeAction)
        : MenuState(game), closeAction(std::move(closeAction)) {}

    void CloseScreen() const { closeAction(); }
    void CollectRewardCard(const std::string& shortCode, int taskIndex);

private:
    // Must not be empty, since CloseScreen calls it unchecked and an empty std::function throws.
    std::function<void()> closeAction;
};

}  // namespace Brimvale
