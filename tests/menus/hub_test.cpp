/*
 * The hub is tested inside the menu scene that MenuTest sets up. A test changes the account or
 * calls the hub, lets time pass with short Play scripts, and then reads labels, dialogs or the
 * current screen. Nothing moves between two Play calls, so a check made before the next one sees
 * the state of the last frame. Counters need waits longer than their one-second easing before
 * their final value can be compared.
 */
#include <thread>

#include "engine/automation/screen_query.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "menus/flow/main_menu_state.h"
#include "menus/hub/menu_manager.h"
#include "support/log_capture.h"
#include "widgets/dialogs/network_problem_dialog.h"
#include "widgets/menu_fixture.h"
#include "widgets/shop/energy_ui_element.h"

namespace Brimvale {
namespace {

class HubTest : public MenuTest {
protected:
    // Calls the button's handlers directly instead of looking for it on the screen, so it also
    // reaches controls that are hidden at the time. A missing button fails the test but ends just
    // this helper; the caller goes on.
    static void Tap(const ButtonRef& button) {
        ASSERT_TRUE(button);
        button->OnPress({0, 0});
        button->OnRelease(true);
    }
};

template <class T>
bool Filled(const Engine::Ref<T>& reference) {
    return static_cast<bool>(reference);
}
// Chosen for the hub's list fields. A list counts as filled once it has an element, even if that
// element is itself an empty reference, so lists whose entries matter need a check of their own.
template <class T>
bool Filled(const std::vector<T>& list) {
    return !list.empty();
}

// Screens show nothing, or controls do nothing, for a reference that the scene leaves out: no message says so.
#define HUB_REFERENCE(name) std::pair<std::string_view, bool>(#name, Filled(hub.name))

TEST_F(HubTest, TheShippedSceneFillsEveryReferenceOfTheHub) {
    const MenuManager& hub = *MenuManager::Instance();
    // The macro reads a local variable called hub, so that name must stay. It also turns the field
    // name into text, which becomes the message when the reference is empty.
    const std::pair<std::string_view, bool> references[] = {
        HUB_REFERENCE(SplashScreenGO),
        HUB_REFERENCE(PlayerSupportDialogTemplate),
        HUB_REFERENCE(NetworkProblemDialog),
        HUB_REFERENCE(notEnoughCurrencyDialog),
        HUB_REFERENCE(rewardChestUnlockConfirmDialog),
        HUB_REFERENCE(RewardedVideoDisplayer),
        HUB_REFERENCE(VehicleLockedDialog),
        HUB_REFERENCE(UpdateAvailableDialog),
        HUB_REFERENCE(homeScreenButton),
        HUB_REFERENCE(challengesScreenButton),
        HUB_REFERENCE(collectionScreenButton),
        HUB_REFERENCE(rewardCardsScreenButton),
        HUB_REFERENCE(shopScreenButton),
        HUB_REFERENCE(backToHomeScreenButton),
        HUB_REFERENCE(mainNavigationBar),
        HUB_REFERENCE(loginScreenLoadingScreenGO),
        HUB_REFERENCE(loginScreenGO),
        HUB_REFERENCE(LoginScreenPlayerSupportButton),
        HUB_REFERENCE(acceptTermsOfServiceGO),
        HUB_REFERENCE(skipFTUEButton),
        HUB_REFERENCE(acceptTermsOfServicePlayerNameText),
        HUB_REFERENCE(mainMenuGO),
        HUB_REFERENCE(gemsValue),
        HUB_REFERENCE(cashValue),
        HUB_REFERENCE(ticketsValue),
        HUB_REFERENCE(energyUiElement),
        HUB_REFERENCE(energyCurrencyContainer),
        HUB_REFERENCE(energyCurrencySpacer),
        HUB_REFERENCE(RewardCardsNewStuffElement),
        HUB_REFERENCE(ChallengesNewStuffElement),
        HUB_REFERENCE(ShopNewStuffElement),
        HUB_REFERENCE(ShopTracksNewStuffElement),
        HUB_REFERENCE(homeScreenGO),
        HUB_REFERENCE(playerName),
        HUB_REFERENCE(HomeScreenNews),
        HUB_REFERENCE(timedRewardChestsPerSlot),
        HUB_REFERENCE(viewRewardChestItemsScreenGO),
        HUB_REFERENCE(OptionsScreenTemplate),
        HUB_REFERENCE(RewardCardsDisplayTemplate),
        HUB_REFERENCE(LeaderboardScreenGO),
        HUB_REFERENCE(LeaderboardDisplay),
        HUB_REFERENCE(collectionScreenGO),
        HUB_REFERENCE(collectionScreenCarListContainer),
        HUB_REFERENCE(collectionScreenCarTemplate),
        HUB_REFERENCE(collectionScreenSortLabel),
        HUB_REFERENCE(raceScreenGO),
        HUB_REFERENCE(homeTracksRoot),
        HUB_REFERENCE(homeTrackButtonTemplate),
        HUB_REFERENCE(vehicleSelectionAnimator),
        HUB_REFERENCE(CarModelImage),
        HUB_REFERENCE(CarLockedObject),
        HUB_REFERENCE(NewVehicleHighlightObject),
        HUB_REFERENCE(CarName),
        HUB_REFERENCE(CarDescription),
        HUB_REFERENCE(CarDifficulty),
        HUB_REFERENCE(CarDifficultyWrapper),
        HUB_REFERENCE(waitForPlayersGO),
        HUB_REFERENCE(waitForPlayersTimer),
        HUB_REFERENCE(waitForPlayersCount),
        HUB_REFERENCE(ServerErrorMessage),
        HUB_REFERENCE(WaitStateSupportButton),
        HUB_REFERENCE(battleResultScreen),
        HUB_REFERENCE(battle),
        HUB_REFERENCE(battleCountdownGO),
        HUB_REFERENCE(trackStartInfos),
        HUB_REFERENCE(battleInputTexts),
        HUB_REFERENCE(SpeedometerArrow),
        HUB_REFERENCE(BoostGauge),
        HUB_REFERENCE(SpeedMPH),
        HUB_REFERENCE(CurrentGear),
        HUB_REFERENCE(RPMValue),
        HUB_REFERENCE(battleRaceTimerValue),
        HUB_REFERENCE(battleRacePosition),
        HUB_REFERENCE(battleLapCounterValue),
        HUB_REFERENCE(stuntPointsText),
        HUB_REFERENCE(stuntPointsReasonText),
        HUB_REFERENCE(ItemButtons),
        HUB_REFERENCE(MiniMapImage),
        HUB_REFERENCE(AirTimeTrackers),
        HUB_REFERENCE(DriftingTutorialElements),
        HUB_REFERENCE(AccelerationTutorialElements),
        HUB_REFERENCE(NiceDriftingTutorialElement),
    };
    // Expectations rather than assertions, so one run names all the empty references and not just
    // the first.
    for (const auto& [name, filled] : references) EXPECT_TRUE(filled) << name;
    EXPECT_EQ(hub.timedRewardChestsPerSlot.size(), 4u);
    // The table above saw merely that the list has entries; here the four slots themselves must be
    // bound.
    for (const auto& slot : hub.timedRewardChestsPerSlot) EXPECT_TRUE(slot);
}

TEST_F(HubTest, TheControlsThatStartHiddenAreBoundToTheHub) {
    MenuManager& hub = *MenuManager::Instance();
    int skips = 0;
    // Held until the end of the test and declared after skips, so the subscription goes before the
    // counter that its handler increments.
    const Engine::Subscription skip = hub.SkipFTUEClicked.Subscribe([&skips] { ++skips; });
    Tap(hub.skipFTUEButton);
    EXPECT_EQ(skips, 1);

    // These two fields refer to objects, not buttons, so the button component is fetched first.
    // Both open the same dialog, which has to be closed again before the second round can prove
    // anything.
    for (const ObjectRef& support : {hub.LoginScreenPlayerSupportButton, hub.WaitStateSupportButton}) {
        ASSERT_TRUE(support);
        Tap(support->GetComponent<Engine::Ui::Button>());
        EXPECT_TRUE(hub.IsPlayerSupportDialogOpen());
        Play("tap \"Close\"\nwait 0.5");
        EXPECT_FALSE(hub.IsPlayerSupportDialogOpen());
    }
}

TEST_F(HubTest, ACounterEasesToItsNewValueAndAChangeMidWayStartsFromTheValueLastGiven) {
    const Engine::Ui::Label& gems = *MenuManager::Instance()->gemsValue;
    Account().gems() = 100;
    // Longer than the easing, so the label rests at 100 before the measured change begins.
    Play("wait 1.5");
    ASSERT_EQ(gems.Text(), "100");

    Account().gems() = 160;
    std::vector<int> shown;
    // The 65 steps of 0.0167 s cover about 1.09 seconds, a little more than the easing takes.
    // Entry n is read after n + 1 steps: entry 29 after 0.5 s, entry 50 after 0.85 s and entry 61
    // after 1.04 s.
    for (int frame = 0; frame < 65; ++frame) {
        Play("wait 0.0167");
        shown.push_back(std::stoi(gems.Text()));
    }
    // The number may stand still from one frame to the next, but it must not drop back on its way
    // up.
    EXPECT_TRUE(std::ranges::is_sorted(shown));
    EXPECT_LE(shown[4], 101);  // Slow at first,
    // Half the time gives half the way: 100 plus half of 60.
    EXPECT_NEAR(shown[29], 130, 3);
    EXPECT_LT(shown[50], 160);
    EXPECT_EQ(shown[61], 160);  // and there after one second.

    Account().gems() = 200;
    Play("wait 0.5");
    // Makes sure that the counter is still on its way from 160 to 200, or the next change would
    // not come midway.
    ASSERT_LT(std::stoi(gems.Text()), 195);
    Account().gems() = 100;
    Play("wait 0.05");
    // The new easing to 100 starts from 200, the value last given, and not from the smaller number
    // on show. After 0.05 s it has hardly moved, so the label still reads 200.
    EXPECT_EQ(gems.Text(), "200");
    Play("wait 1.5");
    EXPECT_EQ(gems.Text(), "100");
}

TEST_F(HubTest, TakingEnergyShowsTheRestAndRunsTheFollowUpOnce) {
    MenuManager& hub = *MenuManager::Instance();
    const Engine::Ui::Label& energy = *hub.energyUiElement->EnergyText;
    Account().energy() = 20;
    Play("wait 1.5");
    ASSERT_EQ(energy.Text(), "20");

    int followUps = 0;
    // Nothing is taken, so there is nothing to animate: the follow-up has run by the time the call
    // returns, with no frame played in between.
    hub.DecreaseEnergyValue(0, true, [&followUps] { ++followUps; });
    EXPECT_EQ(followUps, 1);
    EXPECT_EQ(energy.Text(), "20");

    hub.DecreaseEnergyValue(5, true, [&followUps] { ++followUps; });
    // The test lowers the account itself, after the call. The label must end at 15; if the five
    // were taken off twice, it would end at 10.
    Account().energy() = 15;
    Play("wait 0.5");
    // The follow-up waits for the animation. Half a second in, the count still stands at the one
    // from the call with zero.
    EXPECT_EQ(followUps, 1);
    Play("wait 1");
    EXPECT_EQ(followUps, 2);
    EXPECT_EQ(energy.Text(), "15");
}

TEST_F(HubTest, ANetworkProblemReportedFromAnotherThreadOpensTheDialogOnTheNextFrame) {
    MenuManager& hub = *MenuManager::Instance();
    bool retried = false;
    // The thread is joined before the check, so the request has surely been made. That the dialog
    // is still closed shows that the call does not open it on the foreign thread but leaves that
    // to a later frame.
    std::thread([&] { hub.OpenNetworkProblemDialog([&retried] { retried = true; }); }).join();
    EXPECT_FALSE(hub.NetworkProblemDialog->Object().ActiveSelf());
    Play("wait 0.5\ntap \"Retry\"\nwait 0.5");
    EXPECT_TRUE(retried);
}

// A retry that cannot succeed is not offered: the player reads why, and goes on.
TEST_F(HubTest, TheNetworkProblemDialogGivesTheRealCauseAndOffersARetryOnlyWhereOneCanHelp) {
    using enum BackendError::Kind;
    // Expected on the screen word for word, since a refusal is explained in the server's own
    // sentence.
    const std::string sentence = "The result claims a place outside the field.";
    // No cause and a lost connection read alike and can be retried. For a refusal the code
    // decides: without a session a retry can help, while an impossible result would be refused
    // again. For the certificate and the address the dialog has to show the host, so their message
    // is a mere "x" that is not looked for.
    const struct {
        std::optional<BackendError> Cause;
        std::string Shown;
        bool OffersRetry;
    } cases[] = {
        {std::nullopt, "We could not reach the server.", true},
        {BackendError(ConnectionLost, "", "No answer came in time."), "We could not reach the server.", true},
        {BackendError(Refused, "IMPOSSIBLE_RESULT", sentence), sentence, false},
        {BackendError(Refused, "NO_SESSION", "Sign in first."), "Sign in first.", true},
        {BackendError(UntrustedCertificate, "UNTRUSTED_CERTIFICATE", "x", "club.example.org"), "club.example.org",
         false},
        {BackendError(InsecureAddress, "INSECURE_ADDRESS", "x", "192.168.1.20"), "https://192.168.1.20:PORT", false},
    };
    MenuManager& hub = *MenuManager::Instance();
    // The same dialog serves the whole table, so a button or text left over from the case before
    // would show up here.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Shown);
        bool retried = false;
        bool dismissed = false;
        hub.OpenNetworkProblemDialog(
            c.Cause, [&] { retried = true; }, [&] { dismissed = true; });
        Play("wait 0.5");
        EXPECT_TRUE(Engine::ScreenQuery::ShowsText(c.Shown));
        // Exactly one of the two buttons is on offer, and the one that is missing must not be
        // found on the screen at all.
        EXPECT_EQ(Engine::ScreenQuery::FindTouchPoint("Retry").has_value(), c.OffersRetry);
        EXPECT_EQ(Engine::ScreenQuery::FindTouchPoint("OK").has_value(), !c.OffersRetry);
        Play(c.OffersRetry ? "tap \"Retry\"\nwait 0.5" : "tap \"OK\"\nwait 0.5");
        // Both flags are checked, because the button pressed must run its own callback and leave
        // the other alone.
        EXPECT_EQ(retried, c.OffersRetry);
        EXPECT_EQ(dismissed, !c.OffersRetry);
        EXPECT_FALSE(hub.NetworkProblemDialog->Object().ActiveSelf());
    }
}

TEST_F(HubTest, ASecondHubIsDestroyedAndTheFirstKeepsItsListeners) {
    const Engine::Ref<MenuManager> first = MenuManager::Instance();
    Testing::LogCapture log;
    Engine::Scene& scene = Engine::Scene::Current();
    Engine::GameObject& second = scene.CreateDetached("SecondHub");
    second.AddComponent<MenuManager>();
    // Reads as empty once the object is gone, while the plain reference second would dangle. It
    // therefore has to be taken before the object is attached.
    const ObjectRef secondRef(&second);
    // The component was added while the object was detached. Attaching it puts the second hub into
    // the scene, where the first one already is.
    scene.Attach(second, nullptr);
    Play("expect-error \"MenuManager already exists in the scene!\"\nwait 0.1");
    EXPECT_THAT(log.Errors, testing::ElementsAre("MenuManager already exists in the scene!"));
    EXPECT_EQ(MenuManager::Instance(), first);
    EXPECT_FALSE(secondRef);

    // The navigation still answers, so removing the second hub has not taken the first one's
    // listeners with it.
    Play("tap \"Collection\"\nwait 0.5");
    EXPECT_EQ(Menu().Screens().CurrentStateName(), "CollectionScreenState");
}

TEST_F(HubTest, ACounterThatChangesAgainMidFlashGoesBackToItsOwnColour) {
    const Engine::Ui::Label& coins = *MenuManager::Instance()->cashValue;
    // A copy, taken before the first change, because the label's own tint is about to flash.
    const Engine::Color resting = coins.Tint;
    Account().cash() += 100;
    Play("wait 0.4");
    ASSERT_NE(coins.Tint, resting);  // Flashing.
    // Falls in the middle of the flash. A counter that now took its current tint for the resting
    // one would keep the flash colour for good.
    Account().cash() -= 30;
    Play("wait 3");
    EXPECT_EQ(coins.Tint, resting);
    // The two changes add up to 70 more than at the start, and the label follows the account
    // there.
    EXPECT_EQ(coins.Text(), std::to_string(Account().cash()));
}

}  // namespace
}  // namespace Brimvale
