#include <fmt/format.h>

#include <algorithm>
#include <iostream>
#include <map>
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

constexpr int kRivalResetsSlack = 1;
constexpr float kRivalsTimeSlack = 0.01f;
/// Around a reset, in m of road: the stretch where the car went too fast, and the few metres it may have slid on.
constexpr float kBlamedBeforeReset = 150;
constexpr float kBlamedAfterReset = 6;
/// Settling races are not the check races, so that a table is not tuned to the seeds it is judged by.
constexpr std::uint64_t kFirstSettleSeed = 101;
/// Of a table's rows, the share that must keep hints: the asset check takes a table with fewer for a stale one.
constexpr double kLeastKeptShare = 0.15;

struct Options {
    std::vector<std::string> Tracks{HardCodedAIDataFiles::kTrackIds.begin(), HardCodedAIDataFiles::kTrackIds.end()};
    std::vector<std::string> Types{HardCodedAIDataFiles::kCarAITypes.begin(), HardCodedAIDataFiles::kCarAITypes.end()};
    int Runs = 60;
    int Attempts = 3;
    int CheckSeeds = 3;
    int RefineSeeds = 2;
    int SettleRounds = 6;
    int SettleSeeds = 12;
    bool SkipLearning = false;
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

/// The skill-100 driver in that car, with the table or with none, alone or among the track's rivals.
Check Race(const std::string& track, const std::string& car, std::uint64_t seed, const AIData* table, bool alone) {
    GameHost host({.Seed = seed});
    const std::string& type = Game::AllCarConfigsByVehicleID().at(car)->VehicleAI;
    AIDB::Instance().Table(track, type).DataForDistance = table ? table->DataForDistance : std::vector<AIData::Row>{};
    const RaceReport report = RunRace(host, {.TrackID = track, .CarID = car, .Alone = alone});
    const RacerReport& driver = report.Racers.at(0);
    Check check{report.Finished && driver.Placement >= 0, driver.TimeMS, driver.Resets};
    for (std::size_t racer = 1; racer < report.Racers.size(); ++racer) {
        check.RivalsMS += report.Racers[racer].TimeMS;
        check.RivalResets += report.Racers[racer].Resets;
    }
    return check;
}

/// Races of the skill-100 driver alone in each car, added up; unfinished races count as resets.
struct Trial {
    int TimeMS = 0;
    int Resets = 0;

    bool BetterThan(const Trial& other) const {
        return Resets != other.Resets ? Resets < other.Resets : TimeMS < other.TimeMS;
    }
};

Trial RaceAlone(const std::string& track, const std::vector<std::string>& cars, int seeds, const AIData* table) {
    Trial trial;
    for (const std::string& car : cars) {
        for (int seed = 1; seed <= seeds; ++seed) {
            const Check check = Race(track, car, static_cast<std::uint64_t>(seed), table, true);
            trial.TimeMS += check.TimeMS;
            trial.Resets += check.Resets + (check.Finished ? 0 : 1);
        }
    }
    return trial;
}

int LearnedRows(const AIData& table) {
    return static_cast<int>(std::ranges::count_if(table.DataForDistance, [](const AIData::Row& row) {
        for (std::size_t byte = 0; byte < row.size(); byte += AIData::NumBytesPerEntry) {
            if (row[byte] != '@') return true;
        }
        return false;
    }));
}

std::filesystem::path TableFile(const Options& options, const std::string& track, const std::string& type) {
    const std::string file = HardCodedAIDataFiles::FileName(track, type);
    return std::filesystem::path(options.Out) / file.substr(file.find('/') + 1);
}

bool KeepsEnoughRows(const AIData& table) {
    return static_cast<double>(LearnedRows(table)) >
           kLeastKeptShare * static_cast<double>(table.DataForDistance.size());
}

/// Keeps the drifts and the stretches of gas that pay, zone by zone along the road, and leaves the braking to the
/// computer driver. Each zone is tried without it (and a stretch of gas also cut short, where the driver may have to
/// brake earlier) by the skill-100 driver alone, and left out when that is faster or resets less.
AIData Refine(const Options& options, const std::string& track, const std::vector<std::string>& cars, AIData table,
              Json& line) {
    const std::vector<HintZone> zones = SplitIntoZones(table);
    Trial best = RaceAlone(track, cars, options.RefineSeeds, &table);
    int dropped = 0;
    int cut = 0;
    for (const HintZone& zone : zones) {
        const std::size_t length = zone.EndRow - zone.FirstRow;
        std::vector<std::size_t> cuts = {length};
        if (!zone.Drifts) {
            for (const std::size_t rows : {2, 5}) {
                if (rows < length) cuts.insert(cuts.begin(), rows);
            }
        }
        AIData kept = table;
        for (const std::size_t rows : cuts) {
            AIData candidate = kept;
            ClearZone(candidate, zone, rows);
            if (!KeepsEnoughRows(candidate)) continue;
            const Trial trial = RaceAlone(track, cars, options.RefineSeeds, &candidate);
            if (!trial.BetterThan(best)) continue;
            best = trial;
            table = std::move(candidate);
            dropped += rows == length;
            cut += rows != length;
        }
    }
    line["zones"] = {{"count", zones.size()}, {"dropped", dropped}, {"cut", cut}};
    return table;
}

/// Learns one table until it passes: every check race finishes without a reset, and in no more time in all than
/// without a table, alone and among the track's rivals; the rivals must also be no slower in all and reset no more
/// often. Returns whether it was written.
bool LearnKey(const Options& options, const std::string& track, const std::string& type) {
    bool standIn = false;
    std::vector<std::string> cars;
    Json line = {{"track", track}, {"type", type}};
    for (int attempt = 0; attempt < options.Attempts; ++attempt) {
        HintLessonReport lessonReport;
        AIData learned = [&] {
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
        Json attemptLine = {{"runs_kept", lessonReport.RunsKept},
                            {"runs_dropped", lessonReport.RunsDropped},
                            {"illegal_cells", lessonReport.IllegalCells},
                            {"rows", learned.DataForDistance.size()},
                            {"learned_rows", LearnedRows(learned)}};
        const AIData table = options.RefineSeeds > 0 ? Refine(options, track, cars, learned, attemptLine) : learned;
        attemptLine["kept_rows"] = LearnedRows(table);

        Check with{.Finished = true};
        Check without{.Finished = true};
        Check aloneWith{.Finished = true};
        Check aloneWithout{.Finished = true};
        const auto add = [](Check& sum, const Check& race) {
            sum.Finished = sum.Finished && race.Finished;
            sum.TimeMS += race.TimeMS;
            sum.Resets += race.Resets;
            sum.RivalsMS += race.RivalsMS;
            sum.RivalResets += race.RivalResets;
        };
        for (const std::string& car : cars) {
            for (int seed = 1; seed <= options.CheckSeeds; ++seed) {
                const auto seedValue = static_cast<std::uint64_t>(seed);
                add(with, Race(track, car, seedValue, &table, false));
                add(without, Race(track, car, seedValue, nullptr, false));
                add(aloneWith, Race(track, car, seedValue, &table, true));
                add(aloneWithout, Race(track, car, seedValue, nullptr, true));
            }
        }
        const auto describe = [](const Check& check) {
            return Json{{"finished", check.Finished},
                        {"ms", check.TimeMS},
                        {"resets", check.Resets},
                        {"rivals_ms", check.RivalsMS},
                        {"rival_resets", check.RivalResets}};
        };
        attemptLine["alone"] = {{"with", describe(aloneWith)}, {"without", describe(aloneWithout)}};
        attemptLine["grid"] = {{"with", describe(with)}, {"without", describe(without)}};
        const bool clean = aloneWith.Finished && aloneWith.Resets == 0 && with.Finished && with.Resets == 0;
        const bool faster = aloneWith.TimeMS <= aloneWithout.TimeMS && with.TimeMS <= without.TimeMS;
        // The rivals mostly drive other kinds of car, so a few races tell little of them: one reset more among a dozen
        // races, or a few tenths of a second each, is within what the seeds alone make of it.
        const bool rivalsNoWorse =
            with.RivalsMS <= static_cast<int>(static_cast<float>(without.RivalsMS) * (1 + kRivalsTimeSlack)) &&
            with.RivalResets <= without.RivalResets + kRivalResetsSlack;
        const bool accepted = clean && faster && rivalsNoWorse && KeepsEnoughRows(table);
        attemptLine["accepted"] = accepted;
        line["attempts"].push_back(attemptLine);
        if (accepted) {
            Engine::WriteFileAtomically(TableFile(options, track, type), table.ToString());
            std::cout << Engine::ToText(line) << '\n' << std::flush;
            return true;
        }
    }
    std::cout << Engine::ToText(line) << '\n' << std::flush;
    return false;
}

/// Races the track's full grid with all its tables, every car in turn, and takes out the stretches of a table that led
/// its kind of car into a reset: a table learned by the best driver alone does not know the faster rivals who catch up
/// from behind. Repeats until a round clears nothing.
void Settle(const Options& options, const std::string& track) {
    std::map<std::string, AIData> tables;
    for (const char* type : HardCodedAIDataFiles::kCarAITypes) {
        const std::filesystem::path file = TableFile(options, track, type);
        if (std::filesystem::exists(file))
            tables.emplace(type, AIData(track, type, Engine::ReadFile(file, HardCodedAIDataFiles::kMostFileBytes)));
    }
    std::vector<std::string> cars;
    {
        const GameHost loader({.Seed = options.Seed});
        for (const auto& car : Game::AllCarConfigs) cars.push_back(car->VehicleID);
    }
    for (int round = 0; round < options.SettleRounds && !tables.empty(); ++round) {
        std::map<std::string, std::vector<float>> resets;  // By kind of car.
        int races = 0;
        for (const std::string& car : cars) {
            for (int seed = 0; seed < options.SettleSeeds; ++seed) {
                GameHost host({.Seed = kFirstSettleSeed + static_cast<std::uint64_t>(seed)});
                AIDB& db = AIDB::Instance();
                db.Clear();
                for (const auto& [type, table] : tables) db.Table(track, type).DataForDistance = table.DataForDistance;
                for (const RacerReport& racer : RunRace(host, {.TrackID = track, .CarID = car}).Racers) {
                    std::vector<float>& at = resets[Game::AllCarConfigsByVehicleID().at(racer.Car)->VehicleAI];
                    at.insert(at.end(), racer.ResetDistances.begin(), racer.ResetDistances.end());
                }
                ++races;
            }
        }
        int cleared = 0;
        int blamed = 0;
        for (auto& [type, table] : tables) {
            AIData zoned = table;
            for (const HintZone& zone : SplitIntoZones(zoned)) {
                const auto first = static_cast<float>(zone.FirstRow * AIData::DistanceStepSize);
                const auto end = static_cast<float>(zone.EndRow * AIData::DistanceStepSize);
                const bool toBlame = std::ranges::any_of(resets[type], [&](float at) {
                    return first < at + kBlamedAfterReset && end > at - kBlamedBeforeReset;
                });
                if (!toBlame) continue;
                AIData candidate = table;
                ClearZone(candidate, zone, zone.EndRow - zone.FirstRow);
                if (!KeepsEnoughRows(candidate)) continue;
                table = std::move(candidate);
                ++cleared;
            }
            blamed += static_cast<int>(resets[type].size());
        }
        std::cout << Engine::ToText(Json{{"track", track},
                                         {"settle_round", round},
                                         {"races", races},
                                         {"resets", blamed},
                                         {"zones_cleared", cleared}})
                  << '\n'
                  << std::flush;
        if (cleared == 0) break;
    }
    for (const auto& [type, table] : tables) {
        Engine::WriteFileAtomically(TableFile(options, track, type), table.ToString());
    }
}

void LearnHints(Options options) {
    if (options.Out.empty()) options.Out = (Engine::AssetRoots().at(0) / "hints").string();
    std::filesystem::create_directories(options.Out);
    int rejected = 0;
    for (const std::string& track : options.Tracks) {
        if (!options.SkipLearning) {
            for (const std::string& type : options.Types) rejected += !LearnKey(options, track, type);
        }
        if (options.SettleRounds > 0) Settle(options, track);
    }
    if (rejected > 0) throw std::runtime_error(fmt::format("{} tables were not good enough to write.", rejected));
}

}  // namespace

void AddLearnHintsCommand(CLI::App& tool) {
    const auto options = std::make_shared<Options>();
    CLI::App& learn = *tool.add_subcommand(
        "learn-hints", "Learn the computer drivers' hint tables from races without a window, one JSON line per table");
    learn.add_option("--track", options->Tracks, "Only these circuits")
        ->type_name("ID")
        ->check(CLI::IsMember(HardCodedAIDataFiles::kTrackIds))
        ->capture_default_str();
    learn.add_option("--type", options->Types, "Only these kinds of car (a car's VehicleAI)")
        ->type_name("TYPE")
        ->check(CLI::IsMember(HardCodedAIDataFiles::kCarAITypes))
        ->capture_default_str();
    learn.add_option("--runs", options->Runs, "Races to learn each table from")
        ->check(AtLeast(1))
        ->capture_default_str();
    learn.add_option("--attempts", options->Attempts, "Tables to learn before giving up on one")
        ->check(AtLeast(1))
        ->capture_default_str();
    learn.add_option("--check-seeds", options->CheckSeeds, "Races per car that a table must pass")
        ->check(AtLeast(1))
        ->capture_default_str();
    learn
        .add_option("--refine-seeds", options->RefineSeeds,
                    "Races per car that judge each stretch of a table; 0 ships the table as learned")
        ->check(AtLeast(0))
        ->capture_default_str();
    learn
        .add_option("--settle-rounds", options->SettleRounds,
                    "Rounds of full-grid races per track after learning, each taking out the stretches that led into "
                    "resets")
        ->check(AtLeast(0))
        ->capture_default_str();
    learn.add_option("--settle-seeds", options->SettleSeeds, "Races per car in each round")
        ->check(AtLeast(1))
        ->capture_default_str();
    learn.add_flag("--skip-learning", options->SkipLearning, "Only settle the tables already in the folder");
    learn.add_flag("--field", options->Field, "Learn among the track's rivals");
    learn.add_option("--seed", options->Seed, "The same seed learns the same tables")
        ->type_name("N")
        ->check(SeedCheck())
        ->capture_default_str();
    learn.add_option("--out", options->Out, "Where to write the tables (default: the game's hints folder)")
        ->type_name("DIR")
        ->check(NotEmpty());
    learn.callback([options] { LearnHints(*options); });
}

}  // namespace Brimvale::Tool
