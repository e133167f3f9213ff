/*
 * Runs what surrounds the menu's screens: the currency bar, badges, frame rate, reward videos and
 * level-up popups. Frame updates are also passed to a state machine that mirrors the menu's own,
 * which drives the screen views. Entering applies account details held back during a race before
 * the bar is next drawn, and firstTick decides whether its numbers jump or count up. Popups come
 * last in a frame and give way to the view of an opened chest's contents.
 */
#include "menus/presentation/visual_main_menu_state.h"

#include "core/game.h"
#include "core/global_game_constants.h"
#include "engine/base/settings.h"
#include "engine/input/input.h"
#include "menus/flow/main_menu_state.h"
#include "menus/hub/menu_manager.h"
#include "menus/presentation/visual_vehicle_selection_screen_state.h"
#include "services/account/client_only_player_account_details.h"
#include "services/account/player_account_details.h"
#include "services/backend/backend.h"
#include "services/cards/reward_cards_manager.h"
#include "widgets/cars/vehicle_level_up_popup.h"
#include "widgets/common/ui.h"
#include "widgets/dialogs/ad_displayer.h"
#include "widgets/home/home_screen_news.h"
#include "widgets/shop/energy_ui_element.h"

namespace Brimvale {
namespace {

constexpr const char* kLevelUpPopupName = "VehicleLevelUpPopup";

// The badge shows while the stored value is 0 or less.
void ShowUnlessVisited(Engine::GameObject* badge, const char* visitedKey) {
    SetShown(badge, Engine::Settings::Shared().GetInt(visitedKey) <= 0);
}

}  // namespace

VisualMainMenuState::VisualMainMenuState(MainMenuState& mainMenuState, ILogger& logger)
    : MenuView(mainMenuState.Game),
      mainMenuState(mainMenuState),
      visualState(mainMenuState.CreateMirroredStateMachine(logger)) {
    RegisterScreens();
    BindNavigation();
}

VisualMainMenuState::~VisualMainMenuState() = default;

void VisualMainMenuState::OnEnter() {
    MenuManager& hub = Hub();
    Engine::Time::SetTargetFrameRate(IdleTargetFramerate);
    ShowUnlessVisited(hub.RewardCardsNewStuffElement, MenuManager::VisitedRewardCardsString);
    ShowUnlessVisited(hub.ChallengesNewStuffElement, MenuManager::VisitedChallengesString);
    ShowUnlessVisited(hub.ShopNewStuffElement, MenuManager::VisitedShopString);
    SetShown(hub.mainMenuGO, true);
    // Subscribed on each entry and released on exit, so the timer triggers account fetches only
    // between the two.
    energyTimer = hub.energyUiElement->OnTimerZero.Subscribe([this] { OnEnergyIncreased(); });

    ApplyDeferredAccountDetails();
    VisualVehicleSelectionScreenState::ShowCarPicture(Game.LocalPlayerCarConfigIndex);
    HomeScreenNews::SetGlobalConstants(Game.GameConstants);
    if (hub.HomeScreenNews) hub.HomeScreenNews->UpdateContentsIfChanged();
}

void VisualMainMenuState::OnExit() {
    SetShown(Hub().mainMenuGO, false);
    // An offer that arrived just as the player set off would otherwise stay over the race.
    if (Hub().RewardedVideoDisplayer) Hub().RewardedVideoDisplayer->CloseDialog();
    energyTimer.Reset();
}

void VisualMainMenuState::VisualFrameUpdate(float elapsedFrameTime) {
    UpdateDynamicTargetFramerate(elapsedFrameTime);
    visualState->VisualFrameUpdate(elapsedFrameTime);
    UpdateCurrencyBar();
    UpdateRewardCardsBadge(elapsedFrameTime);
    OfferRewardedVideo();
    // Level-ups wait while the menu is about to switch to the chest's contents, so the popup does
    // not cover them.
    if (mainMenuState.ShouldChangeToLastOpenedRewardChestItems()) {
        mainMenuState.ViewLastChestItemsAutomaticAction();
    } else {
        CheckForCarLevelups();
    }
}

// The counters count only to what a race has brought.
void VisualMainMenuState::ApplyDeferredAccountDetails() {
    const auto before = Game.Player.accountDetails;
    Game.ApplyDeferredAccountDetails();
    // If the account object is still the same one, nothing was held back, and the next bar update
    // sets its numbers without animation. If it was replaced, the numbers may count up from the
    // old values.
    if (Game.Player.accountDetails == before) firstTick = true;
}

void VisualMainMenuState::UpdateDynamicTargetFramerate(float elapsedFrameTime) {
    const Engine::Input& input = Engine::Input::Current();
    if (!input.Touches().empty() || input.Wheel() != 0) {
        touchInactivityDurationSecs = 0;
        return Engine::Time::SetTargetFrameRate(ActivityTargetFramerate);
    }
    touchInactivityDurationSecs += elapsedFrameTime;
    // The longer limit is tested first, because a time beyond it also exceeds the shorter one.
    // Below both limits the rate is left alone, so the active rate lasts for a while after the
    // last touch.
    if (touchInactivityDurationSecs > LongIdleTimeoutAfterInputSecs) {
        Engine::Time::SetTargetFrameRate(LongIdleTargetFramerate);
    } else if (touchInactivityDurationSecs > IdleTimeoutAfterInputSecs) {
        Engine::Time::SetTargetFrameRate(IdleTargetFramerate);
    }
}

void VisualMainMenuState::UpdateCurrencyBar() {
    MenuManager& hub = Hub();
    SetShown(hub.energyCurrencyContainer, Game.GameConstants->EnergyEnabled);
    SetShown(hub.energyCurrencySpacer, Game.GameConstants->EnergyEnabled);

    const PlayerAccountDetails& account = Account();
    // False for one call after firstTick was set, then true again, so a single update jumps and
    // later ones animate.
    const bool animated = !std::exchange(firstTick, false);
    hub.SetGemsValue(account.gems(), animated);
    hub.SetCoinsValue(account.cash(), animated);
    hub.SetTicketsValue(account.tickets(), animated);
    hub.SetEnergyValue(account.energy(), animated);
    hub.SetMaxEnergyValue(account.maxEnergy, animated);
    hub.energyUiElement->EnergyGainTimerLastTimestamp = account.lastEnergyGainTimestamp;
    hub.energyUiElement->EnergyGainTimerNextTimestamp = account.nextEnergyGainTimestamp;
}

void VisualMainMenuState::UpdateRewardCardsBadge(float elapsedFrameTime) {
    nextRewardCardsUpdateTime -= elapsedFrameTime;
    if (nextRewardCardsUpdateTime > 0) return;
    // Adding the interval instead of assigning it carries the overshoot along: a timer that ends
    // at -0.2 makes the next wait 0.2 seconds shorter.
    nextRewardCardsUpdateTime += RewardCardsUpdateInterval;
    if (Game.RewardCardsManager->GetUncollectedCardsCount(Game) > 0) {
        // Forgets the visit, so the next entry to the menu does not hide the badge because of an
        // old one. This method only turns the badge on.
        Engine::Settings::Shared().DeleteKey(MenuManager::VisitedRewardCardsString);
        SetShown(Hub().RewardCardsNewStuffElement, true);
    }
}

void VisualMainMenuState::OfferRewardedVideo() {
    if (!mainMenuState.ShouldShowAdvertisement()) return;
    // Takes the offer out of the state, so it is displayed once. The dereference needs an offer to
    // be present, which the check above has to ensure.
    const VirtualGoods offer = *std::exchange(mainMenuState.RacingBonusOffer, std::nullopt);
    Hub().DisplayRewardedVideo(offer, [this] { RewardPlayerAction(); });
}

void VisualMainMenuState::CheckForCarLevelups() {
    ClientOnlyPlayerAccountDetails& news = *Game.Player.clientOnlyAccountDetails;
    const ObjectRef& chestScreen = Hub().viewRewardChestItemsScreenGO;
    // While the chest screen is open the level-ups stay queued and are looked at again on the next
    // frame.
    if (news.CarLevelUps.empty() || (chestScreen && chestScreen->ActiveSelf())) return;

    Engine::GameObject* object = Engine::Scene::Current().FindRoot(kLevelUpPopupName);
    auto* popup = object ? object->GetComponent<VehicleLevelUpPopup>() : nullptr;
    // These checks come before the event is popped, since a popped event that could not be shown
    // would be lost. A popup still open also holds back the next level-up, so several appear one
    // after another.
    if (!popup || object->ActiveSelf()) return;
    const CarLevelUpEvent levelUp = news.PopNextLevelUpToShow();
    // An event stores only the level reached, so the old one is taken as one less: reaching 5 is
    // shown as 4 to 5.
    popup->ApplyCarLevelUpInfo(*Game.CarLevelUpManager, levelUp.carShortCode, levelUp.reachedLevel - 1,
                               levelUp.reachedLevel);
    object->SetActive(true);
}

void VisualMainMenuState::OnEnergyIncreased() {
    // Allows one fetch at a time. The flag is cleared whether the fetch worked or failed, or a
    // single failure would block all later ones.
    if (std::exchange(fetchingPlayerAccountDetails, true)) return;
    Game.MainThread.Then(Game.UpdatePlayerAccountDetails(false), [this](const auto& fetch) {
        fetch.Error();  // Energy is fetched again with the next change.
        fetchingPlayerAccountDetails = false;
    });
}

void VisualMainMenuState::RewardPlayerAction() {
    Game.MainThread.Then(Game.Backend.SendRacingRewardOfferAccepted(), [this](const auto& accepted) {
        // The account is refreshed only if the call had no error, succeeded and returned a true
        // value. The value is read last, after the other two checks have passed.
        if (!accepted.Error() && accepted.Succeeded() && accepted.Value()) Game.RefreshAccount();
    });
}

}  // namespace Brimvale
