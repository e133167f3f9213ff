/*
 * Races cars on one track with hint tables read from a folder and prints one JSON line per race.
 * The subcommand's callback hands the parsed options to Trial, which builds a new host for each
 * pair of car and seed, fills the tables and then runs the race. The tables live in the AIDB
 * singleton, so they are replaced before each race.
 */
#include <fmt/format.h>

#include <filesystem>
#include <iostream>

#include "app/game_host.h"
#include "app/headless/headless_race.h"
#include "core/game.h"
#include "engine/base/files.h"
#include "engine/base/json.h"
#include "race/ai/ai_data.h"
#include "race/ai/aidb.h"
#include "race/ai/hard_coded_ai_data_files.h"
#include "vehicle/tuning/car_configuration.h"
#include "vexel_tool/commands.h"

namespace Brimvale::Tool {
namespace {

using Engine::Json;

struct Options {
    std::string Track;
    std::string Hints;
    std::vector<std::string> Cars;
    int Seeds = 6;
    int FirstSeed = 1;
    bool Throttle = false;
};

void LoadTables(const std::string& dir, const std::string& track) {
    AIDB& db = AIDB::Instance();
    db.Clear();
    // Without a folder nothing is loaded after the clear.
    if (dir.empty()) return;
    for (const char* type : HardCodedAIDataFiles::kCarAITypes) {
        const std::string file = HardCodedAIDataFiles::FileName(track, type);
        // The folder is flat, so the name loses everything up to its first slash: "a/b.txt"
        // becomes "b.txt". A name without a slash stays whole, since npos + 1 wraps to 0.
        const std::filesystem::path path = std::filesystem::path(dir) / file.substr(file.find('/') + 1);
        // A folder may hold tables for just some kinds of car; the others get no rows here.
        if (!std::filesystem::exists(path)) continue;
        db.Table(track, type).DataForDistance = AIData(track, type, Engine::ReadFile(path.string())).DataForDistance;
    }
}

void Trial(const Options& options) {
    std::vector<std::string> cars = options.Cars;
    if (cars.empty()) {
        // The IDs are copied out as strings, because this host is gone before the first race.
        const GameHost loader({.Seed = 1});
        for (const auto& car : Game::AllCarConfigs) cars.push_back(car->VehicleID);
    }
    for (const std::string& car : cars) {
        // A first seed of 5 with 3 seeds races 5, 6 and 7; a count of 0 races none.
        for (int seed = options.FirstSeed; seed < options.FirstSeed + options.Seeds; ++seed) {
            GameHost host({.Seed = static_cast<std::uint64_t>(seed)});
            LoadTables(options.Hints, options.Track);
            const RaceReport report =
                RunRace(host, {.TrackID = options.Track, .CarID = car},
                        options.Throttle ? Autopilot::Style::Throttle : Autopilot::Style::Computer);
            Json racers = Json::array();
            for (const RacerReport& racer : report.Racers) {
                racers.push_back({{"car", racer.Car},
                                  {"type", Game::AllCarConfigsByVehicleID().at(racer.Car)->VehicleAI},
                                  {"ms", racer.TimeMS},
                                  {"place", racer.Placement},
                                  {"resets", racer.Resets},
                                  {"at", racer.ResetDistances}});
            }
            // Flushed per race, so finished results are already out if a later race throws.
            std::cout << Engine::ToText(Json{{"track", options.Track},
                                             {"car", car},
                                             {"seed", seed},
                                             {"finished", report.Finished},
                                             {"racers", racers}})
                      << '\n'
                      << std::flush;
        }
    }
}

}  // namespace

void AddHintTrialCommand(CLI::App& tool) {
    // Parsing happens after this function returns, so the callback's copy of the pointer keeps the
    // bound fields alive.
    const auto options = std::make_shared<Options>();
    CLI::App& trial = *tool.add_subcommand("hint-trial", "Race a track's grid with tables from a folder");
    trial.add_option("--track", options->Track)->required();
    trial.add_option("--hints", options->Hints);
    trial.add_option("--car", options->Cars);
    trial.add_option("--seeds", options->Seeds);
    trial.add_option("--first-seed", options->FirstSeed);
    trial.add_flag("--throttle", options->Throttle);
    trial.callback([options] { Trial(*options); });
}

}  // namespace Brimvale::Tool
