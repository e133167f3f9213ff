#include <fmt/format.h>

#include <algorithm>
#include <iostream>
#include <stdexcept>

#include "app/game_host.h"
#include "app/headless/headless_race.h"
#include "app/headless/hint_learning.h"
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
    std::vector<std::string> Tracks{HardCodedAIDataFiles::kTrackIds.begin(), HardCodedAIDataFiles::kTrackIds.end()};
    std::vector<std::string> Types{HardCodedAIDataFiles::kCarAITypes.begin(), HardCodedAIDataFiles::kCarAITypes.end()};
    int Runs = 60;
    int Attempts = 3;
    int CheckSeeds = 3;
    std::uint64_t Seed = 1;
    bool Field = false;
    std::string Out;
};

/// The cars that drive as that kind; when none does, the starter car stands in for it.
std::vector<std::string> CarsOfType(const std::string& type, bool& standIn) {
    std::vector<std::string> cars;
    for (const auto& car : Game::AllCarConfigs) {
        if (car->VehicleAI == type) cars.push_back(car->VehicleID);
    }
    standIn = cars.empty();
    if (standIn) cars.push_back(Game::AllCarConfigs.at(0)->VehicleID);
    return cars;
}

struct Check {
    bool Finished = false;
    int TimeMS = 0;
    int Resets = 0;
    int RivalsMS = 0;  ///< The rivals' times added up.
    int RivalResets = 0;
};

/// The skill-100 driver in that car, with the table or with none.
Check Race(const std::string& track, const std::string& car, std::uint64_t seed, const AIData* table) {
    GameHost host({.Seed = seed});
    const std::string& type = Game::AllCarConfigsByVehicleID().at(car)->VehicleAI;
    AIDB::Instance().Table(track, type).DataForDistance = table ? table->DataForDistance : std::vector<AIData::Row>{};
    const RaceReport report = RunRace(host, {.TrackID = track, .CarID = car});
    const RacerReport& driver = report.Racers.at(0);
    Check check{report.Finished && driver.Placement >= 0, driver.TimeMS, driver.Resets};
    for (std::size_t racer = 1; racer < report.Racers.size(); ++racer) {
        check.RivalsMS += report.Racers[racer].TimeMS;
        check.RivalResets += report.Racers[racer].Resets;
    }
    return check;
}

int LearnedRows(const AIData& table) {
    return static_cast<int>(std::ranges::count_if(table.DataForDistance, [](const AIData::Row& row) {
        for (std::size_t byte = 0; byte < row.size(); byte += AIData::NumBytesPerEntry) {
            if (row[byte] != '@') return true;
        }
        return false;
    }));
}

/// Learns one table until it passes: every check race finishes without a reset, and in no more time in all than
/// without a table; learned among rivals, the rivals must also be no slower in all and reset no more often.
/// Returns whether it was written.
bool LearnKey(const Options& options, const std::string& track, const std::string& type) {
    bool standIn = false;
    std::vector<std::string> cars;
    Json line = {{"track", track}, {"type", type}};
    for (int attempt = 0; attempt < options.Attempts; ++attempt) {
        HintLessonReport lessonReport;
        AIData table = [&] {
            GameHost host({.Seed = options.Seed + static_cast<std::uint64_t>(attempt)});
            cars = CarsOfType(type, standIn);
            line["cars"] = cars;
            line["stand_in"] = standIn;
            return LearnHintTable(host,
                                  {.TrackID = track,
                                   .CarIDs = cars,
                                   .Runs = options.Runs,
                                   .Seed = options.Seed * 7919 + static_cast<std::uint64_t>(attempt),
                                   .Field = options.Field},
                                  lessonReport);
        }();
        int withHints = 0;
        int without = 0;
        int rivalsWith = 0;
        int rivalsWithout = 0;
        int rivalResetsWith = 0;
        int rivalResetsWithout = 0;
        bool clean = true;
        Json checks = Json::array();
        for (const std::string& car : cars) {
            for (int seed = 1; seed <= options.CheckSeeds; ++seed) {
                const Check with = Race(track, car, static_cast<std::uint64_t>(seed), &table);
                const Check plain = Race(track, car, static_cast<std::uint64_t>(seed), nullptr);
                clean = clean && with.Finished && with.Resets == 0 && plain.Finished;
                withHints += with.TimeMS;
                without += plain.TimeMS;
                rivalsWith += with.RivalsMS;
                rivalsWithout += plain.RivalsMS;
                rivalResetsWith += with.RivalResets;
                rivalResetsWithout += plain.RivalResets;
                checks.push_back({{"car", car},
                                  {"seed", seed},
                                  {"with_ms", with.TimeMS},
                                  {"without_ms", plain.TimeMS},
                                  {"resets", with.Resets},
                                  {"rivals_with_ms", with.RivalsMS},
                                  {"rivals_without_ms", plain.RivalsMS},
                                  {"rival_resets_with", with.RivalResets},
                                  {"rival_resets_without", plain.RivalResets},
                                  {"finished", with.Finished}});
            }
        }
        const bool rivalsNoWorse = rivalsWith <= rivalsWithout && rivalResetsWith <= rivalResetsWithout;
        const bool accepted = clean && withHints <= without && (!options.Field || rivalsNoWorse);
        line["attempts"].push_back({{"runs_kept", lessonReport.RunsKept},
                                    {"runs_dropped", lessonReport.RunsDropped},
                                    {"illegal_cells", lessonReport.IllegalCells},
                                    {"rows", table.DataForDistance.size()},
                                    {"learned_rows", LearnedRows(table)},
                                    {"checks", checks},
                                    {"accepted", accepted}});
        if (accepted) {
            const std::string file = HardCodedAIDataFiles::FileName(track, type);
            Engine::WriteFileAtomically(std::filesystem::path(options.Out) / file.substr(file.find('/') + 1),
                                        table.ToString());
            std::cout << Engine::ToText(line) << '\n' << std::flush;
            return true;
        }
    }
    std::cout << Engine::ToText(line) << '\n' << std::flush;
    return false;
}

void LearnHints(Options options) {
    if (options.Out.empty()) options.Out = (Engine::AssetRoots().at(0) / "hints").string();
    std::filesystem::create_directories(options.Out);
    int rejected = 0;
    for (const std::string& track : options.Tracks) {
        for (const std::string& type : options.Types) rejected += !LearnKey(options, track, type);
    }
    if (rejected > 0) throw std::runtime_error(fmt::format("{} tables were not good enough to write.", rejected));
}

}  // namespace

void AddLearnHintsCommand(CLI::App& tool) {
    const auto options = std::make_shared<Options>();
    CLI::App& learn = *tool.add_subcommand(
        "learn-hints", "Learn the computer drivers' hint tables from races without a window, one JSON line per table");
    learn.add_option("--track", options->Tracks, "Only these circuits")->type_name("ID")->capture_default_str();
    learn.add_option("--type", options->Types, "Only these kinds of car (a car's VehicleAI)")
        ->type_name("TYPE")
        ->capture_default_str();
    learn.add_option("--runs", options->Runs, "Races to learn each table from")->capture_default_str();
    learn.add_option("--attempts", options->Attempts, "Tables to learn before giving up on one")->capture_default_str();
    learn.add_option("--check-seeds", options->CheckSeeds, "Races per car that a table must pass")
        ->capture_default_str();
    learn.add_flag("--field", options->Field,
                   "Learn among the track's rivals, and accept a table only when they are no slower with it");
    learn.add_option("--seed", options->Seed, "The same seed learns the same tables")->capture_default_str();
    learn.add_option("--out", options->Out, "Where to write the tables (default: the game's hints folder)")
        ->type_name("DIR");
    learn.callback([options] { LearnHints(*options); });
}

}  // namespace Brimvale::Tool
