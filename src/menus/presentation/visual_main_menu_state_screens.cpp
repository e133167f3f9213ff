/*
 * Joins the frame around the menus to the screens and to the buttons that lead to them.
 * RegisterScreens pairs each visual state with the logic state it draws, looked up in
 * MainMenuState, and puts it into the frame's own machine. BindNavigation turns the hub's button
 * events into calls of MainMenuState actions, so a tap goes to the logic side and does not switch
 * the visual machine here. The two steps share only mainMenuState, and neither shows anything
 * itself.
 */
#include "menus/flow/main_menu_state.h"
#include "menus/hub/menu_manager.h"
#include "menus/presentation/visual_collection_screen_state.h"
#include "menus/presentation/visual_home_screen_state.h"
#include "menus/presentation/visual_leaderboard_screen_state.h"
#include "menus/presentation/visual_main_menu_state.h"
#include "menus/presentation/visual_options_screen_state.h"
#include "menus/presentation/visual_reward_cards_screen_state.h"
#include "menus/presentation/visual_shop_screen_state.h"
#include "menus/presentation/visual_track_screen_state.h"
#include "menus/presentation/visual_vehicle_selection_screen_state.h"
#include "menus/presentation/visual_view_last_chest_items_state.h"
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

// visualState must have been made, and the menu must already hold every logic state asked for
// here, because each lookup is dereferenced at once.
void VisualMainMenuState::RegisterScreens() {
    MainMenuState& menu = mainMenuState;
    StateMachine& screens = *visualState;
    // Added first, because the race and challenge screens below take a reference to it. They enter
    // and leave the carousel themselves, as part of their own visits.
    auto& carousel = screens.AddAvailableState<VisualVehicleSelectionScreenState>(
        *menu.GetAvailableState<VehicleSelectionScreenState>());
    screens.AddAvailableState<VisualHomeScreenState>(*menu.GetAvailableState<HomeScreenState>());
    screens.AddAvailableState<VisualRaceScreenState>(*menu.GetAvailableState<RaceScreenState>(), carousel);
    screens.AddAvailableState<VisualChallengeScreenState>(*menu.GetAvailableState<ChallengeScreenState>(), carousel);
    // One shop logic state serves two views, the shop and the collection, so both work from the
    // same object.
    ShopScreenState& shop = *menu.GetAvailableState<ShopScreenState>();
    screens.AddAvailableState<VisualShopScreenState>(shop);
    screens.AddAvailableState<VisualCollectionScreenState>(*menu.GetAvailableState<CollectionScreenState>(), shop);
    screens.AddAvailableState<VisualOptionsScreenState>(*menu.GetAvailableState<OptionsScreenState>());
    screens.AddAvailableState<VisualRewardCardsScreenState>(*menu.GetAvailableState<RewardCardsScreenState>());
    screens.AddAvailableState<VisualLeaderboardScreenState>(*menu.GetAvailableState<LeaderboardScreenState>());
    screens.AddAvailableState<VisualViewLastChestItemsState>(*menu.GetAvailableState<ViewLastChestItemsState>());
}

void VisualMainMenuState::BindNavigation() {
    // The lambda captures the menu state itself and not this frame, so that state has to outlive
    // the subscriptions kept in navigation. The member pointer is called with no arguments, which
    // is the form an action needs to be bound here.
    const auto bind = [this](MenuEvents::MenuAction& button, void (MainMenuState::*action)()) {
        navigation += button.Subscribe([&state = mainMenuState, action] { (state.*action)(); });
    };
    MenuManager& hub = Hub();
    bind(hub.HomeScreenButtonClicked, &MainMenuState::HomeScreenAction);
    bind(hub.RaceScreenButtonClicked, &MainMenuState::RaceScreenAction);
    bind(hub.CloseViewLastChestItemsScreenClicked, &MainMenuState::CloseViewLastChestItems);
    bind(hub.ChallengesScreenButtonClicked, &MainMenuState::ChallengesScreenAction);
    bind(hub.CollectionScreenButtonClicked, &MainMenuState::CollectionScreenAction);
    bind(hub.ShopScreenButtonClicked, &MainMenuState::ShopAction);
    bind(hub.OptionsScreenButtonClicked, &MainMenuState::OptionsAction);
    bind(hub.RewardCardsScreenButtonClicked, &MainMenuState::RewardCardsAction);
    bind(hub.LeaderboardScreenButtonClicked, &MainMenuState::LeaderboardAction);
}

}  // namespace Brimvale
