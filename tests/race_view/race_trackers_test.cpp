#include "race_view/hud/race_trackers.h"

#include "race/racer_counters.h"
#include "support/application_fixture.h"
#include "widgets/common/ui.h"

namespace Brimvale {
namespace {

using enum RaceTrackers::Tracker::UpdateMode;

class Trackers : public Engine::ApplicationTest {
protected:
    Trackers() { racer.EnableCounters(); }

    /// What the panel reads after that many more frames; empty while it is hidden.
    std::string After(int frames) {
        while (frames-- > 0) {
            trackers->Update();
            Run(1);
        }
        return label.Object().ActiveSelf() ? label.Text() : "";
    }
    /// The racer has flown for a tick or more before any frame sees it.
    void TakeOff(float roadMeters) {
        racer.OnRoadTimeEnd(1, roadMeters);
        racer.OnAirTimeStart();
        racer.OnAirTimeUpdate(0.1f, 3, 2);
    }
    void Land(float roadMeters) {
        racer.OnAirTimeEnd(2, 2 * roadMeters, roadMeters);
        racer.OnRoadTimeStart();
    }

    Engine::Component& host = Add(R"({"name": "Host"})").AddComponent<Engine::Component>();
    Engine::Ui::Label& label = Add<Engine::Ui::Label>(R"({"active": false, "Label": {}})");
    RaceTrackers::Tracker tracker{.IsEnabled = true,
                                  .container = &label.Object(),
                                  .graceDuration = 0.5f,
                                  .distanceOnRoadValue = &label,
                                  .distanceFormatter = {.FormatString = "{0} m", .MaxValue = 1000}};
    RacerCounters racer;
    std::optional<RaceTrackers> trackers{std::in_place, host, std::span(&tracker, 1), racer};
};

TEST_F(Trackers, EachModeShowsItsFigureAtItsMoment) {
    const struct {
        RaceTrackers::Tracker::UpdateMode Mode;
        std::vector<std::string> Shown;  ///< Before the jump, at take-off, later in the air, on landing, and beyond.
    } cases[] = {
        {InFlight, {"", "2.00 m", "20.00 m", "20.00 m", "20.00 m"}},
        {OnFlightStart, {"", "2.00 m", "2.00 m", "2.00 m", "2.00 m"}},
        {OnRoadEnd, {"", "100.00 m", "100.00 m", "100.00 m", "100.00 m"}},
        {OnFlightEnd, {"", "", "", "40.00 m", "40.00 m"}},
        {OnRoadStart, {"", "", "", "0.00 m", "0.00 m"}},
        // A stretch under way when switched on shows at once; through its grace after take-off it shows no other.
        {OnRoad, {"0.00 m", "0.00 m", "0.00 m", "0.00 m", "0.00 m"}},
        {Totals, {"0.00 m", "102.00 m", "120.00 m", "140.00 m", "147.00 m"}},
    };
    for (const auto& [mode, expected] : cases) {
        trackers.emplace(host, std::span(&tracker, 1), racer);
        tracker.updateMode = mode;
        racer = {};
        racer.EnableCounters();
        std::vector<std::string> shown = {After(3)};
        TakeOff(100);
        shown.push_back(After(3));
        racer.OnAirTimeUpdate(1, 30, 20);
        shown.push_back(After(3));
        Land(40);
        shown.push_back(After(3));
        racer.OnRoadTimeUpdate(1, 7);
        shown.push_back(After(3));
        EXPECT_EQ(shown, expected) << "mode " << static_cast<int>(mode);
    }
}

// The road held, as a run against the clock tells it: live while the car is on the road, and the whole stretch for a
// while after the car leaves it, in the one panel, which goes only when neither shows it.
TEST_F(Trackers, TwoTrackersTakeTurnsInOnePanel) {
    RaceTrackers::Tracker turns[] = {tracker, tracker};
    turns[0].updateMode = OnRoad;
    turns[0].graceDuration = 0;
    turns[1].updateMode = OnRoadEnd;
    trackers.emplace(host, std::span(turns), racer);
    racer.OnRoadTimeStart();
    racer.OnRoadTimeUpdate(1, 60);
    EXPECT_EQ(After(3), "60.00 m");
    racer.OnRoadTimeUpdate(2, 90);
    EXPECT_EQ(After(3), "90.00 m");
    TakeOff(100);
    EXPECT_EQ(After(3), "100.00 m");
    EXPECT_EQ(After(20), "100.00 m");
    EXPECT_EQ(After(20), "");
}

TEST_F(Trackers, APanelNamesTheTargetAboveItsFigureUntilThereIsNone) {
    Engine::Ui::Label& next = Add<Engine::Ui::Label>(R"({"Label": {}})");
    tracker.updateMode = Totals;
    tracker.nextTargetValue = &next;
    tracker.nextTargetFormat = "Next {0} m";
    trackers.emplace(host, std::span(&tracker, 1), racer, std::vector{300, 1500, 100});
    racer.OnRoadTimeStart();
    const std::pair<float, std::string> cases[] = {{50, "Next 100 m"}, {100, "Next 300 m"}, {1499, "Next 1,500 m"}};
    for (const auto& [meters, shown] : cases) {
        racer.OnRoadTimeUpdate(1, meters);
        After(3);
        EXPECT_TRUE(next.Object().ActiveSelf()) << meters;
        EXPECT_EQ(next.Text(), shown);
    }
    racer.OnRoadTimeUpdate(1, 1600);
    After(3);
    EXPECT_FALSE(next.Object().ActiveSelf());
}

TEST_F(Trackers, ASwitchedOffTrackerStaysForItsGraceAndDoesNotReturn) {
    tracker.updateMode = Totals;
    ASSERT_EQ(After(3), "0.00 m");
    tracker.IsEnabled = false;
    racer.OnRoadTimeUpdate(1, 5);
    EXPECT_EQ(After(25), "0.00 m");
    EXPECT_EQ(After(15), "");
}

TEST_F(Trackers, AFlightBelowTheMinimumIsNotShown) {
    tracker.minRequiredDistanceOnRoad = 5;
    TakeOff(100);
    EXPECT_EQ(After(3), "");
}

TEST_F(Trackers, FiguresAreScaledAndLimited) {
    tracker.updateMode = Totals;
    tracker.distanceFormatter = {.Factor = 2, .Base = 1, .MaxValue = 50};
    racer.OnRoadTimeUpdate(1, 10);
    EXPECT_EQ(After(3), "21.00");
    racer.OnRoadTimeUpdate(1, 100);
    EXPECT_EQ(After(3), "50.00");
}

TEST_F(Trackers, APanelShownWhenTheRaceIsLeftIsHiddenAndStopsUpdating) {
    tracker.updateMode = Totals;
    ASSERT_EQ(After(3), "0.00 m");
    trackers.reset();
    racer.OnRoadTimeUpdate(1, 5);
    Run(3);
    EXPECT_FALSE(label.Object().ActiveSelf());
    EXPECT_EQ(label.Text(), "0.00 m");
}

}  // namespace
}  // namespace Brimvale
