/*
 * Gathers the references through which menu code reaches the hub's screens, dialogs, buttons and
 * labels, together with the delay of the splash screen. The data members are public, so code that
 * has the hub at hand uses them directly, as MenuView::ShowPlayerName does with `playerName`.
 * DescribeMenus lists them under their names and is protected, so a deriving type has to call it.
 * Code that relies on the references must run after they have been filled.
 */
#pragma once

#include "widgets/common/ui_types.h"

namespace Brimvale {

// Declarations are enough for the references below, so this header pulls in no widget header. A
// source that calls a member of one of these classes has to include that class's own header.
class AdDisplayer;
class BattleResultScreen;
class EnergyUIElement;
class HomeMenuButton;
class HomeScreenNews;
class HomeTrackButton;
class NetworkProblemDialog;
class NotEnoughCurrencyDialog;
class OptionsScreen;
class PlayerSupportRequestDialog;
class RewardCardsDisplay;
class RewardChestUnlockConfirmDialog;
class TimedRewardChestSlot;
class VisualLeaderboard;

/// The parts of the menus, as the designer names them on the hub.
struct MenuReferences {
    // Splash.
    ObjectRef SplashScreenGO;
    // Stays at 3 unless something, such as the visitor in DescribeMenus, writes another value.
    float SplashScreenDelaySeconds = 3;

    // Dialogs.
    Engine::Ref<PlayerSupportRequestDialog> PlayerSupportDialogTemplate;
    // The type is written with its namespace because the member takes the same name. The bare name
    // would change its meaning within the struct, from the class to the member, which C++ forbids.
    Engine::Ref<Brimvale::NetworkProblemDialog> NetworkProblemDialog;
    Engine::Ref<NotEnoughCurrencyDialog> notEnoughCurrencyDialog;
    Engine::Ref<RewardChestUnlockConfirmDialog> rewardChestUnlockConfirmDialog;
    Engine::Ref<AdDisplayer> RewardedVideoDisplayer;
    ObjectRef VehicleLockedDialog;
    ObjectRef UpdateAvailableDialog;

    // Navigation.
    Engine::Ref<HomeMenuButton> homeScreenButton;
    Engine::Ref<HomeMenuButton> challengesScreenButton;
    Engine::Ref<HomeMenuButton> collectionScreenButton;
    Engine::Ref<HomeMenuButton> rewardCardsScreenButton;
    Engine::Ref<HomeMenuButton> shopScreenButton;
    ObjectRef backToHomeScreenButton;
    ObjectRef mainNavigationBar;

    // Signing in.
    ObjectRef loginScreenLoadingScreenGO;
    ObjectRef loginScreenGO;
    ObjectRef LoginScreenPlayerSupportButton;
    ObjectRef acceptTermsOfServiceGO;
    ButtonRef skipFTUEButton;
    Engine::Ref<Engine::Ui::InputField> acceptTermsOfServicePlayerNameText;

    // The frame around the main menu's screens.
    ObjectRef mainMenuGO;
    LabelRef gemsValue;
    LabelRef cashValue;
    LabelRef ticketsValue;
    Engine::Ref<EnergyUIElement> energyUiElement;
    ObjectRef energyCurrencyContainer;
    ObjectRef energyCurrencySpacer;
    ObjectRef RewardCardsNewStuffElement;
    ObjectRef ChallengesNewStuffElement;
    ObjectRef ShopNewStuffElement;
    ObjectRef ShopTracksNewStuffElement;

    // Home.
    ObjectRef homeScreenGO;
    LabelRef playerName;
    // Qualified for the same reason as `NetworkProblemDialog`: member and class share a name.
    Engine::Ref<Brimvale::HomeScreenNews> HomeScreenNews;
    std::vector<Engine::Ref<TimedRewardChestSlot>> timedRewardChestsPerSlot;
    ObjectRef viewRewardChestItemsScreenGO;

    // Options, reward cards and leaderboard.
    Engine::Ref<OptionsScreen> OptionsScreenTemplate;
    Engine::Ref<RewardCardsDisplay> RewardCardsDisplayTemplate;
    ObjectRef LeaderboardScreenGO;
    Engine::Ref<VisualLeaderboard> LeaderboardDisplay;

    // Collection.
    ObjectRef collectionScreenGO;
    ObjectRef collectionScreenCarListContainer;
    ObjectRef collectionScreenCarTemplate;
    LabelRef collectionScreenSortLabel;

    // Track lists and car selection.
    ObjectRef raceScreenGO;
    ObjectRef homeTracksRoot;
    Engine::Ref<HomeTrackButton> homeTrackButtonTemplate;
    AnimatorRef vehicleSelectionAnimator;
    ImageRef CarModelImage;
    ObjectRef CarLockedObject;
    ObjectRef NewVehicleHighlightObject;
    LabelRef CarName;
    LabelRef CarDescription;
    LabelRef CarDifficulty;
    GraphicRef CarDifficultyWrapper;

    // Before and after a race.
    ObjectRef waitForPlayersGO;
    LabelRef waitForPlayersTimer;
    LabelRef waitForPlayersCount;
    LabelRef ServerErrorMessage;
    ObjectRef WaitStateSupportButton;
    Engine::Ref<BattleResultScreen> battleResultScreen;

protected:
    // Not virtual, so a deriving type calls it by name and passes on its own `f`.
    void DescribeMenus(Engine::Fields& f);
};

}  // namespace Brimvale
