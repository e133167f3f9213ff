#include <SQLiteCpp/SQLiteCpp.h>
#include <gmock/gmock.h>

#include <iostream>
#include <map>

#include "app/game_host.h"
#include "app/headless/headless_race.h"
#include "core/game.h"
#include "engine/base/temp_folder.h"
#include "server/storage/player.h"
#include "services/backend/backend.h"
#include "support/log_capture.h"
#include "support/shipped_tracks.h"
#include "track/track_meta_data.h"
#include "vehicle/tuning/car_configuration.h"

namespace Testing {
namespace {

using namespace Brimvale;

/// Gives the only player of an embedded backend every track and plenty to pay with, as a long-time player has.
void OpenEveryTrack(const std::filesystem::path& database, const Server::Configuration& config) {
    SQLite::Database db(database.string(), SQLite::OPEN_READWRITE);
    SQLite::Statement read(db, "SELECT id, state FROM players WHERE device_hash IS NOT NULL");
    ASSERT_TRUE(read.executeStep());
    Server::Player player = Server::Player::FromStateText(read.getColumn(1).getString());
    for (const Server::TrackRules& track : config.Tracks) Server::Slot(player.Owned, track.ShortCode) = 1;
    for (const char* currency : {"ENERGY", "TICKETS"}) Server::Slot(player.Balances, currency) = 1000;
    SQLite::Statement write(db, "UPDATE players SET state = ? WHERE id = ?");
    write.bind(1, player.StateText());
    write.bind(2, read.getColumn(0).getInt64());
    write.exec();
}

/// Every kind of track, raced by the real game against its embedded backend, on the game's virtual clock.
TEST(HonestRaces, AreAcceptedOnEveryTrack) {
    const Server::Configuration config = Server::Configuration::Load(Server::Configuration::DefaultFolder());
    std::map<std::string, int> accepted;
    for (const std::string& id : ShippedTrackIDs()) {
        SCOPED_TRACE(id);
        const Engine::TempFolder data;
        GameHost host({.DataFolder = data.Path()});
        LogCapture log;
        SignIn(host);
        OpenEveryTrack(data / "backend.db", config);
        host.App().SimulatedClock().Advance(3600);  // Into the rotation of a track that opens an hour later.

        const RaceReport report = RunRace(host, {.TrackID = id, .ThroughBackend = true}, Autopilot::Style::Computer);
        ASSERT_TRUE(report.Finished);
        host.RunUntil([] { return false; }, 2);  // The result and the ghost are answered.
        EXPECT_THAT(log.Errors, testing::IsEmpty());

        const auto tracks = host.GetGame().Backend.GetTracksList();
        host.RunUntil([&] { return tracks.IsCompleted(); }, 5);
        const auto listed = std::ranges::find(tracks.Value(), id, &TrackMetaData::TrackID);
        ASSERT_NE(listed, tracks.Value().end());
        EXPECT_EQ(listed->CompletedCount, 1) << "the result was settled";
        constexpr const char* kKinds[] = {"race", "jump", "distance", "collect"};
        accepted[listed->IsGhostTrack ? "ghost" : kKinds[static_cast<int>(listed->Type)]] += listed->CompletedCount;
        if (listed->Type == TrackType::Normal) {
            EXPECT_GT(listed->BestTimeMs, 0);
        }
        if (listed->IsGhostTrack) {
            SQLite::Database db((data / "backend.db").string());
            EXPECT_EQ(db.execAndGet("SELECT count(*) FROM ghosts").getInt(), 1) << "the recorded ghost was kept";
        }
    }
    for (const auto& [kind, count] : accepted)
        std::cout << "Honest results accepted, " << kind << ": " << count << '\n';
}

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

}  // namespace
}  // namespace Testing
