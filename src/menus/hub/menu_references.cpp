/*
 * Hands every member of MenuReferences to an Engine::Fields visitor, paired with a string key, so
 * that the hub's menu parts are reachable by name. The single method holds no logic: it runs
 * straight through the screens in the order in which the struct declares them. The widget headers
 * are included here because menu_references.h only declares those classes. Nothing is returned or
 * checked, so whoever reads a member afterwards has to deal with what the visitor left in it.
 */
#include "menus/hub/menu_references.h"

#include "widgets/chests/reward_chest_unlock_confirm_dialog.h"
#include "widgets/chests/timed_reward_chest_slot.h"
#include "widgets/common/ui.h"
#include "widgets/dialogs/ad_displayer.h"
#include "widgets/dialogs/network_problem_dialog.h"
#include "widgets/dialogs/not_enough_currency_dialog.h"
#include "widgets/dialogs/options_screen.h"
#include "widgets/dialogs/player_support_request_dialog.h"
#include "widgets/home/home_menu_button.h"
#include "widgets/home/home_screen_news.h"
#include "widgets/home/home_track_button.h"
#include "widgets/results/battle_result_screen.h"
#include "widgets/results/visual_leaderboard.h"
#include "widgets/reward_cards/reward_cards_display.h"
#include "widgets/shop/energy_ui_element.h"

namespace Brimvale {

// Each key repeats its member's name letter for letter, mixed capitals included, as in
// `notEnoughCurrencyDialog` beside `NetworkProblemDialog`. The compiler does not compare the two:
// renaming a member leaves its key as it was, and a mistyped key still builds. A new member needs
// its own line here, since nothing else in the struct passes it on.
void MenuReferences::DescribeMenus(Engine::Fields& f) {
    f("SplashScreenGO", SplashScreenGO);
    // The one plain number in the struct; the other entries are references or, for the chests, a
    // list of them.
    f("SplashScreenDelaySeconds", SplashScreenDelaySeconds);

    f("PlayerSupportDialogTemplate", PlayerSupportDialogTemplate);
    f("NetworkProblemDialog", NetworkProblemDialog);
    f("notEnoughCurrencyDialog", notEnoughCurrencyDialog);
    f("rewardChestUnlockConfirmDialog", rewardChestUnlockConfirmDialog);
    f("RewardedVideoDisplayer", RewardedVideoDisplayer);
    f("VehicleLockedDialog", VehicleLockedDialog);
    f("UpdateAvailableDialog", UpdateAvailableDialog);

    f("homeScreenButton", homeScreenButton);
    f("challengesScreenButton", challengesScreenButton);
    f("collectionScreenButton", collectionScreenButton);
    f("rewardCardsScreenButton", rewardCardsScreenButton);
    f("shopScreenButton", shopScreenButton);
    f("backToHomeScreenButton", backToHomeScreenButton);
    f("mainNavigationBar", mainNavigationBar);

    f("loginScreenLoadingScreenGO", loginScreenLoadingScreenGO);
    f("loginScreenGO", loginScreenGO);
    f("LoginScreenPlayerSupportButton", LoginScreenPlayerSupportButton);
    f("acceptTermsOfServiceGO", acceptTermsOfServiceGO);
    f("skipFTUEButton", skipFTUEButton);
    f("acceptTermsOfServicePlayerNameText", acceptTermsOfServicePlayerNameText);

    f("mainMenuGO", mainMenuGO);
    f("gemsValue", gemsValue);
    f("cashValue", cashValue);
    f("ticketsValue", ticketsValue);
    f("energyUiElement", energyUiElement);
    f("energyCurrencyContainer", energyCurrencyContainer);
    f("energyCurrencySpacer", energyCurrencySpacer);
    f("RewardCardsNewStuffElement", RewardCardsNewStuffElement);
    f("ChallengesNewStuffElement", ChallengesNewStuffElement);
    f("ShopNewStuffElement", ShopNewStuffElement);
    f("ShopTracksNewStuffElement", ShopTracksNewStuffElement);

    f("homeScreenGO", homeScreenGO);
    // MenuView::ShowPlayerName writes the signed-in account's display name into this label, which
    // it reaches through the hub.
    f("playerName", playerName);
    f("HomeScreenNews", HomeScreenNews);
    // The whole list goes under one key, so this code does not fix the number of chest slots.
    f("timedRewardChestsPerSlot", timedRewardChestsPerSlot);
    f("viewRewardChestItemsScreenGO", viewRewardChestItemsScreenGO);

    f("OptionsScreenTemplate", OptionsScreenTemplate);
    f("RewardCardsDisplayTemplate", RewardCardsDisplayTemplate);
    f("LeaderboardScreenGO", LeaderboardScreenGO);
    f("LeaderboardDisplay", LeaderboardDisplay);

    f("collectionScreenGO", collectionScreenGO);
    f("collectionScreenCarListContainer", collectionScreenCarListContainer);
    f("collectionScreenCarTemplate", collectionScreenCarTemplate);
    f("collectionScreenSortLabel", collectionScreenSortLabel);

    f("raceScreenGO", raceScreenGO);
    f("homeTracksRoot", homeTracksRoot);
    f("homeTrackButtonTemplate", homeTrackButtonTemplate);
    f("vehicleSelectionAnimator", vehicleSelectionAnimator);
    f("CarModelImage", CarModelImage);
    f("CarLockedObject", CarLockedObject);
    f("NewVehicleHighlightObject", NewVehicleHighlightObject);
    f("CarName", CarName);
    f("CarDescription", CarDescription);
    f("CarDifficulty", CarDifficulty);
    f("CarDifficultyWrapper", CarDifficultyWrapper);

    f("waitForPlayersGO", waitForPlayersGO);
    f("waitForPlayersTimer", waitForPlayersTimer);
    f("waitForPlayersCount", waitForPlayersCount);
    f("ServerErrorMessage", ServerErrorMessage);
    f("WaitStateSupportButton", WaitStateSupportButton);
    f("battleResultScreen", battleResultScreen);
}

}  // namespace Brimvale
