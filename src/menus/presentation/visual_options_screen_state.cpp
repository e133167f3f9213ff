/*
 * Shows the options panel with the player's id and the server in use, and passes its two buttons
 * on to the logic state. The panel is created on the first entry, then merely shown and hidden. A
 * reset first wipes what the menus remember locally, then asks the logic state to reset the
 * player.
 */
#include "menus/presentation/visual_options_screen_state.h"

#include "core/game.h"
#include "engine/base/settings.h"
#include "menus/hub/menu_manager.h"
#include "menus/presentation/visual_vehicle_selection_screen_state.h"
#include "menus/screens/options_screen_state.h"
#include "race_view/audio/audio_event_system.h"
#include "services/account/player_account_details.h"
#include "services/backend/service_backend.h"
#include "widgets/common/ui.h"
#include "widgets/dialogs/options_screen.h"

namespace Brimvale {

VisualOptionsScreenState::VisualOptionsScreenState(OptionsScreenState& optionsScreenState)
    : MenuView(optionsScreenState.Game), optionsScreenState(optionsScreenState) {}

void VisualOptionsScreenState::OnEnter() {
    if (!optionsScreen) CreatePanel();
    // Set on every visit and not in CreatePanel, since the panel is kept while the account may
    // change.
    optionsScreen->SetPlayerId(Account().userId);
    optionsScreen->SetServer(Engine::Settings::Shared().GetString(ServiceBackend::kServerKey).value_or(""));
    SetShown(optionsScreen, true);
}

void VisualOptionsScreenState::OnExit() {
    SetShown(optionsScreen, false);
}

void VisualOptionsScreenState::CreatePanel() {
    optionsScreen = &Engine::Instantiate(*Hub().OptionsScreenTemplate);
    // Subscribed only here, once for each panel made, so repeated visits do not stack up handlers.
    buttons += optionsScreen->OnCloseButtonClicked.Subscribe([this] { optionsScreenState.CloseScreen(); });
    buttons += optionsScreen->OnResetPlayerButtonClicked.Subscribe([this] { ResetPlayer(); });
    AudioEventSystem::Instance()->AddButtonSounds(*optionsScreen);
}

void VisualOptionsScreenState::ResetPlayer() {
    for (const char* key :
         {MenuManager::VisitedShopString, MenuManager::VisitedChallengesString, MenuManager::VisitedRewardCardsString,
          VisualVehicleSelectionScreenState::PreviouslyUsedVehiclePrefsKey}) {
        Engine::Settings::Shared().DeleteKey(key);
    }
    // The remembered vehicle was deleted above, so the selection also returns to the first car
    // configuration.
    Game.LocalPlayerCarConfigIndex = 0;
    optionsScreenState.ResetPlayer();
}

}  // namespace Brimvale
