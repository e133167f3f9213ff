/*
 * Tests the ghost format from both ends: RecordWriter collects road and air ticks and packs them
 * into bytes, and BattleRecord unpacks those bytes into frames. PackedRecord sits between them and
 * lets a test inspect or forge single packets. A road sample is taken on each fifth tick, steady
 * stretches are stored as runs, and a jump keeps its take-off velocity. Whatever fails the checks
 * has to throw and leave no frames behind.
 */
#include <gmock/gmock.h>

#include <limits>
#include <random>

#include "race/ghost/battle_record.h"
#include "race/ghost/format/packed_record.h"
#include "race/ghost/record_writer.h"
#include "support/test_roads.h"

namespace Brimvale {
namespace {

using Bytes = std::vector<std::uint8_t>;
using testing::ElementsAre;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr std::uint8_t kThrottle = 18;
constexpr std::uint8_t kSampleKind = 4;
// Contains the sample's bit (12 = 8 + 4), so masking an input with it tells the kinds apart: 12
// for a run's opening packet, 4 for a sample and 0 for a jump.
constexpr std::uint8_t kRunKind = 12;

// One metre a tick at a constant lateral position, which is the steady motion that the writer can
// shorten to a run.
void Drive(RecordWriter& writer, int ticks, float fromDistance, std::uint8_t input = kThrottle) {
    for (int tick = 0; tick < ticks; ++tick) {
        writer.AddRoadTick({.TrackDistance = fromDistance + static_cast<float>(tick), .RoadX = 0.25f, .Input = input},
                           0.5f);
    }
}

// Throws if the record is refused, so it suits tests that expect a good one.
BattleRecord Parse(Bytes bytes) {
    BattleRecord record("TRACK", "Someone", "CAR_A", 1, 0, std::move(bytes));
    record.Deserialize(StraightRoad(200));
    return record;
}

TEST(GhostRecordTest, TheBytesAreLittleEndianAndUnpadded) {
    RecordWriter writer;
    // The input goes in as 18 + 8 = 26 and comes out as 18 + 4 = 22: the control bits survive, and
    // the rest is overwritten.
    writer.AddRoadTick({.TrackDistance = 2, .RoadX = 0.5f, .roadAngle = 2, .Input = kThrottle | 8}, 0.5f);
    // An angle above one degree wraps round, and the shift bits give way to the frame's kind.
    EXPECT_EQ(writer.Serialize({-3, 14}),
              (Bytes{0x0B, 0,    0, 0, 0x3C, 0,    0,    0, 5, 0,    0,    0,    1,
                     0,    0,    0, 0, 0,    0,    0x3F, 0, 0, 0x40, 0xC0, 0,    0,
                     0x60, 0x41, 0, 0, 0,    0x40, 0,    0, 0, 0x3F, 0xFE, 0xFF, kThrottle | kSampleKind}));
}

TEST(GhostRecordTest, ASteadyStretchShrinksToItsEndsAndComesBackWhole) {
    RecordWriter writer;
    Drive(writer, 100, 100);
    const Bytes bytes = writer.Serialize({});
    const std::vector<RecordFramePacket> packets = PackedRecord::FromBytes(bytes).Packets;
    // 100 ticks at five a sample make 20 samples. They are stored as an opening packet that counts
    // the 18 in between, followed by the first and the last sample.
    ASSERT_EQ(packets.size(), 3U);
    EXPECT_EQ(packets[0].Short, 18);

    const std::vector<RecordFrame> frames = Parse(bytes).RecordFrames();
    ASSERT_EQ(frames.size(), 20U);
    // Frame 7 was not stored. It is rebuilt between the two ends at 100 + 7 * 5 = 135 m.
    const Math::Vector3 position = std::get<InterpolationFrame>(frames[7]).Position;
    EXPECT_LT((position - Math::Vector3(135, 6, -0.5f)).magnitude(), 0.001f);
}

TEST(GhostRecordTest, ARunEndsWithAChangeOfControlsOrAStepBack) {
    RecordWriter writer;
    // The first two stretches have four samples each and join up at 120 m, but the changed input
    // splits them. The third keeps the input and steps back to 50 m, so it cannot extend the
    // second. It has three samples, which as a run would also take three packets and save nothing.
    Drive(writer, 20, 100);
    Drive(writer, 20, 120, /*input=*/1);
    Drive(writer, 15, 50, /*input=*/1);
    std::vector<int> kinds;
    for (const auto& packet : PackedRecord::FromBytes(writer.Serialize({})).Packets)
        kinds.push_back(packet.Input & kRunKind);
    EXPECT_THAT(kinds, ElementsAre(kRunKind, 4, 4, kRunKind, 4, 4, /*too short for a run:*/ 4, 4, 4));
}

TEST(GhostRecordTest, AJumpKeepsItsTakeOffAndRestartsTheSampling) {
    RecordWriter writer;
    // Seven ticks give samples at 0 and 5 m and leave two ticks over before the take-off, which is
    // the jump's PreTickCount of 2. The three air ticks give the start velocity and a TickCount of
    // 2.
    Drive(writer, 7, 0);
    for (const float speed : {60.0f, 59.0f, 58.0f}) writer.AddAirTick({speed, 1, -9}, kThrottle);
    // A single road tick gets a sample at once, because landing restarts the count of five.
    Drive(writer, 1, 40);

    const std::vector<RecordFrame> frames = Parse(writer.Serialize({})).RecordFrames();
    ASSERT_EQ(frames.size(), 4U);
    const auto& jump = std::get<SimulationFrame>(frames[2]);
    EXPECT_EQ(std::tuple(jump.PreTickCount, jump.TickCount, jump.StartVelocity),
              std::tuple(2, 2, Math::Vector3(60, 1, -9)));
    EXPECT_EQ(std::get<InterpolationFrame>(frames[3]).TrackDistance, 40);
}

TEST(GhostRecordTest, NoRaceRecordsMoreThanTheBoundForItsLength) {
    // Hopping off the road at every other tick is the worst case; any other pattern, at random here, stays below it.
    const auto record = [](int ticks, const auto& isAirborne) {
        RecordWriter writer;
        for (int tick = 0; tick < ticks; ++tick) {
            if (isAirborne(tick)) {
                writer.AddAirTick({1, 2, 3}, kThrottle);
            } else {
                writer.AddRoadTick({.TrackDistance = static_cast<float>(tick), .Input = kThrottle}, 0.5f);
            }
        }
        return writer.Serialize({}).size();
    };
    std::mt19937 random(7);
    for (const int ticks : {1, 2, 3, 600, 601}) {
        // Equality shows that the bound is exact and not merely large enough. Starting in the air
        // gives an odd number of ticks one more jump than starting on the road would.
        EXPECT_EQ(record(ticks, [](int tick) { return tick % 2 == 0; }), PackedRecord::MostBytesFor(ticks)) << ticks;
        EXPECT_LE(record(ticks, [&](int) { return random() % 3 == 0; }), PackedRecord::MostBytesFor(ticks)) << ticks;
    }
}

TEST(GhostRecordTest, HostileRecordsAreRefusedAndLeaveNothingToRead) {
    const RecordFramePacket sample{10, 0.5f, 0, kSampleKind};
    // The odd version number does not matter: this record is read without complaint at the end of
    // the test, so each refusal below is due to its one edit.
    const PackedRecord sound{.Header = {.Version = 99, .GameTicksPerSerializedTicks = 5}, .Packets = {sample}};
    const auto edited = [&](const std::function<void(PackedRecord&)>& edit) {
        PackedRecord record = sound;
        edit(record);
        return record.ToBytes();
    };
    // Overwrites the header's packet count, which starts at byte 12, and leaves the packets as
    // they are. The wrapping case claims 390,451,573 packets of 11 bytes, which is 2^32 + 7:
    // computed in 32 bits, the size would be 7 and would seem to fit.
    const auto claiming = [&](const Bytes& count) {
        Bytes bytes = sound.ToBytes();
        std::ranges::copy(count, bytes.begin() + 12);
        return bytes;
    };
    const std::pair<const char*, Bytes> cases[] = {
        {"no header", Bytes(27)},
        {"a packet too few", claiming({2, 0, 0, 0})},
        {"a negative count", claiming({0xFF, 0xFF, 0xFF, 0xFF})},
        {"a count whose size wraps round", claiming({0x75, 0xD1, 0x45, 0x17})},
        {"no ticks between samples", edited([](auto& r) { r.Header.GameTicksPerSerializedTicks = 0; })},
        {"a start that is no number", edited([](auto& r) { r.Header.StartingPosition.y = kNaN; })},
        {"a height that is no number", edited([](auto& r) { r.Header.CarVerticalRoadOffset = kNaN; })},
        {"a huge distance", edited([](auto& r) { r.Packets[0].Float0 = 2e5f; })},
        {"an endless velocity", edited([](auto& r) {
             r.Packets = {{}, {-INFINITY}};
         })},
        {"half a jump", edited([](auto& r) { r.Packets.push_back({}); })},
        {"hours of frames in a few bytes", edited([&](auto& r) {
             // Twelve packets that unfold into more than 131,000 frames, so the limit has to apply
             // to the unfolded length and not to the size in bytes.
             for (int run = 0; run < 4; ++run)
                 r.Packets.insert(r.Packets.end(), {{0, 0, 32767, kRunKind}, sample, sample});
         })},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        BattleRecord record("TRACK", "Someone", "CAR_A", 1, 0, bytes);
        EXPECT_THROW(record.Deserialize(StraightRoad(10)), SerializationError);
        // A caller that swallowed the first exception must not get at frames from a half-read
        // record.
        EXPECT_THROW(record.RecordFrames(), SerializationError);
    }

    Bytes padded = sound.ToBytes();
    // Bytes after the last counted packet are ignored, and a record without packets is valid but
    // empty.
    padded.push_back(7);
    EXPECT_EQ(Parse(padded).RecordFrames().size(), 1U);
    EXPECT_TRUE(Parse(RecordWriter().Serialize({})).RecordFrames().empty());
}

}  // namespace
}  // namespace Brimvale
