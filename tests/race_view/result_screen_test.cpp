/*
 * Races are run to their end through the full HUD, and the result screen that follows is compared
 * with the race state and with the HUD's own figures. Finish starts a track and steps the host
 * until the race reports itself finished. The screen arrives only some time after that, so the
 * tests go on with Play scripts and RunUntil loops before they look at it. Lost reports and an
 * impossible placement are put in by hand, to see the dialog and the error log react the right
 * number of times.
 */
#include "engine/automation/screen_query.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "hud_race.h"
#include "menus/flow/battle_result_state.h"
#include "menus/presentation/result_figures.h"
#include "sdk/backend/backend_connection.h"
#include "services/online_services.h"
#include "support/log_capture.h"
#include "widgets/dialogs/network_problem_dialog.h"
#include "widgets/results/battle_result_screen.h"
#include "widgets/results/rank_info_display.h"

namespace Brimvale {
namespace {

class ResultScreen : public HudRace {
protected:
    // ASSERT_TRUE returns from this helper alone: a race that does not finish in time is recorded
    // as a failure, but the calling test body still goes on.
    void Finish(const std::string& track) {
        Start(track);
        ASSERT_TRUE(host.RunUntil([&] { return race.BattleFinished(); }, 300));
    }

    // Both members bind to hub and race, which the HudRace base has already built by the time they
    // are initialised.
    BattleResultScreen& screen = *hub.battleResultScreen;
    Autopilot pilot{race};
};

TEST_F(ResultScreen, ARaceShowsItsStandingsAsTheRacersComeIn) {
    Finish("TRACK_FREEWAYFEVER");
    EXPECT_FALSE(screen.Object().ActiveSelf()) << "until the backend has answered";
    Play("wait-text Continue\nwait-text \"New chest\"\nwait-text \"New record\"\nwait-text \"Top \"");
    EXPECT_EQ(screen.PlacementValue->Text(), GetPlacementText(Racer().Placement));

    // The script above returns as soon as its texts are up, while rivals may still be driving. The
    // rows can be compared only once everyone has a final placement.
    ASSERT_TRUE(host.RunUntil([&] { return std::ranges::all_of(race.Players(), &BattlePlayer::Finished); }, 60));
    for (const auto& racer : race.Players()) {
        EXPECT_EQ(screen.RewardsByPlacement.at(racer->Placement).PlayerName->Text(), racer->Name);
    }
}

TEST_F(ResultScreen, EachChallengeEndsWithTheScoreThatItsTrackerShowed) {
    for (const auto& [track, name] :
         {std::pair{"TRACK_CANYONLEAP", "Jump"}, {"TRACK_SALTFLATS", "Distance"}, {"TRACK_COINCOAST", "Tokens"}}) {
        SCOPED_TRACE(track);
        const auto& tracker = *std::ranges::find(hub.AirTimeTrackers, name, &MenuManager::AirTimeTracker::Name);
        // A tracker without a distance label keeps its score in the first of its collectible
        // texts, so one comparison serves all three challenges.
        const LabelRef figure =
            tracker.distanceOnRoadValue ? tracker.distanceOnRoadValue : tracker.collectibleTexts[0].Text;
        Start(track);
        ASSERT_TRUE(host.RunUntil([&] { return tracker.container->ActiveInHierarchy(); }, 60));
        Play("wait-text Continue 300");
        EXPECT_GT(std::stof(screen.ScoreValue->Text()), 0);
        // The texts are compared as numbers, so "12.5" and "12.50" agree, and stof ignores a unit
        // that follows the digits.
        EXPECT_EQ(std::stof(screen.ScoreValue->Text()), std::stof(figure->Text()));
        EXPECT_FALSE(screen.RankInfoDisplay->Object().ActiveSelf());
        EXPECT_FALSE(Engine::ScreenQuery::ShowsText("Standings"));
    }
}

TEST_F(ResultScreen, EachLostReportOpensTheDialogOnce) {
    const Engine::GameObject& dialog = hub.NetworkProblemDialog->Object();
    for (int report = 0; report < 2; ++report) {
        // Both losses are queued before the race, one for each pass of the loop below; the report
        // after them gets through.
        OnlineServices::Current().Connection().FailNext("BATTLERESULT", Sdk::InjectedFailure::LoseRequest);
    }
    Finish("TRACK_CANYONLEAP");
    for (int report = 0; report < 2; ++report) {
        ASSERT_TRUE(host.RunUntil([&] { return dialog.ActiveSelf(); }, 60));
        hub.NetworkProblemDialog->Close();
        // The wait is meant to run out: a dialog that came back by itself after Close would show
        // one loss twice.
        ASSERT_FALSE(host.RunUntil([&] { return dialog.ActiveSelf(); }, 1));
        hub.NetworkProblemDialog->OnRetryPushed();
    }
    EXPECT_TRUE(host.RunUntil([&] { return screen.Object().ActiveSelf(); }, 1));
    EXPECT_FALSE(dialog.ActiveSelf());
}

TEST_F(ResultScreen, AChestForAPlaceWithoutAMarkerIsReportedOnce) {
    Finish("TRACK_FREEWAYFEVER");
    Play("wait-text \"New chest\"");
    const Testing::LogCapture log;
    host.GetGame().BattleResult.Placement = 4;
    // The condition never holds, so the whole time passes. An error logged on every frame would
    // fill the list with repeats and fail the check below.
    host.RunUntil([] { return false; }, 1);
    EXPECT_THAT(log.Errors, testing::ElementsAre("Invalid placement value"));
    EXPECT_FALSE(Engine::ScreenQuery::ShowsText("New chest"));
}

// A player who drifts to the line is still tapping where Continue comes to rest, well after the panel has arrived.
// Those taps must not skip the result until Continue has been in view and at rest for a while; a later tap leaves.
TEST_F(ResultScreen, TapsMeantForTheRaceDoNotSkipTheResult) {
    Finish("TRACK_CANYONLEAP");
    ASSERT_TRUE(host.RunUntil([&] { return screen.Object().ActiveSelf(); }, 60));
    const Engine::GameObject& leave = *screen.Object().FindDescendant("LeaveResult");
    const auto place = [&] { return Engine::Ui::ScreenRectOf(leave); };
    const Engine::Rect screenRect =
        Engine::Ui::Canvas::UnitsToPixels().Apply(Engine::Rect{{0, 0}, Engine::Ui::Canvas::ScreenSizeInUnits()});

    Engine::Rect last = place();
    // Rest means two frames in a row, wholly on the screen, with an unchanged rectangle. Same,
    // moved, same, same gives counts of 1, 0, 1, 2 and ends the loop at the fourth frame.
    for (int framesAtRest = 0; framesAtRest < 2;) {
        host.App().Step();
        // A rectangle equals its intersection with the screen only when no part of it sticks out.
        const bool inView = place().Intersection(screenRect) == place();
        framesAtRest = inView && place() == last ? framesAtRest + 1 : 0;
        last = place();
    }
    const Engine::Vec2 continuePoint = place().Center();
    // Each tap takes 0.1 itself, so with these waits the three touches begin about 0.1, 0.7 and
    // 1.2 after Continue came to rest.
    for (const char* wait : {"wait 0.1", "wait 0.5", "wait 0.4"}) {
        Play(wait);
        Engine::Input::Current().BeginTouch(101, continuePoint);
        Play("wait 0.05");
        Engine::Input::Current().EndTouch(101);
        Play("wait 0.05");
        ASSERT_TRUE(screen.Object().ActiveSelf()) << "a tap meant for the race left the result";
    }

    Play("tap Continue\nwait 0.5");
    EXPECT_FALSE(screen.Object().ActiveSelf());
}

}  // namespace
}  // namespace Brimvale
