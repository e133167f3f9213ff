/*
 * Runs whole races headlessly to check the ghost's full path: an autopilot drives a lap record,
 * the fake backend offers its bytes, and the next race replays them as racer 1. Racer 0 is the
 * local player. Records that cannot be used have to end in a warning and a computer driver, and
 * accepted ones with absurd numbers must not disturb the player's race.
 */
#include <gmock/gmock.h>

#include "app/headless/autopilot.h"
#include "race/ghost/format/packed_record.h"
#include "support/race_fixture.h"
#include "support/road_builder.h"

namespace Brimvale {
namespace {

using Bytes = std::vector<std::uint8_t>;
using testing::HasSubstr;
using testing::IsEmpty;

/// An oval with a ramp and a gap in each straight.
std::vector<RoadPiece> OvalWithJumps() {
    Testing::RoadBuilder road;
    road.Sides(0.3f, true);
    // Two halves that each turn by 180 bring the road back to its start.
    for (int half = 0; half < 2; ++half) {
        road.Straight(160).Slope(8, 80).Straight(10).Gap(4).Slope(-16, 40).Straight(14).Slope(8, 80).Straight(180).Bend(
            180, 80);
    }
    return road.Build();
}

class GhostRaceTest : public testing::Test {
protected:
    GhostRaceTest() {
        f.Backend.Tracks[0].IsGhostTrack = true;
        f.Backend.SubTrack = "TRACK_TEST";
    }

    // Until this is called the ghost chance is not raised, so a test can record first. Offers pile
    // up on the backend until its list is cleared.
    void Offer(Bytes recording, const std::string& car = "CAR_A") {
        f.Backend.Tracks[0].GhostChance = 1;
        f.Backend.Ghosts.emplace_back("TRACK_TEST", "Rival", car, 1, 0, std::move(recording));
    }

    BattleResult RecordARace() {
        // Has to live until the result is in, hence a named local. Once this returns nobody drives
        // the player's car, and in later races it stays on the grid.
        const Autopilot autopilot(f.Race);
        f.StartRace();
        f.RunToResult();
        return f.Game.BattleResult;
    }

    RaceFixture f{{TestTrack(OvalWithJumps(), 2, 2)}};
};

TEST_F(GhostRaceTest, AGhostFollowsItsLineAndKeepsItsTimeThroughJumps) {
    std::vector<Math::Vector3> line;
    int airTicks = 0;
    Engine::Subscription tracing = f.Game.OnTicked.Subscribe([&] {
        // Skips the menus and the countdown, so the line holds just the driven positions.
        if (f.Game.Players.empty() || !f.Race.BattleStarted()) return;
        line.push_back(f.Racer(0).Car->CarPosition());
        airTicks += f.Racer(0).Car->WheelsTouchingGround == 0;
    });
    const BattleResult recorded = RecordARace();
    // Stops the tracing before the second race, whose parked player would otherwise add points to
    // the line.
    tracing.Reset();
    // Makes sure that the recorded race really flew over the gaps; otherwise the test would say
    // nothing about jumps.
    ASSERT_GT(airTicks, 100);

    Offer(recorded.Ghost);
    f.StartRace();
    const BattlePlayer& ghost = f.Racer(1);
    EXPECT_EQ(ghost.Name, "Rival");
    EXPECT_NEAR(f.Racer(0).Car->CarDistance(), 14, 0.5);  // The ghost has taken the slot that it started from.
    f.RunCountdown();

    float furthestFromLine = 0;
    ASSERT_TRUE(f.RunUntil([&] {
        const auto distanceTo = [&](Math::Vector3 point) { return (point - ghost.Car->CarPosition()).magnitude(); };
        // On each tick this takes the distance to the nearest recorded point and keeps the largest
        // seen so far, so one brief excursion anywhere on the track is enough to fail the limit of
        // 3.
        furthestFromLine = std::max(furthestFromLine, distanceTo(std::ranges::min(line, {}, distanceTo)));
        return ghost.Finished;
    }));
    EXPECT_LT(furthestFromLine, 3);
    EXPECT_NEAR(ghost.TimeMS, recorded.TimeMS, 500);
    EXPECT_EQ(ghost.Car->NumCarResets, 0);
    EXPECT_THAT(f.Log.Errors, IsEmpty());

    // The player never left the grid, so ending the race now is no win.
    f.Race.EndRace();
    f.Run(1);
    EXPECT_EQ(f.Game.BattleResult.IsGhostWin, 0);
}

TEST_F(GhostRaceTest, UnusableRecordsAreDroppedWithAWarningAndAComputerStandsIn) {
    const Bytes sound = RecordARace().Ghost;
    // One byte short, so the last packet that the header counts is incomplete. The next record is
    // whole but names a car that does not exist.
    Offer(Bytes(sound.begin(), sound.end() - 1));
    Offer(sound, "CAR_UNHEARD_OF");
    const BattleResult result = RecordARace();

    EXPECT_THAT(f.Log.Warnings, testing::UnorderedElementsAre(HasSubstr("packets"), HasSubstr("CAR_UNHEARD_OF")));
    EXPECT_THAT(f.Log.Errors, IsEmpty());
    EXPECT_EQ(result.CompletedRace, 1);
    EXPECT_EQ(result.IsGhostWin, result.Placement == 0);
    EXPECT_TRUE(f.Racer(1).IsGhost && f.Racer(1).ComputerDriver());

    // Offered after the two bad records, and still the one that gets used.
    Offer(sound);
    f.StartRace();
    EXPECT_EQ(f.Racer(1).Name, "Rival");
}

TEST_F(GhostRaceTest, JumpsWithoutASampleBeforeThemAreSkipped) {
    // A jump takes two packets. In the record below the first jump has nothing before it and the
    // third follows directly on another jump, so both are skipped, which leaves 40 m, one jump, 60
    // m and 65 m. Five ticks between the samples make the last stretch one metre a tick.
    const RecordFramePacket jump[] = {{0, 0, 1, 0}, {}};
    const auto sampleAt = [](float distance) { return RecordFramePacket{distance, 0.5f, 0, 4}; };
    Offer(PackedRecord{
        .Header = {.GameTicksPerSerializedTicks = 5, .CarVerticalRoadOffset = 1.2f, .StartingPosition = {0, 40}},
        .Packets = {jump[0], jump[1], sampleAt(40), jump[0], jump[1], jump[0], jump[1], sampleAt(60), sampleAt(65)}}
              .ToBytes());
    f.StartRace();
    f.RunCountdown();
    f.Run(4);  // One tick of flight, then three of the five from 60 m to 65 m.
    EXPECT_NEAR(f.Racer(1).Car->CarPosition().x, 62, 0.1);
}

TEST_F(GhostRaceTest, RecordsOfWildButAcceptedNumbersCannotHarmTheRace) {
    Engine::Random random(3);
    // Scales by a random power of ten, so small and huge values of either sign turn up. The fixed
    // seed makes a failure repeatable.
    const auto wild = [&] {
        return random.Range(-1.0f, 1.0f) * std::pow(10.0f, static_cast<float>(random.Range(0, 6)));
    };
    for (int attempt = 0; attempt < 12; ++attempt) {
        PackedRecord record{.Header = {.GameTicksPerSerializedTicks = random.Range(1, 6),
                                       .CarVerticalRoadOffset = wild(),
                                       .StartingPosition = {wild(), wild()}}};
        for (int packet = 0; packet < 200; ++packet) {
            // The record opens with a sample, and packets 191 to 199 are samples too, so that a
            // jump or run begun at 190 still has the packets that must follow it. Otherwise the
            // record would be refused and the test would miss its point.
            const bool isSample = packet == 0 || packet > 190 || random.Range(0, 2) == 0;
            record.Packets.push_back({wild(), wild(), static_cast<std::int16_t>(random.Range(-5, 9)),
                                      static_cast<std::uint8_t>(isSample ? 4 : random.Range(0, 256))});
        }
        // Leaves this record as the sole offer, so the name "Rival" below proves that it was
        // accepted.
        f.Backend.Ghosts.clear();
        Offer(record.ToBytes());
        EXPECT_GT(RecordARace().TimeMS, 20'000) << "attempt " << attempt;
        EXPECT_EQ(f.Racer(1).Name, "Rival");
        EXPECT_EQ(f.Racer(0).Car->NumCarResets, 0);
    }
    EXPECT_THAT(f.Log.Errors, IsEmpty());
}

}  // namespace
}  // namespace Brimvale
