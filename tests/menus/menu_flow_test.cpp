/*
 * The game's states are driven through sign-in, menu, wait, race and result against a fake
 * backend. Script queues one outcome for a named request; once the queue is used up, the request
 * succeeds, so the number of scripted failures fixes which retry gets through. Tests call the
 * actions that the screens would call, run frames so that answers arrive, and then check the
 * current state, the request counts and the log. A cancellation stands for a lost connection,
 * which can be retried, and a turn-down for a refusal with a sentence from the server.
 */
#include <gmock/gmock.h>

#include "core/logging/log_hook.h"
#include "engine/base/files.h"
#include "engine/base/settings.h"
#include "menus/flow/battle_result_state.h"
#include "menus/flow/login_screen_state.h"
#include "menus/flow/main_menu_state.h"
#include "menus/flow/splash_screen_state.h"
#include "menus/flow/wait_for_players_state.h"
#include "menus/screens/home_screen_state.h"
#include "menus/screens/track_list_state.h"
#include "support/race_fixture.h"
#include "support/temp_folder.h"

namespace Brimvale {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using Outcome = FakeBackend::Outcome;

constexpr int kFramesToSettle = 10;
// Enough for a start that was answered to pass from the wait into the battle.
constexpr int kFramesOfTheWait = 365;

class MenuFlowTest : public testing::Test {
protected:
    // Names the outer state. The screen within the main menu has to be asked of menu.Screens().
    std::string Screen() const { return f.Game.GameState.CurrentStateName(); }

    void EnterLogin() {
        f.Game.GameState.SetState<LoginScreenState>();
        f.Run(kFramesToSettle);
    }

    void OpenTrackList() {
        f.SignIn();
        menu.RaceScreenAction();
        f.Run(kFramesToSettle);
    }

    // Needs a track list on offer, so OpenTrackList comes first. Once a start has been abandoned,
    // the list is empty and this cannot be used.
    void Play() {
        list.PlayGameAction(list.Tracks->at(0));
        f.Run(kFramesToSettle);
    }

    /// Does what the network-problem dialog's retry button does.
    void Retry(std::function<void()>& action) {
        ASSERT_TRUE(action);
        // The action is emptied before it runs, because running it may offer a new one after
        // another failure. Emptying it afterwards would wipe that out, and the assertion above
        // could not tell a fresh offer from a stale one.
        std::exchange(action, nullptr)();
        f.Run(kFramesToSettle);
    }

    void EndARace() {
        f.StartRace();
        f.Race.EndRace();
        f.Run(kFramesToSettle);
    }

    // The only track carries the tutorial's ID, so it serves the tutorial as well as the track
    // list. The references below are taken from this fixture, so it must be declared before them.
    RaceFixture f{{TestTrack(OvalRoad(), 1, 1, LoginScreenState::kTutorialTrackID)}};
    LoginScreenState& login = *f.Game.GetAvailableState<LoginScreenState>();
    MainMenuState& menu = *f.Game.GetAvailableState<MainMenuState>();
    RaceScreenState& list = *menu.GetAvailableState<RaceScreenState>();
    WaitForPlayersState& wait = *f.Game.GetAvailableState<WaitForPlayersState>();
    BattleResultState& result = f.Race.BattleResultState();
};

TEST_F(MenuFlowTest, AReturningPlayerGoesFromTheSplashToHomeWithoutInput) {
    f.Game.GameState.SetState<SplashScreenState>();
    // The splash still stands after 175 frames and has given way to the home screen after 195.
    f.Run(175);
    EXPECT_EQ(Screen(), "SplashScreenState");
    f.Run(2 * kFramesToSettle);
    EXPECT_TRUE(menu.Screens().IsInState<HomeScreenState>());
}

TEST_F(MenuFlowTest, ANewPlayerGetsTheTutorialEvenWhenRequestsFail) {
    // Without a stored user the backend sees a new player, who must accept the terms before a
    // login is sent.
    f.Backend.StoredUserId.reset();
    f.Backend.Script("Login", Outcome::Fault);
    f.Backend.Script("GetPlayerAccountDetails", Outcome::Fault);
    f.Backend.Script("StartBattle", Outcome::Cancellation);
    int tutorials = 0;
    login.OnTutorialStarting.Add([&](const TrackMetaData&) { ++tutorials; });
    EnterLogin();
    EXPECT_EQ(f.Backend.Requests["Login"], 0);

    login.AcceptTermsOfServiceAction("Ada");
    // Must change nothing: the racer is still called Ada and the tutorial starts once.
    login.AcceptTermsOfServiceAction("A second tap");
    f.Run(kFramesToSettle);
    // The first retry follows the failed login, the second the failed account request. The failed
    // start of the battle needs none, as the tutorial begins regardless.
    Retry(login.LoginAction);
    Retry(login.LoginAction);
    EXPECT_EQ(Screen(), "WaitForPlayersState");
    f.Run(kFramesOfTheWait);
    ASSERT_EQ(Screen(), "BattleState");
    EXPECT_EQ(f.Racer(0).Name, "Ada");
    EXPECT_EQ(tutorials, 1);
}

TEST_F(MenuFlowTest, TheSignInStopsAtAVersionThatIsTooOld) {
    // A version that cannot be read is turned away like one that is too new, and a short "1" is
    // met by the running game.
    const std::pair<const char*, bool> requirements[] = {{"abc", false}, {"1.0.1", false}, {"1", true}, {"2.0", false}};
    for (const auto& [required, accepted] : requirements) {
        f.Backend.Constants.RequiredGameVersion = required;
        EnterLogin();
        EXPECT_EQ(Screen(), accepted ? "MainMenuState" : "LoginScreenState") << required;
    }
    // Of the four sign-ins, just the accepted one got as far as asking for the account.
    EXPECT_EQ(f.Backend.Requests["GetPlayerAccountDetails"], 1);
}

TEST_F(MenuFlowTest, AnErrorLogThatIsNotAcceptedIsOfferedAgain) {
    const Testing::TempFolder folder;
    Engine::SetDataFolder(folder.Path());
    LogHook::Setup();
    Engine::AppendToFile(folder / "errors.log", "3:Yesterday's trouble\n");
    f.Backend.Script("SendErrors", Outcome::Refusal);
    EnterLogin();
    LogHook::ApplicationOnWantsToQuit();
    // Cleared so that what is found below can only come from the second sign-in.
    f.Backend.SentErrors.clear();
    EnterLogin();
    EXPECT_THAT(f.Backend.SentErrors, HasSubstr("3:Yesterday's trouble"));
    EXPECT_FALSE(std::filesystem::exists(folder / "errors.log"));
    LogHook::Reset();
}

TEST_F(MenuFlowTest, TheThirdRetryOfAStartStillRacesHoweverQuickTheAnswer) {
    OpenTrackList();
    for (int failure = 0; failure < 3; ++failure) f.Backend.Script("StartBattle", Outcome::Cancellation);
    Play();
    Retry(wait.PlayGameTimeoutAction);
    Retry(wait.PlayGameTimeoutAction);
    // The first start and two retries have used up the three scripted failures, so the next
    // attempt gets through.
    EXPECT_EQ(wait.Retrying, 3);

    // Frames too short for a tick: the start and the account arrive before the wait is entered anew.
    std::exchange(wait.PlayGameTimeoutAction, nullptr)();
    for (int frame = 0; frame < 3; ++frame) f.Game.Update(0);
    f.Run(kFramesOfTheWait);
    ASSERT_EQ(Screen(), "BattleState");

    f.Race.QuitAction();
    f.Run(2);
    EXPECT_TRUE(menu.Screens().IsInState<RaceScreenState>());
}

TEST_F(MenuFlowTest, AStartThatFailsLeadsToTheMenuAndOneThatNeverGetsThroughToTheLogin) {
    OpenTrackList();
    f.Backend.Script("StartBattle", Outcome::Fault);
    Play();
    f.Run(kFramesOfTheWait);
    EXPECT_EQ(Screen(), "MainMenuState");

    // One failure for the first start and one for each of the three retries. The last of them
    // gives up and signs in anew, which makes the second login.
    for (int failure = 0; failure < 4; ++failure) f.Backend.Script("StartBattle", Outcome::Cancellation);
    Play();
    for (int retry = 0; retry < 3; ++retry) Retry(wait.PlayGameTimeoutAction);
    EXPECT_THAT(f.Log.Errors, Contains("Back-end error occured: Timeout while entering the battle"));
    EXPECT_EQ(f.Backend.Requests["Login"], 2);
}

TEST_F(MenuFlowTest, TheLateAnswerToAnAbandonedStartDoesNotLetTheNextRaceBegin) {
    OpenTrackList();
    f.Backend.Silent = true;
    Play();
    // Leaves while the request is still unanswered.
    wait.QuitAction();
    f.Run(kFramesToSettle);
    EXPECT_FALSE(list.Tracks);  // Nor is the old list on offer.

    f.Backend.Script("StartBattle", Outcome::Cancellation);
    // Calls the action directly with the backend's own track, as the list is empty now.
    list.PlayGameAction(f.Backend.Tracks[0]);
    // Lets the answers through while the second wait is running. The late one must not count for
    // it: the scripted cancellation still has to end in an offer to retry.
    f.Backend.Silent = false;
    f.Run(kFramesOfTheWait + kFramesToSettle);
    EXPECT_EQ(Screen(), "WaitForPlayersState");
    EXPECT_TRUE(wait.PlayGameTimeoutAction);
}

TEST_F(MenuFlowTest, AResentResultShowsItsRewardsAndLeadsHome) {
    OpenTrackList();
    f.Backend.ResultAnswer = {.BattleReward = {.RewardGoods = {"CASH", 50}, .RacingBonusOffer = {"GEMS", 2}},
                              .CurrentRankInLeaderboard = 7};
    f.Backend.Script("SendBattleResult", Outcome::Cancellation);
    EndARace();
    // Both hold at once: the attempt has timed out, but the result is still owed.
    EXPECT_TRUE(result.Timeouted && result.IsResultLoading);

    result.Retry();
    f.Run(kFramesToSettle);
    EXPECT_FALSE(result.Timeouted || result.IsResultLoading || result.Retrying);
    EXPECT_EQ(result.RewardGoods["CASH"], 50);
    EXPECT_EQ(result.CurrentRankInLeaderboard, 7);
    EXPECT_TRUE(menu.ShouldShowAdvertisement());

    result.QuitAction();
    f.Run(1);
    EXPECT_TRUE(menu.Screens().IsInState<HomeScreenState>());
}

TEST_F(MenuFlowTest, AResultIsSentFiveTimesAtMost) {
    for (int failure = 0; failure < 9; ++failure) f.Backend.Script("SendBattleResult", Outcome::Cancellation);
    EndARace();
    // The end of the race sends the result once and the first four retries send it again, which
    // makes five. The fifth retry sends nothing, logs the error and leads to the login. Nine
    // scripted failures make sure that no attempt succeeds by accident.
    for (int retry = 0; retry < 5; ++retry) {
        result.Retry();
        f.Run(1);
    }
    EXPECT_EQ(f.Backend.Results.size(), 5U);
    EXPECT_THAT(f.Log.Errors, ElementsAre("Back-end error occured: Too many retries on SendBattleResult"));
    EXPECT_EQ(Screen(), "LoginScreenState");
}

// A refusal is not a lost connection: no retry is offered that could only be refused again, nothing is logged as an
// error, and the player goes home signed in, with the account as the server keeps it.
TEST_F(MenuFlowTest, AResultThatTheServerRefusesLeadsHomeWithTheServersSentence) {
    OpenTrackList();
    f.Backend.Script("SendBattleResult", Outcome::TurnDown);
    EndARace();
    ASSERT_TRUE(result.Refusal.has_value());
    EXPECT_EQ(result.Refusal->Code(), FakeBackend::kTurnDownCode);
    EXPECT_STREQ(result.Refusal->what(), FakeBackend::kTurnDownSentence);
    EXPECT_FALSE(result.Timeouted);
    EXPECT_THAT(f.Log.Errors, testing::IsEmpty());

    result.QuitAction();
    f.Run(kFramesToSettle);
    EXPECT_TRUE(menu.Screens().IsInState<HomeScreenState>());
    EXPECT_EQ(f.Backend.Results.size(), 1U);
    EXPECT_FALSE(result.Refusal.has_value()) << "the next race starts afresh";
}

TEST_F(MenuFlowTest, AStartThatTheServerRefusesLeadsBackToTheListWithItsSentence) {
    OpenTrackList();
    f.Backend.Script("StartBattle", Outcome::TurnDown);
    Play();
    f.Run(kFramesOfTheWait);
    EXPECT_EQ(Screen(), "MainMenuState");
    ASSERT_TRUE(list.StartRefusal.has_value());
    EXPECT_STREQ(list.StartRefusal->what(), FakeBackend::kTurnDownSentence);
    EXPECT_THAT(f.Log.Errors, testing::IsEmpty());
    // Still the login from the start: a refused start does not sign the player in again, unlike
    // one that is lost four times.
    EXPECT_EQ(f.Backend.Requests["Login"], 1);
}

TEST_F(MenuFlowTest, ARefusalThatEndsAtTheLoginIsLoggedAsAWarning) {
    f.SignIn();
    // Scripted after the sign-in, so the refusal meets the refresh and not the first account
    // request.
    f.Backend.Script("GetPlayerAccountDetails", Outcome::TurnDown);
    f.Game.RefreshAccount();
    f.Run(kFramesToSettle);
    EXPECT_EQ(f.Backend.Requests["Login"], 2) << "signed in anew";
    EXPECT_THAT(f.Log.Errors, Not(Contains(HasSubstr(FakeBackend::kTurnDownSentence))));
    EXPECT_THAT(f.Log.Warnings, Contains(std::string("Back-end refused: ") + FakeBackend::kTurnDownSentence));
}

TEST_F(MenuFlowTest, ARefusedSignInKeepsTheServersSentenceForTheDialog) {
    f.Backend.StoredUserId.reset();
    f.Backend.Script("Login", Outcome::TurnDown);
    EnterLogin();
    login.AcceptTermsOfServiceAction("Ada");
    f.Run(kFramesToSettle);
    // Set for a refusal as well, so Problem is what tells the two apart.
    EXPECT_TRUE(login.Timeouted);
    ASSERT_TRUE(login.Problem.has_value());
    EXPECT_STREQ(login.Problem->what(), FakeBackend::kTurnDownSentence);

    // A lost one after it is told as lost, not as the old refusal.
    f.Backend.Script("Login", Outcome::Cancellation);
    Retry(login.LoginAction);
    EXPECT_FALSE(login.Problem.has_value());
    Retry(login.LoginAction);
    EXPECT_EQ(Screen(), "WaitForPlayersState");
}

}  // namespace
}  // namespace Brimvale
