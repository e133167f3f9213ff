/*
 * Shows the reward cards and passes closing and collecting on to the logic state. The panel is
 * kept between visits, but its subscriptions are made on entry and dropped on exit, so the two
 * methods must be called in pairs.
 */
#include "menus/presentation/visual_reward_cards_screen_state.h"

#include "engine/base/settings.h"
#include "menus/hub/menu_manager.h"
#include "menus/screens/reward_cards_screen_state.h"
#include "race_view/audio/audio_event_system.h"
#include "widgets/common/ui.h"
#include "widgets/reward_cards/reward_cards_display.h"

namespace Brimvale {

VisualRewardCardsScreenState::VisualRewardCardsScreenState(RewardCardsScreenState& rewardCardsScreenState)
    : MenuView(rewardCardsScreenState.Game), rewardCardsScreenState(rewardCardsScreenState) {}

void VisualRewardCardsScreenState::OnEnter() {
    MenuManager& hub = Hub();
    if (!rewardCardsScreen) rewardCardsScreen = &Engine::Instantiate(*hub.RewardCardsDisplayTemplate);
    buttons += rewardCardsScreen->OnCloseButtonClicked.Subscribe([this] { rewardCardsScreenState.CloseScreen(); });
    // This event belongs to the hub and not to the panel. It names the card by its short code and
    // the task by its index.
    buttons += hub.RewardCardCollectButtonClicked.Subscribe([this](const std::string& shortCode, int taskIndex) {
        rewardCardsScreenState.CollectRewardCard(shortCode, taskIndex);
    });
    hub.HighlightRewardCardsScreenButton();
    AudioEventSystem::Instance()->AddButtonSounds(*rewardCardsScreen);
    SetShown(rewardCardsScreen, true);
}

void VisualRewardCardsScreenState::OnExit() {
    // The visit is recorded on leaving, and the badge stays as it was until then.
    Engine::Settings::Shared().SetInt(MenuManager::VisitedRewardCardsString, 1);
    SetShown(Hub().RewardCardsNewStuffElement, false);
    buttons.Clear();
    SetShown(rewardCardsScreen, false);
}

}  // namespace Brimvale
