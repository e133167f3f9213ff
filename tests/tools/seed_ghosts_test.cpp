/*
 * Runs one whole headless race on the ghost duel track and looks up its first ghost racer in the
 * seed file of the road that was raced. The report names that road, so the race has to come before
 * the file is opened.
 */
#include <gmock/gmock.h>

#include "app/game_host.h"
#include "app/headless/headless_race.h"
#include "engine/base/files.h"
#include "engine/base/json.h"

namespace Brimvale {
namespace {

using testing::Contains;

TEST(SeedGhostsTest, AGhostDuelIsRacedAgainstASeedGhostOfItsRoad) {
    GameHost host;
    const RaceReport report = RunRace(host, {.TrackID = "TRACK_GHOSTDUEL"});
    ASSERT_TRUE(report.Finished);

    const std::string road = report.Result.SubTrackShortCode;
    const Engine::Json seeds = Engine::ReadJsonFile(Engine::AssetRoots().front() / "backend/ghosts" / (road + ".json"));
    std::vector<std::string> names;
    for (const Engine::Json& ghost : seeds.at("ghosts")) names.push_back(ghost.at("displayName"));

    const auto ghost = std::ranges::find_if(report.Racers, [](const RacerReport& racer) { return racer.Ghost; });
    // Fatal, because the checks below dereference the iterator.
    ASSERT_NE(ghost, report.Racers.end()) << "on " << road;
    EXPECT_THAT(names, Contains(ghost->Name));
    EXPECT_GE(ghost->Placement, 0) << "The ghost should finish its road.";
}

}  // namespace
}  // namespace Brimvale
