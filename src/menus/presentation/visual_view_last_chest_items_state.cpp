/*
 * Shows the goods of the last opened chest and acknowledges them once the screen has been up for a
 * few seconds. OnEnter fills the screen from the account and restarts the count, and
 * VisualFrameUpdate adds up frame times until the limit is reached.
 */
#include "menus/presentation/visual_view_last_chest_items_state.h"

#include "core/game.h"
#include "menus/hub/menu_manager.h"
#include "menus/screens/view_last_chest_items_state.h"
#include "services/account/player_account_details.h"
#include "widgets/chests/reward_chest_opening_screen.h"
#include "widgets/common/ui.h"

namespace Brimvale {

namespace {

constexpr float kAutoAcknowledgeAfterSeconds = 5;

}  // namespace

VisualViewLastChestItemsState::VisualViewLastChestItemsState(ViewLastChestItemsState& viewLastChestItemsScreen)
    : MenuView(viewLastChestItemsScreen.Game), viewLastChestItemsScreen(viewLastChestItemsScreen) {}

void VisualViewLastChestItemsState::OnEnter() {
    MenuManager& hub = Hub();
    hub.HighlightHomeScreenButton();
    SetShown(hub.viewRewardChestItemsScreenGO, true);

    const LastOpenedRewardChestItems& chest = Account().LastOpenedRewardChestItems;
    Engine::Ref(hub.viewRewardChestItemsScreenGO->GetComponent<RewardChestOpeningScreen>())
        ->Initialize(*Game.GameConstants, chest.chestVisualShortCode, chest.goods);
    // Both are reset at entry, or a second visit would inherit the finished count and never
    // acknowledge its chest.
    secondsVisible = 0;
    autoAcknowledgeDone = false;
}

void VisualViewLastChestItemsState::OnExit() {
    SetShown(Hub().viewRewardChestItemsScreenGO, false);
}

void VisualViewLastChestItemsState::VisualFrameUpdate(float frameDeltaTime) {
    secondsVisible += frameDeltaTime;
    if (autoAcknowledgeDone || secondsVisible < kAutoAcknowledgeAfterSeconds) return;
    // Set before the check, so the acknowledgement is tried once per visit, even if there is
    // nothing left to acknowledge by then.
    autoAcknowledgeDone = true;
    if (viewLastChestItemsScreen.HasOpenedRewardChestItemsToAcknowledge()) {
        viewLastChestItemsScreen.AcknowledgeSeenLastOpenedRewardChestItems();
    }
}

}  // namespace Brimvale
