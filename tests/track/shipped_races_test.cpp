#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "app/game_host.h"
#include "app/headless/autopilot.h"
#include "app/headless/headless_race.h"
#include "core/game.h"
#include "race/battle_player.h"
#include "race/battle_state.h"
#include "support/shipped_tracks.h"
#include "track/i_track_events.h"
#include "track/road_util.h"
#include "track/track_data_manager.h"
#include "vehicle/car/bullet_car_physics.h"

namespace Brimvale {
namespace {

RaceReport RaceOn(const std::string& trackID, Autopilot::Style style) {
    GameHost host;
    return RunRace(host, {.TrackID = trackID}, style);
}

float ChallengeScoreOf(const BattleResult& result) {
    if (result.TrackType == TrackType::Collect)
        return static_cast<float>(result.CollectibleCounts.at(BattleCollectibleName::Token));
    return result.TrackType == TrackType::Jump ? result.AirRoadDistance : result.RoadDistance;
}

TEST(ShippedRaces, EveryTrackCanBeFinishedAndChallengesPayForDrifting) {
    for (const std::string& id : ShippedTrackIDs()) {
        SCOPED_TRACE(id);
        const RaceReport drifting = RaceOn(id, Autopilot::Style::Computer);
        ASSERT_TRUE(drifting.Finished);
        EXPECT_EQ(drifting.ErrorsLogged, 0);
        if (drifting.Result.TrackType == TrackType::Normal) continue;

        // An unbound counter scores nothing, and a bounce that overwrites a jump scores a few metres.
        const float withThrottleAlone = ChallengeScoreOf(RaceOn(id, Autopilot::Style::Throttle).Result);
        EXPECT_GT(withThrottleAlone, 20);
        EXPECT_GT(ChallengeScoreOf(drifting.Result), withThrottleAlone);
    }
}

// The distance track's road ends soon after its finish, and a car that runs on falls off and is put back. That
// happens after its race and is no reset of it.
TEST(ShippedRaces, ResetsAfterTheFinishDoNotCount) {
    GameHost host({.Seed = 1});
    const RaceReport report =
        RunRace(host, {.TrackID = "TRACK_RAZORSEDGE", .CarID = "CAR_CORKSCREW"}, Autopilot::Style::Computer);
    ASSERT_TRUE(report.Finished);
    EXPECT_EQ(report.Racers.at(0).Resets, 0);
    EXPECT_GT(host.GetGame().GetAvailableState<BattleState>()->Players().at(0)->Car->NumCarResets, 0);
}

// The timed run's counters stop a minute after the start, by the clock: not before it, not later, and what the car
// rolls on under the finish camera, which swings round it at the same moment, adds nothing to its score.
TEST(ShippedRaces, ATimedRunScoresTheRoadCoveredInItsMinute) {
    GameHost host;
    RequestRace(host, {.TrackID = "TRACK_MINUTEDASH"});
    BattleState& race = *host.GetGame().GetAvailableState<BattleState>();
    const Autopilot autopilot(race);
    const auto raceTimeReaches = [&](float seconds) {
        return host.RunUntil([&] { return race.RaceTimer() >= seconds; }, seconds + BattleState::StartingCountdown);
    };
    ASSERT_TRUE(raceTimeReaches(59.8f));
    const BattlePlayer& racer = *race.Players().at(0);
    ASSERT_TRUE(racer.CountersEnabled());
    EXPECT_FALSE(race.ShowOrbitCamera);
    const float shortOfTheMinute = racer.TotalRoadDistance;

    ASSERT_TRUE(raceTimeReaches(60.2f));
    EXPECT_FALSE(racer.CountersEnabled());
    EXPECT_TRUE(race.ShowOrbitCamera);
    const float atTheMinute = racer.LastTotalRoadDistance;
    const float carAtTheMinute = racer.Car->CarDistance();
    EXPECT_GT(atTheMinute, shortOfTheMinute);

    ASSERT_TRUE(host.RunUntil([&] { return race.BattleFinished(); }, 10));
    EXPECT_EQ(host.GetGame().BattleResult.RoadDistance, atTheMinute);
    EXPECT_GT(racer.Car->CarDistance() - carAtTheMinute, 50) << "the car rolls on after the freeze";
}

// A challenge ends in the open, and its car brakes to rest on the road under the result rather than driving on, off the
// road and over.
TEST(ShippedRaces, AChallengeCarComesToRestOnTheRoadAfterItsRun) {
    for (const char* track : {"TRACK_MINUTEDASH", "TRACK_SALTFLATS", "TRACK_CANYONLEAP", "TRACK_COINCOAST"}) {
        SCOPED_TRACE(track);
        GameHost host;
        ASSERT_TRUE(RunRace(host, {.TrackID = track}).Finished);
        const BulletCarPhysics& car = *host.GetGame().Players.at(0)->Car;
        const int resets = car.NumCarResets;
        EXPECT_FALSE(host.RunUntil([] { return false; }, 20));
        EXPECT_LT(car.CarLinearVelocity(), 0.5f);
        EXPECT_EQ(car.NumCarResets, resets);
        EXPECT_EQ(car.OnRoofCounter(), 0);
    }
}

// A race takes the events of its road from the track it is handed, a ghost duel those of the sub-track that the backend
// chose, and nothing from the track raced before it.
TEST(ShippedRaces, EachRaceReactsWithTheEventsOfTheRoadItRaces) {
    GameHost host({.Seed = 1});
    const Game& game = host.GetGame();
    const BattleState& race = *game.GetAvailableState<BattleState>();
    for (const std::string track : {"TRACK_SPRINTFIELD", "TRACK_GHOSTDUEL", "TRACK_FREEWAYFEVER"}) {
        SCOPED_TRACE(track);
        RequestRace(host, {.TrackID = track});
        host.App().Step();
        const std::string road = game.SubTrackShortCode == "NONE" ? track : game.SubTrackShortCode;
        ASSERT_NE(road, "TRACK_GHOSTDUEL");
        const ITrackEvents* events = TrackDataManager::GetTrackRoot(road)->GetComponent<ITrackEvents>();
        ASSERT_TRUE(events);
        EXPECT_EQ(race.TrackEvents.Get(), events);
        EXPECT_FLOAT_EQ(race.LapTrackDistance, LapDistance(race.RoadPieces, events));
    }
}

// Sprintfield's road does not close: each car counts its one lap where it reaches the line, partway along, and the
// finished cars run on and are held on the run-off, none of them coming to the end of the road and round to its start.
TEST(ShippedRaces, ASprintIsDecidedAtItsLineForEveryRacerAndEndsOnTheRoad) {
    // Metres: a frame to count the lap, a tick to see it, and a push from a car alongside.
    constexpr float kLatestFinishPastTheLine = 5;
    GameHost host({.Seed = 1});
    RequestRace(host, {.TrackID = "TRACK_SPRINTFIELD"});
    BattleState& race = *host.GetGame().GetAvailableState<BattleState>();
    const Autopilot autopilot(race, Autopilot::Style::Computer);
    host.App().Step();
    const float line = LapDistance(race.RoadPieces, race.TrackEvents.Get());
    const float end = RoadUtil::TotalDistance(race.RoadPieces);
    ASSERT_GT(line, 2000);
    ASSERT_GT(end, line + 400);

    std::map<const BattlePlayer*, float> finishedAt;
    float furthest = 0;
    int mostLaps = 0;
    const auto watch = [&] {
        for (const auto& racer : race.Players()) {
            const float distance = racer->Car->CarDistance();
            furthest = std::max(furthest, distance);
            mostLaps = std::max(mostLaps, racer->LapsCompleted());
            if (!racer->Finished) {
                EXPECT_LT(distance, line + kLatestFinishPastTheLine) << racer->Name;
            } else if (!finishedAt.contains(racer.get())) {
                finishedAt[racer.get()] = distance;
            }
        }
        return finishedAt.size() == race.Players().size();
    };
    ASSERT_TRUE(host.RunUntil(watch, 120));
    host.RunUntil([&] { return watch() && false; }, 180);  // As long as a player might look at the result.

    std::vector<int> placements;
    for (const auto& [racer, distance] : finishedAt) {
        EXPECT_GE(distance, line) << racer->Name;
        EXPECT_LT(distance, line + kLatestFinishPastTheLine) << racer->Name;
        placements.push_back(racer->Placement);
    }
    std::ranges::sort(placements);
    EXPECT_EQ(placements, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(mostLaps, 1);
    EXPECT_LT(furthest, end - 20);
}

// The race tool lets the rivals finish after the player with the game's frames, which raise the road's events, and not
// with the race's ticks alone: on a sprint those would carry them to the end of the road to count their lap there.
TEST(ShippedRaces, TheRaceToolLetsASprintsRivalsFinishAtItsLine) {
    GameHost host({.Seed = 1});
    ASSERT_TRUE(RunRace(host, {.TrackID = "TRACK_SPRINTFIELD"}).Finished);
    const BattleState& race = *host.GetGame().GetAvailableState<BattleState>();
    const float line = LapDistance(race.RoadPieces, race.TrackEvents.Get());
    for (const auto& racer : race.Players()) {
        EXPECT_GE(racer->Placement, 0) << racer->Name;
        EXPECT_EQ(racer->LapsCompleted(), 1) << racer->Name;
        EXPECT_GT(racer->Car->CarDistance(), line) << racer->Name;
    }
}

}  // namespace
}  // namespace Brimvale
