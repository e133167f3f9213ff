#include <SQLiteCpp/SQLiteCpp.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <atomic>
#include <iostream>

#include "app/game_host.h"
#include "app/headless/headless_race.h"
#include "core/game.h"
#include "engine/base/temp_folder.h"
#include "menus/flow/battle_result_state.h"
#include "race/battle_state.h"
#include "server/backend.h"
#include "server/http_server.h"
#include "server/rules/result_checks.h"
#include "server/storage/player.h"
#include "services/account/player_account_details.h"
#include "services/backend/backend.h"
#include "support/log_capture.h"
#include "support/shipped_tracks.h"
#include "track/track_meta_data.h"
#include "vehicle/tuning/car_configuration.h"

namespace Testing {
namespace {

using namespace Brimvale;

constexpr double kTicksPerSecond = 60;

/// The game's clock once there is a game, so that a served backend times each race as the game runs it.
class FollowingClock final : public Engine::IClock {
public:
    int64_t UtcMs() const override { return Source().UtcMs(); }
    double SteadySeconds() const override { return Source().SteadySeconds(); }
    int64_t LocalOffsetMs() const override { return 0; }

    std::atomic<const Engine::IClock*> Followed = nullptr;

private:
    const Engine::IClock& Source() const {
        const Engine::IClock* followed = Followed;
        return followed ? *followed : before;
    }

    Engine::VirtualClock before;
};

/// Gives the only player every track and every car at its highest level, plenty to pay with, and every attempt back,
/// as a long-time player has.
void OpenEveryTrack(const std::filesystem::path& database, const Server::Configuration& config) {
    constexpr int64_t kCopiesBeyondTheHighestLevel = 100'000;
    SQLite::Database db(database.string(), SQLite::OPEN_READWRITE);
    SQLite::Statement read(db, "SELECT id, state FROM players WHERE device_hash IS NOT NULL");
    ASSERT_TRUE(read.executeStep());
    Server::Player player = Server::Player::FromStateText(read.getColumn(1).getString());
    for (const Server::TrackRules& track : config.Tracks) Server::Slot(player.Owned, track.ShortCode) = 1;
    for (const Server::CarRules& car : config.Cars)
        Server::Slot(player.Owned, car.ShortCode) = kCopiesBeyondTheHighestLevel;
    for (const char* currency : {"ENERGY", "TICKETS"}) Server::Slot(player.Balances, currency) = 1000;
    for (auto& [track, progress] : player.Tracks) progress.CompletedCount = 0;
    SQLite::Statement write(db, "UPDATE players SET state = ? WHERE id = ?");
    write.bind(1, player.StateText());
    write.bind(2, read.getColumn(0).getInt64());
    write.exec();
}

/// The reward that a result has earned: by its place, or on a challenge by the first threshold that its score meets.
Server::Goods Earned(const Server::TrackRules& track, const BattleResult& result) {
    int64_t step = result.Placement;
    if (track.Type != Server::TrackType::Normal) {
        const auto millimetres = [](float metres) { return static_cast<int64_t>(metres * 1000); };
        const int64_t score = track.Type == Server::TrackType::Collect
                                  ? result.CollectibleCounts.at(BattleCollectibleName::Token)
                              : track.Type == Server::TrackType::Jump ? millimetres(result.AirRoadDistance)
                                                                      : millimetres(result.RoadDistance);
        const int64_t scale = track.Type == Server::TrackType::Collect ? 1 : 1000;
        step = std::ranges::find_if(track.Thresholds, [&](int64_t threshold) { return score >= threshold * scale; }) -
               track.Thresholds.begin();
    }
    return step >= 0 && step < std::ssize(track.Rewards) ? track.Rewards[static_cast<size_t>(step)] : Server::Goods{};
}

/// Moves the clock on to the track's next opening, unless it stays open for long enough for a race.
void WaitForRotation(Engine::VirtualClock& clock, const Server::Schedule& rotation) {
    constexpr int64_t kLongestRaceSeconds = 600;
    if (rotation.Cycle <= 0) return;
    const int64_t phase = (clock.UtcMs() / 1000 - rotation.Start) % rotation.Cycle;
    if (phase < 0 || phase + kLongestRaceSeconds > rotation.Duration)
        clock.Advance(static_cast<double>((rotation.Cycle - phase) % rotation.Cycle));
}

/// Of the top speed, how fast along the road a car comes from the start line on average: the most, over every moment
/// of its race, of the road it has covered beyond the reach margin, for the time it took.
double PaceFromTheStart(const std::vector<float>& course, double topSpeed) {
    double pace = 0;
    for (size_t tick = 1; tick < course.size(); ++tick) {
        const double seconds = static_cast<double>(tick) / kTicksPerSecond;
        pace = std::max(pace, (course[tick] - Server::kReachMarginMetres) / (topSpeed * seconds));
    }
    return pace;
}

/// Of the top speed, the least speed at which no stretch of the race, however short, covers more road than that
/// speed does in its time and the reach margin. Found by halving, as a speed either covers every stretch or not.
double PaceOverAnyStretch(const std::vector<float>& course, double topSpeed) {
    const auto covers = [&](double speed) {
        double leastLead = INFINITY;  // Of the road covered over what that speed covers, up to the tick before.
        for (size_t tick = 0; tick < course.size(); ++tick) {
            const double lead = course[tick] - speed * static_cast<double>(tick) / kTicksPerSecond;
            if (lead - leastLead > Server::kReachMarginMetres) return false;
            leastLead = std::min(leastLead, lead);
        }
        return true;
    };
    double low = 0;
    double high = 4 * topSpeed;
    while (high - low > 1e-3 * topSpeed) (covers((low + high) / 2) ? high : low) = (low + high) / 2;
    return high / topSpeed;
}

/// The most of each figure over the honest races, as shares of the fastest car's top speed.
struct Speeds {
    double OnRoad = 0;     ///< For a moment, with a wheel on the ground.
    double InAir = 0;      ///< For a moment, with no wheel on the ground: a take-off.
    double FromStart = 0;  ///< On average along the road from the start line.
    double Stretch = 0;    ///< Along the road over any stretch of a race.

    void Add(const RacerReport& racer, double topSpeed) {
        OnRoad = std::max(OnRoad, racer.FastestOnRoad / topSpeed);
        InAir = std::max(InAir, racer.FastestInAir / topSpeed);
        FromStart = std::max(FromStart, PaceFromTheStart(racer.Course, topSpeed));
        Stretch = std::max(Stretch, PaceOverAnyStretch(racer.Course, topSpeed));
    }
};

VirtualGoods AsVirtualGoods(const Server::Goods& goods) {
    VirtualGoods converted;
    for (const auto& [code, amount] : goods) converted.Add(code, static_cast<int32_t>(amount));
    return converted;
}

class HonestRacesOnTrack : public testing::TestWithParam<std::string> {};

// In every car, driven by the best computer driver and by the throttle alone, through the game's own client against a
// served backend that keeps the game's clock. This is also the sweep by which the backend bounds stunt points and
// speeds: rerun it after changing the tuning, the stunt rules or the tracks, and set stunts.json's
// "bestDrivingPerSecond" and the measured figures of BackendOptions's headrooms to at least the most that it prints.
// The road is measured as the ghosts and results count it, along its middle.
TEST_P(HonestRacesOnTrack, AreAcceptedWithTheirFullPrizeAndCountOnTheCards) {
    const std::string& id = GetParam();
    const Server::Configuration config = Server::Configuration::Load(Server::Configuration::DefaultFolder());
    const Server::TrackRules& track = *Server::Find(config.Tracks, id);
    const Engine::TempFolder data;
    const std::filesystem::path database = data / "served.db";
    FollowingClock clock;
    Server::Backend backend(config, database, clock, Engine::Random(1), {.NewAccountsPerAddress = 0});
    const Server::HttpServer server(backend, {.RequestBurst = 1'000'000});

    GameHost host({.DataFolder = data.Path(), .BackendUrl = server.Url()});
    clock.Followed = &host.App().SimulatedClock();
    LogCapture log;
    SignIn(host);

    double mostPerSecond = 0;
    Speeds speeds;
    int64_t stuntPoints = 0;
    double mostAir = 0;
    int races = 0;
    for (const Server::CarRules& car : config.Cars) {
        for (const Autopilot::Style style : {Autopilot::Style::Computer, Autopilot::Style::Throttle}) {
            SCOPED_TRACE(car.ShortCode + (style == Autopilot::Style::Computer ? " computer" : " throttle"));
            OpenEveryTrack(database, config);
            WaitForRotation(host.App().SimulatedClock(), track.Rotation);
            const RaceReport report =
                RunRace(host, {.TrackID = id, .CarID = car.ShortCode, .ThroughBackend = true}, style);
            ASSERT_TRUE(report.Finished);
            const BattleResultState& answer = host.GetGame().GetAvailableState<BattleState>()->BattleResultState();
            ASSERT_TRUE(host.RunUntil([&] { return !answer.IsResultLoading; }, 10));
            host.RunUntil([] { return false; }, 1);  // The ghost is answered, and the cards are reported.
            EXPECT_THAT(log.Errors, testing::IsEmpty());
            log.Errors.clear();
            EXPECT_EQ(answer.RewardGoods, AsVirtualGoods(Earned(track, report.Result)));

            ++races;
            stuntPoints += report.Result.StuntPoints;
            mostAir = std::max<double>(mostAir, report.Result.AirRoadDistance);
            constexpr int kCountdownTicks = 300;
            const double seconds = (report.Ticks - kCountdownTicks) / kTicksPerSecond;
            const double levelled = static_cast<double>(report.Result.StuntPoints) / config.Stunts.LevelMultiplier;
            mostPerSecond = std::max(mostPerSecond, levelled / seconds);
            speeds.Add(report.Racers.at(0), config.TopSpeedMetresPerSecond);
        }
    }

    const auto tracks = host.GetGame().Backend.GetTracksList();
    host.RunUntil([&] { return tracks.IsCompleted(); }, 5);
    const auto listed = std::ranges::find(tracks.Value(), id, &TrackMetaData::TrackID);
    ASSERT_NE(listed, tracks.Value().end());
    EXPECT_GE(listed->CompletedCount, 1) << "every result was settled";
    if (listed->Type == TrackType::Normal) {
        EXPECT_GT(listed->BestTimeMs, 0);
    }
    if (listed->IsGhostTrack) {
        SQLite::Database db(database.string());
        EXPECT_GE(db.execAndGet("SELECT count(*) FROM ghosts").getInt(), 1) << "a recorded ghost was kept";
    }
    // Its first task asks for 2,000 stunt points in all, which the game reports and the backend then checks.
    const RewardCardStatusMap& cards = host.GetGame().Player.accountDetails->RewardCardsRotationData;
    if (stuntPoints >= 2000) {
        EXPECT_GE(cards.at("CARD_STUNTS").CompletedCount, 1);
    }

    EXPECT_LE(mostPerSecond, config.Stunts.BestDrivingPerSecond)
        << "the best driving now earns more: raise stunts.json's bestDrivingPerSecond to at least this";
    const Server::BackendOptions defaults;
    EXPECT_LE(speeds.FromStart, defaults.ReachHeadroom / Server::kHonestSpeedMargin)
        << "the best driving now comes further from the start: raise the measured figure of BackendOptions's "
           "ReachHeadroom to at least this";
    EXPECT_LE(std::max(speeds.InAir, speeds.Stretch), defaults.SpeedHeadroom / Server::kHonestSpeedMargin)
        << "the best driving now goes faster: raise the measured figure of BackendOptions's SpeedHeadroom to at "
           "least this";
    std::cout << races << " honest races accepted on " << id << "; the best earned " << mostPerSecond
              << " stunt points a second at the first level; of the fastest car's top speed, a car reached "
              << speeds.OnRoad << " on the road and took off at " << speeds.InAir << ", covered " << speeds.Stretch
              << " over a stretch and " << speeds.FromStart << " from the start; the longest flight " << mostAir
              << " m\n";
}

INSTANTIATE_TEST_SUITE_P(EveryTrack, HonestRacesOnTrack, testing::ValuesIn(ShippedTrackIDs()),
                         [](const auto& track) { return track.param; });

/// A ghost duel raced in any car, as the race tool runs it: the backend keeps the ghost, in the car that drove it.
TEST(HonestRaces, GhostDuelsAreAcceptedInEveryCar) {
    std::vector<std::string> cars;
    {
        const GameHost host({.Presentation = false});
        for (const auto& car : Game::AllCarConfigs) cars.push_back(car->VehicleID);
    }
    ASSERT_GT(cars.size(), 1U);
    for (const std::string& car : cars) {
        SCOPED_TRACE(car);
        const Engine::TempFolder data;
        GameHost host({.DataFolder = data.Path(), .StarterCars = {car}});
        LogCapture log;
        const RaceReport report = RunRace(host, {.TrackID = "TRACK_GHOSTDUEL", .CarID = car});
        ASSERT_TRUE(report.Finished);
        ASSERT_EQ(report.Racers.at(0).Car, car);
        host.RunUntil([] { return false; }, 2);  // The result and the ghost are answered.
        EXPECT_THAT(log.Errors, testing::IsEmpty());
        SQLite::Database db((data / "backend.db").string());
        EXPECT_EQ(db.execAndGet("SELECT group_concat(car) FROM ghosts").getString(), car);
    }
}

/// The ghost of every timed race, in every car, driven by the computer driver and by the throttle alone, follows its
/// result through the real client to a served backend and is kept, also where the game sends none because the track
/// is no ghost track.
/// Apart from the sweep above, whose races would change if this ran between them.
TEST_P(HonestRacesOnTrack, LeaveGhostsThatAreKept) {
    const Server::Configuration config = Server::Configuration::Load(Server::Configuration::DefaultFolder());
    const Server::TrackRules& track = *Server::Find(config.Tracks, GetParam());
    if (track.Type != Server::TrackType::Normal) GTEST_SKIP() << "a challenge's result claims no time";
    const Engine::TempFolder data;
    const std::filesystem::path database = data / "served.db";
    FollowingClock clock;
    Server::Backend backend(config, database, clock, Engine::Random(1), {.NewAccountsPerAddress = 0});
    const Server::HttpServer server(backend, {.RequestBurst = 1'000'000});

    GameHost host({.DataFolder = data.Path(), .BackendUrl = server.Url()});
    clock.Followed = &host.App().SimulatedClock();
    LogCapture log;
    SignIn(host);
    for (const Server::CarRules& car : config.Cars) {
        for (const Autopilot::Style style : {Autopilot::Style::Computer, Autopilot::Style::Throttle}) {
            SCOPED_TRACE(car.ShortCode + (style == Autopilot::Style::Computer ? " computer" : " throttle"));
            OpenEveryTrack(database, config);
            WaitForRotation(host.App().SimulatedClock(), track.Rotation);
            RaceReport report =
                RunRace(host, {.TrackID = GetParam(), .CarID = car.ShortCode, .ThroughBackend = true}, style);
            ASSERT_TRUE(report.Finished);
            host.RunUntil([] { return false; }, 2);
            SQLite::Database db(database.string(), SQLite::OPEN_READWRITE);
            db.exec("DELETE FROM ghosts");
            report.Result.Ghost = report.Record;
            host.GetGame().Backend.SendBattleResult(report.Result);
            host.RunUntil([] { return false; }, 2);  // The ghost is answered after the result.
            EXPECT_EQ(db.execAndGet("SELECT count(*) FROM ghosts").getInt(), 1) << "the ghost was kept";
        }
    }
    EXPECT_THAT(log.Errors, testing::IsEmpty());
}

}  // namespace
}  // namespace Testing
