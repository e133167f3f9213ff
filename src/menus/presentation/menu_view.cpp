/*
 * Gives the menus' states access to the hub and the signed-in account, throwing std::logic_error
 * when either is absent, and passes timed-out requests to the network-problem dialog.
 */
#include "menus/presentation/menu_view.h"

#include <stdexcept>
#include <utility>

#include "core/game.h"
#include "menus/hub/menu_manager.h"
#include "services/account/player_account_details.h"
#include "widgets/common/ui.h"

namespace Brimvale {

MenuManager& MenuView::Hub() {
    MenuManager* hub = MenuManager::Instance();
    if (!hub) throw std::logic_error("The scene has no MenuManager.");
    return *hub;
}

void MenuView::OfferRetry(bool timeouted, std::function<void()>& retryAction,
                          const std::optional<BackendError>& cause) {
    // std::exchange empties the caller's function as it is passed on, so a repeated call finds
    // nothing to offer. Without a timeout the retry stays with the caller.
    if (timeouted && retryAction) Hub().OpenNetworkProblemDialog(cause, std::exchange(retryAction, nullptr));
}

PlayerAccountDetails& MenuView::Account() const {
    if (!Game.Player.accountDetails) throw std::logic_error("Nobody has signed in.");
    return *Game.Player.accountDetails;
}

void MenuView::ShowPlayerName() const {
    SetText(Hub().playerName, Account().displayName);
}

}  // namespace Brimvale
