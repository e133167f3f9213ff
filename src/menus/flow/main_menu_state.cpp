/*
 * Builds one state per menu screen in a nested state machine and moves between them at the request
 * of the navigation actions. The screen actions pass through Show, which records the screen's type
 * in currentState and then asks the machine for it. OnExit clears the machine but leaves that
 * record alone, so the next OnEnter brings back the screen the player was on. The chest goods
 * screen is handled by a query, an action that shows it and one that closes it, and the query and
 * the closing both judge by currentState.
 */
#include "menus/flow/main_menu_state.h"

#include "core/game.h"
#include "menus/screens/collection_screen_state.h"
#include "menus/screens/home_screen_state.h"
#include "menus/screens/leaderboard_screen_state.h"
#include "menus/screens/options_screen_state.h"
#include "menus/screens/reward_cards_screen_state.h"
#include "menus/screens/shop_screen_state.h"
#include "menus/screens/track_list_state.h"
#include "menus/screens/vehicle_selection_screen_state.h"
#include "menus/screens/view_last_chest_items_state.h"

namespace Brimvale {

// Only registers the states and enters none of them; the home screen named here is what the first
// OnEnter opens.
MainMenuState::MainMenuState(Brimvale::Game& game)
    : MenuState(game), menuStateMachine(game.Logger()), currentState(typeid(HomeScreenState)) {
    // The car selection is never the current screen: the two track lists enter and leave it themselves.
    auto& carSelection = menuStateMachine.AddAvailableState<VehicleSelectionScreenState>(game);
    menuStateMachine.AddAvailableState<HomeScreenState>(game);
    menuStateMachine.AddAvailableState<RaceScreenState>(game, carSelection);
    menuStateMachine.AddAvailableState<ViewLastChestItemsState>(game);
    menuStateMachine.AddAvailableState<ChallengeScreenState>(game, carSelection);
    menuStateMachine.AddAvailableState<CollectionScreenState>(game);
    menuStateMachine.AddAvailableState<ShopScreenState>(game);
    // The close callbacks capture this, so the address of the object must stay the same for as
    // long as its machine holds these states.
    menuStateMachine.AddAvailableState<OptionsScreenState>(game, [this] { OptionsCloseAction(); });
    menuStateMachine.AddAvailableState<RewardCardsScreenState>(game, [this] { RewardCardsCloseAction(); });
    menuStateMachine.AddAvailableState<LeaderboardScreenState>(game);
}

void MainMenuState::HomeScreenAction() {
    Show(typeid(HomeScreenState));
}

void MainMenuState::RaceScreenAction() {
    Show(typeid(RaceScreenState));
}

void MainMenuState::ChallengesScreenAction() {
    Show(typeid(ChallengeScreenState));
}

void MainMenuState::CollectionScreenAction() {
    Show(typeid(CollectionScreenState));
}

void MainMenuState::ShopAction() {
    Show(typeid(ShopScreenState));
}

void MainMenuState::OptionsAction() {
    Show(typeid(OptionsScreenState));
}

void MainMenuState::RewardCardsAction() {
    Show(typeid(RewardCardsScreenState));
}

void MainMenuState::LeaderboardAction() {
    Show(typeid(LeaderboardScreenState));
}

void MainMenuState::ViewLastChestItemsAutomaticAction() {
    Show(typeid(ViewLastChestItemsState));
}

// Turns false as soon as the goods screen is requested, so a caller that polls this does not
// request it over and over.
bool MainMenuState::ShouldChangeToLastOpenedRewardChestItems() const {
    return currentState != typeid(ViewLastChestItemsState) &&
           GetAvailableState<ViewLastChestItemsState>()->HasOpenedRewardChestItemsToAcknowledge();
}

// Goods are marked as seen only if their screen was the last one requested; a stray call from
// another screen leaves them pending and just goes home.
void MainMenuState::CloseViewLastChestItems() {
    if (currentState == typeid(ViewLastChestItemsState)) {
        GetAvailableState<ViewLastChestItemsState>()->AcknowledgeSeenLastOpenedRewardChestItems();
    }
    HomeScreenAction();
}

// The new machine is given the address of menuStateMachine, so it must not be used after this
// object is gone.
std::unique_ptr<StateMachine> MainMenuState::CreateMirroredStateMachine(ILogger& logger, std::string prefix) {
    return std::make_unique<StateMachine>(logger, &menuStateMachine, std::move(prefix));
}

void MainMenuState::Show(std::type_index screen) {
    currentState = screen;
    menuStateMachine.SetState(screen);
}

}  // namespace Brimvale
