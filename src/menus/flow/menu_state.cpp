/*
 * Gives the menu states checked access to the signed-in account and a way to fetch it anew after a
 * request.
 */
#include "menus/flow/menu_state.h"

#include <stdexcept>

#include "core/game.h"

namespace Brimvale {

PlayerAccountDetails& MenuState::Account() const {
    if (!Game.Player.accountDetails) throw std::logic_error("The menus need a signed-in player.");
    return *Game.Player.accountDetails;
}

void MenuState::RefreshAccountAfter(const Engine::Future<bool>& request) const {
    Game.MainThread.Then(request, [this](const auto& done) {
        // An error goes to the handler alone, with no refresh on top.
        if (done.Error()) return Game.HandleBackendError();
        Game.RefreshAccount();
    });
}

}  // namespace Brimvale
