#pragma once

#include "core/state/state.h"
#include "engine/base/future.h"

namespace Brimvale {

class Game;
struct PlayerAccountDetails;

/// Base of the menus' logic states. They never touch the scene: each has a presentation twin that reads its public
/// fields and calls its actions.
class MenuState : public State {
public:
    explicit MenuState(Brimvale::Game& game) : Game(game) {}

    Brimvale::Game& Game;

protected:
    /// The current account. Every refresh replaces it, so keep no reference. Throws before the first sign-in.
    PlayerAccountDetails& Account() const;

    /// Once the request is answered, granted or not, fetches the account. A fault leads back to the login.
    void RefreshAccountAfter(const Engine::Future<bool>& request) const;
};

}  // namespace Brimvale
