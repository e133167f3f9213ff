#include <gtest/gtest.h>

#include "app/game_host.h"
#include "app/headless/headless_race.h"

namespace Brimvale {
namespace {

RaceReport RaceAt(const std::string& trackID, int framesPerSecond) {
    GameHost host({.FramesPerSecond = framesPerSecond});
    return RunRace(host, {.TrackID = trackID});
}

class SameRaceAtAnyFrameRate : public testing::TestWithParam<const char*> {};

// A slow frame runs several ticks in a row, 20 frames a second does not even divide them evenly, and a fast frame
// often runs none. The tracks
// between them count laps, fire pads, park, freeze counters and end the run by their scripts and by the clock.
TEST_P(SameRaceAtAnyFrameRate, GivesOneStateHash) {
    const RaceReport atSixty = RaceAt(GetParam(), 60);
    ASSERT_TRUE(atSixty.Finished);
    for (const int framesPerSecond : {30, 20, 15, 144}) {
        SCOPED_TRACE(framesPerSecond);
        const RaceReport report = RaceAt(GetParam(), framesPerSecond);
        EXPECT_EQ(report.StateHash, atSixty.StateHash);
        EXPECT_EQ(report.Ticks, atSixty.Ticks);
        EXPECT_EQ(report.Result.TimeMS, atSixty.Result.TimeMS);
        EXPECT_EQ(report.Result.RoadDistance, atSixty.Result.RoadDistance);
        EXPECT_EQ(report.Result.StuntPoints, atSixty.Result.StuntPoints);
    }
}

INSTANTIATE_TEST_SUITE_P(Tracks, SameRaceAtAnyFrameRate,
                         testing::Values("TRACK_FREEWAYFEVER", "TRACK_SPRINTFIELD", "TRACK_MINUTEDASH",
                                         "TRACK_CANYONLEAP", "TRACK_COINCOAST"));

}  // namespace
}  // namespace Brimvale
