#include <gmock/gmock.h>

#include "engine/base/crypto.h"
#include "race/ghost/format/packed_record.h"
#include "race/line_up.h"
#include "server/rules/ghost_paths.h"
#include "support/temp_folder.h"
#include "support/test_world.h"

namespace Testing {
namespace {

using Brimvale::PackedRecord;
using Brimvale::RecordFramePacket;

constexpr uint8_t kSampleInput = 6;  // Throttle, with the sample's flag.

/// Changes every sample of a record's bytes, or every take-off.
using Tampering = std::function<void(RecordFramePacket& sample, bool takeOff)>;

std::vector<uint8_t> Tamper(const std::vector<uint8_t>& bytes, const Tampering& change) {
    PackedRecord record = PackedRecord::FromBytes(bytes);
    auto& packets = record.Packets;
    for (size_t at = 0; at < packets.size();) {
        const uint8_t input = packets[at].Input;
        if ((input & 8) != 0) {  // A run's two ends follow its first packet.
            change(packets[at + 1], false);
            change(packets[at + 2], false);
            at += 3;
        } else if ((input & 4) != 0) {
            change(packets[at], false);
            at += 1;
        } else {
            change(packets[at], true);
            at += 2;
        }
    }
    return record.ToBytes();
}

/// A real ghost, recorded by the computer driver on a road of the shipped game, raced on that road with forged
/// changes. Only the ghost as it was driven is kept and offered to another player.
TEST(GhostPaths, AreHeldToTheRoadAndTheFastestCar) {
    const TempFolder folder;
    Engine::VirtualClock clock;
    const Server::Configuration config = Server::Configuration::Load(Server::Configuration::DefaultFolder());
    Server::Backend backend(config, folder / "backend.db", clock, Engine::Random(1));
    const auto exchange = [&](const std::string& request) { return backend.Answer(request); };
    const RawClient ann(exchange, "Ann");

    const Json start = ann.Do("STARTBATTLE", RawClient::StartData("TRACK_GHOSTDUEL", "CAR_RAZORBACK"));
    const std::string road = start["subTrackShortCode"];
    const Server::Ghost& recorded = config.SeedGhosts.at(road).front();
    const auto bytes = Engine::DecodeBase64(recorded.Recording).value();
    clock.Advance((RawClient::kCountdownMs + recorded.TimeMs) / 1000.0 + 1);
    const Json race = {{"ShortCode", "TRACK_GHOSTDUEL"},
                       {"SubTrackShortCode", road},
                       {"CAR", "CAR_RAZORBACK"},
                       {"CARLEVEL", 1},
                       {"TIMEMS", recorded.TimeMs}};
    Json result = RawClient::ResultData("TRACK_GHOSTDUEL", race);
    ann.Do("BATTLERESULT", result);

    const std::pair<Tampering, const char*> forgeries[] = {
        {[](RecordFramePacket& sample, bool takeOff) { sample.Float0 *= takeOff ? 1 : 3; }, "faster than any car"},
        {[](RecordFramePacket& sample, bool takeOff) { sample.Float1 += takeOff ? 0 : 20; },  // Over 300 m aside.
         "leaves the road"},
        {[](RecordFramePacket& jump, bool takeOff) {
             if (!takeOff) return;
             jump.Float0 *= 3;
             jump.Float1 *= 3;
         },
         "takes off faster"}};
    for (const auto& [tampering, refusal] : forgeries) {
        Json ghost = race;
        ghost["GHOST"] = Engine::EncodeBase64(Tamper(bytes, tampering));
        const Json answer = ann.Ask("BATTLEGHOSTRESULT", ghost);
        EXPECT_EQ(answer["error"]["code"], "BAD_GHOST") << refusal;
        EXPECT_THAT(answer["error"]["message"].get<std::string>(), testing::HasSubstr(refusal));
    }
    const std::pair<std::function<void(Brimvale::RecordHeader&)>, const char*> headers[] = {
        {[](Brimvale::RecordHeader& header) { header.CarVerticalRoadOffset = 300; }, "drive on the road"},
        {[](Brimvale::RecordHeader& header) { header.CarVerticalRoadOffset = -50; }, "drive on the road"},
        {[](Brimvale::RecordHeader& header) { header.StartingPosition.y = 2000; }, "start on the grid"},
        {[](Brimvale::RecordHeader& header) { header.StartingPosition.x = 99'999; }, "start on the grid"},
        {[](Brimvale::RecordHeader& header) { header.StartingPosition.x = -12; }, "start on the grid"},
        {[](Brimvale::RecordHeader& header) { header.GameTicksPerSec = 6; }, "sampled"}};
    for (const auto& [tampering, refusal] : headers) {
        PackedRecord record = PackedRecord::FromBytes(bytes);
        tampering(record.Header);
        Json ghost = race;
        ghost["GHOST"] = Engine::EncodeBase64(record.ToBytes());
        const Json answer = ann.Ask("BATTLEGHOSTRESULT", ghost);
        EXPECT_EQ(answer["error"]["code"], "BAD_GHOST") << refusal;
        EXPECT_THAT(answer["error"]["message"].get<std::string>(), testing::HasSubstr(refusal));
    }
    // One sample on the grid, standing for the whole race, as it would if the game kept samples that far apart.
    PackedRecord standing = PackedRecord::FromBytes(bytes);
    standing.Header.GameTicksPerSerializedTicks = 1'000'000;
    standing.Packets.resize(1);
    {
        Json ghost = race;
        ghost["GHOST"] = Engine::EncodeBase64(standing.ToBytes());
        const Json answer = ann.Ask("BATTLEGHOSTRESULT", ghost);
        EXPECT_EQ(answer["error"]["code"], "BAD_GHOST");
        EXPECT_THAT(answer["error"]["message"].get<std::string>(), testing::HasSubstr("sampled"));
    }
    EXPECT_EQ(standing.ToBytes().size(), 39U);

    Json ghost = race;
    ghost["GHOST"] = recorded.Recording;
    ann.Do("BATTLEGHOSTRESULT", ghost);

    const RawClient bob(exchange, "Bob");
    const Json offered = bob.Do("STARTBATTLE", RawClient::StartData(road, "CAR_RAZORBACK"))["ghosts"];
    ASSERT_FALSE(offered.empty());
    EXPECT_EQ(offered[0]["displayName"], "Ann");
    EXPECT_EQ(offered[0]["ghost"], recorded.Recording);
}

/// Records of steady driving on a road of two 500 m laps, for a field of four, where no car covers more than 50 m
/// a second.
class GhostPathTest : public testing::Test {
protected:
    /// Samples every five ticks from one distance along the course to another.
    void Drive(float from, float to, int samples) {
        for (int sample = 0; sample < samples; ++sample) {
            const float course = from + (to - from) * static_cast<float>(sample) / static_cast<float>(samples - 1);
            packets.push_back({.Float0 = std::fmod(course, 500.0f), .Float1 = 0.5f, .Input = kSampleInput});
        }
    }
    /// Along the road at that speed, or at that velocity, where -Z is up.
    void Fly(int16_t ticks, float speed) { Fly(ticks, {speed, 0, 0}); }
    void Fly(int16_t ticks, Brimvale::Math::Vector3 velocity, int16_t runUp = 2) {
        packets.push_back({.Float0 = velocity.x, .Float1 = velocity.y, .Short = ticks});
        packets.push_back({.Float0 = velocity.z, .Short = runUp});
    }
    std::string Judge() const {
        const PackedRecord record{
            .Header = {.Version = 11, .GameTicksPerSec = 60, .GameTicksPerSerializedTicks = ticksPerSample},
            .Packets = packets};
        const Server::TrackRules road{.LapLength = 500, .Laps = 2, .Players = 4};
        const char* reason = Server::ImpossibleGhostPath(Brimvale::ReadRecord(record.ToBytes()),
                                                         {.Road = road, .Players = 4, .FastestMetresPerSecond = 50});
        return reason ? reason : "";
    }

    std::vector<RecordFramePacket> packets;
    int32_t ticksPerSample = 5;
};

// 40 m a second is 3.33 m a sample.
TEST_F(GhostPathTest, BelievesResetsHopsAndAFinishInTheAirButNoHeadStartShortCutOrEndlessFlight) {
    Drive(8, 408, 121);
    Drive(280, 1000, 217);  // Reset 128 m back, then over the line.
    EXPECT_EQ(Judge(), "");

    packets.clear();
    Drive(8, 950, 283);
    Fly(60, 40);  // Over the line in the air.
    EXPECT_EQ(Judge(), "");

    packets.clear();
    Drive(108, 1000, 269);
    EXPECT_THAT(Judge(), testing::HasSubstr("start on the grid"));

    packets.clear();
    Drive(8, 500, 149);  // One lap in the time of one.
    EXPECT_THAT(Judge(), testing::HasSubstr("end at the finish"));

    packets.clear();
    Fly(5, 40);
    Drive(8, 1000, 299);
    EXPECT_THAT(Judge(), testing::HasSubstr("start on the road"));

    // Flights that stand in for the race: ten seconds sideways, straight up or down, and a run-up of nine minutes.
    using Brimvale::Math::Vector3;
    const struct {
        int16_t Ticks;
        Vector3 Velocity;
        int16_t RunUp;
        const char* Refusal;
    } flights[] = {{600, {0, 45, 0}, 2, "longer than any car falls"},
                   {600, {0, 0, -45}, 2, "steeper than the road rises"},
                   {600, {0, 0, 45}, 2, "longer than any car falls"},
                   {1, {40, 0, 0}, 32'000, "never makes"}};
    for (const auto& [ticks, velocity, runUp, refusal] : flights) {
        packets.clear();
        Drive(8, 500, 149);
        Fly(ticks, velocity, runUp);
        Drive(500, 1000, 150);
        EXPECT_THAT(Judge(), testing::HasSubstr(refusal));
    }
    // Flights one after another, each within its bounds, would keep a ghost off the road for as long as it liked.
    packets.clear();
    Drive(8, 500, 149);
    for (int flight = 0; flight < 3; ++flight) Fly(200, 40);
    Drive(500, 1000, 150);
    EXPECT_THAT(Judge(), testing::HasSubstr("without landing"));
    // A hop off a crest, or a car on its roof for a few seconds, and one thrown up a little.
    for (const Vector3 velocity : {Vector3{40, 0, 0}, Vector3{40, 0, -9}}) {
        packets.clear();
        Drive(8, 500, 149);
        Fly(200, velocity);
        Drive(500, 1000, 150);
        EXPECT_EQ(Judge(), "");
    }

    // Every 12th sample of that race, each said to stand for 60 ticks: it lasts as long, and cuts every corner.
    packets.clear();
    Drive(8, 1000, 25);
    ticksPerSample = 60;
    EXPECT_THAT(Judge(), testing::HasSubstr("sampled"));
}

TEST(GhostGrid, ReachesAsFarAndAsWideAsTheGamesGrid) {
    for (int players = 1; players <= 64; ++players) {
        float furthest = 0;
        for (const auto& slot : Brimvale::FreeStartingPositions(players, {})) furthest = std::max(furthest, slot.y);
        EXPECT_NEAR(Server::GridDepth(players), furthest, 1e-3) << players;
        float widest = 0;
        for (const auto& slot : Brimvale::FreeStartingPositions(players, {}))
            widest = std::max(widest, std::abs(slot.x));
        EXPECT_NEAR(Server::GridHalfWidth(players), widest, 1e-3) << players;
    }
}

}  // namespace
}  // namespace Testing
