#include "app/headless/autopilot.h"
#include "hud_race.h"

namespace Brimvale {
namespace {

using Mode = MenuManager::AirTimeTracker::UpdateMode;

/// Seconds of a figure shown as "Air time m:ss.cc".
float AirTimeSeconds(const std::string& text) {
    const std::size_t colon = text.rfind(':');
    return colon == std::string::npos ? -1
                                      : std::stof(text.substr(colon - 1, 1)) * 60 + std::stof(text.substr(colon + 1));
}

// Frames of four ticks, the most one frame may run, give a bounce every chance to take the flight's place.
TEST_F(HudRace, ACircuitJumpShowsTheFlightsAirTimeEvenInSlowFrames) {
    StartRacing("TRACK_JURASSICTRACK");
    const Autopilot pilot(race);
    const auto airTime = std::ranges::find_if(hub.AirTimeTrackers, [](const MenuManager::AirTimeTracker& tracker) {
        return tracker.Name == "Landing" && tracker.updateMode == Mode::OnFlightEnd;
    });
    ASSERT_NE(airTime, hub.AirTimeTrackers.end());

    std::vector<float> shown;
    bool wasShowing = false;
    for (int frame = 0; frame < 60 * 60 && !race.BattleFinished(); ++frame) {
        host.App().Step(4 * Engine::Application::kFrameSeconds);
        const bool showing = airTime->container->ActiveInHierarchy();
        if (showing && !wasShowing) shown.push_back(AirTimeSeconds(airTime->durationValue->Text()));
        wasShowing = showing;
    }
    ASSERT_EQ(shown.size(), 2U) << "once a lap";
    for (const float seconds : shown) EXPECT_GT(seconds, 0.6f) << "a hop or a bounce rather than the flight";
}

}  // namespace
}  // namespace Brimvale
