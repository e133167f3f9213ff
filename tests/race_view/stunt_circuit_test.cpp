/*
 * An autopilot drives a whole circuit in long frames, while the test samples the HUD once a frame
 * and notes when the words for a jump appear, what air time they show and which reasons the stunt
 * ticker gives. The samples are judged after the race, by how often each thing appeared over the
 * laps. All three trackers must be found before the loop, which reads them on every frame.
 */
#include <set>

#include "app/headless/autopilot.h"
#include "engine/ui/label.h"
#include "hud_race.h"

namespace Brimvale {
namespace {

using Mode = MenuManager::AirTimeTracker::UpdateMode;

/// Seconds of a figure shown as "m:ss.cc", after any words.
float SecondsShown(const std::string& text) {
    // For "Air time 0:01.25" the last colon splits the figure: the digit before it gives 0 * 60
    // and the rest gives 1.25. Only one digit of minutes is read. Text without a colon yields -1,
    // which fails the check for a long enough flight.
    const std::size_t colon = text.rfind(':');
    return colon == std::string::npos ? -1
                                      : std::stof(text.substr(colon - 1, 1)) * 60 + std::stof(text.substr(colon + 1));
}

// Frames of four ticks, the most one frame may run, give a bounce every chance to take the flight's place.
TEST_F(HudRace, ACircuitJumpShowsItsWordsAndFiguresOnceALapEvenInSlowFrames) {
    StartRacing("TRACK_JURASSICTRACK");
    const Autopilot pilot(race);
    // The name alone does not settle it: two trackers are called "Landing" and differ in their
    // update mode. Null stands for no match, so the test can assert on all three at once.
    const auto tracker = [&](const char* name, Mode mode) {
        const auto found = std::ranges::find_if(hub.AirTimeTrackers, [&](const MenuManager::AirTimeTracker& each) {
            return each.Name == name && each.updateMode == mode;
        });
        return found == hub.AirTimeTrackers.end() ? nullptr : &*found;
    };
    const MenuManager::AirTimeTracker* airborne = tracker("TakeOff", Mode::OnFlightStart);
    const MenuManager::AirTimeTracker* touchdown = tracker("Landing", Mode::OnRoadStart);
    const MenuManager::AirTimeTracker* airTime = tracker("Landing", Mode::OnFlightEnd);
    ASSERT_TRUE(airborne && touchdown && airTime);
    const Engine::Ui::Label& stuntReason = *hub.stuntPointsReasonText;

    std::vector<float> airTimes;
    std::set<std::string> reasonsBesideTheWords;
    std::set<std::string> reasonsOtherwise;
    int airborneShown = 0;
    bool wasAirborne = false;
    bool wasShowingAirTime = false;
    // The cap of 3600 frames ends the test even if the race never finishes.
    for (int frame = 0; frame < 60 * 60 && !race.BattleFinished(); ++frame) {
        host.App().Step(4 * Engine::Application::kFrameSeconds);
        // Only eight normal frame lengths have passed since the loop began, so a larger figure
        // would have to come from before the start.
        if (frame == 1) {
            EXPECT_LT(Racer().RoadDuration, 0.5f) << "the countdown counted as time on the road";
        }
        const bool isAirborne = airborne->container->ActiveInHierarchy();
        // Counts appearances, not frames: shown, shown, hidden, shown adds 1, 0, 0, 1.
        airborneShown += isAirborne && !wasAirborne;
        wasAirborne = isAirborne;
        const bool showingAirTime = airTime->container->ActiveInHierarchy();
        // The figure is read in the first frame that shows it, giving one entry for each
        // appearance.
        if (showingAirTime && !wasShowingAirTime) airTimes.push_back(SecondsShown(airTime->durationValue->Text()));
        wasShowingAirTime = showingAirTime;
        const bool wordsShown = isAirborne || showingAirTime || touchdown->container->ActiveInHierarchy();
        if (stuntReason.Object().ActiveInHierarchy() && !stuntReason.Text().empty()) {
            (wordsShown ? reasonsBesideTheWords : reasonsOtherwise).insert(stuntReason.Text());
        }
    }
    EXPECT_EQ(airborneShown, 2) << "once a lap, and never for a bounce";
    ASSERT_EQ(airTimes.size(), 2U) << "once a lap";
    for (const float seconds : airTimes) EXPECT_GT(seconds, 0.6f) << "a hop or a bounce rather than the flight";
    // The words are the one place that tells of the jump; the stunt ticker goes on with everything else.
    for (const char* told : {"Take-off", "Landing", "Air time"}) {
        EXPECT_FALSE(reasonsBesideTheWords.contains(told)) << "told twice: " << told;
    }
    // Shows that the ticker was working, so the missing words above are not merely the silence of
    // a ticker that never ran.
    EXPECT_TRUE(reasonsOtherwise.contains("Drift"));
}

}  // namespace
}  // namespace Brimvale
