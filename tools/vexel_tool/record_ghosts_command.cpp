/*
 * Adds the `record-ghosts` subcommand, which races cars on the roads that `GhostRoads` picks and
 * writes one JSON file of ghosts for each road. Roads and rival names come from the backend files
 * of the chosen asset folder, car IDs from a game started just to list them. All three lists are
 * complete before the first race. The races then run one after another, each in a host of its own.
 */
#include <fmt/format.h>

#include <iostream>

#include "app/game_host.h"
#include "app/headless/headless_race.h"
#include "core/game.h"
#include "engine/base/crypto.h"
#include "engine/base/files.h"
#include "engine/base/json.h"
#include "vehicle/tuning/car_configuration.h"
#include "vexel_tool/checks/asset_check.h"
#include "vexel_tool/commands.h"

namespace Brimvale::Tool {
namespace {

namespace fs = std::filesystem;
using Engine::Json;

constexpr int kGhostsPerRoad = 3;  ///< As many as the backend answers for one race.
constexpr int kSeedCarLevel = 1;

struct Options {
    std::string Folder = Engine::AssetRoots().front().string();
    std::uint64_t Seed = 1;
};

/// The rivals of the leaderboard, best first, who lend the ghosts their names.
std::vector<std::string> RivalNames(const fs::path& backend) {
    const Json leaderboard = Engine::ReadJsonFile(backend / "leaderboard.json");
    // A missing "rivals" counts as an empty object and so ends in the exception below.
    const Json scores = leaderboard.value("rivals", Json::object());
    std::vector<std::pair<std::int64_t, std::string>> rivals;
    for (const auto& [name, score] : scores.items()) {
        // Negated, so that the ascending sort puts the highest score first: 900 and 1200 become
        // -900 and -1200, and -1200 leads. Equal scores are ordered by name.
        rivals.emplace_back(-score.get<std::int64_t>(), name);
    }
    std::ranges::sort(rivals);
    std::vector<std::string> names;
    for (const auto& rival : rivals) names.push_back(rival.second);
    if (names.empty()) throw std::runtime_error("The leaderboard has no rivals to name the ghosts after.");
    return names;
}

std::vector<std::string> CarIDs() {
    // Lives until the IDs are copied, and is gone before the first race starts its own host.
    const GameHost host({.Presentation = false});
    std::vector<std::string> cars;
    for (const auto& car : Game::AllCarConfigs) cars.push_back(car->VehicleID);
    return cars;
}

/// One computer driver's race on the road, as the backend hands it out.
Json RecordGhost(const std::string& road, const std::string& car, const std::string& name, std::uint64_t seed) {
    GameHost host({.Seed = seed});
    const RaceReport report = RunRace(host, {.TrackID = road, .CarID = car});
    // Relies on the first racer being the one whose record the report holds.
    const RacerReport& driver = report.Racers.at(0);
    if (!report.Finished || driver.TimeMS <= 0 || report.Record.empty()) {
        throw std::runtime_error(fmt::format("The race on {} in {} did not finish, so it gives no ghost.", road, car));
    }
    // Progress goes to the error stream, which leaves the names of the written files alone on the
    // standard output.
    std::cerr << fmt::format("{}: {} in {}, {} ms\n", road, name, car, driver.TimeMS);
    return {{"displayName", name},
            {"carShortCode", car},
            {"carLevel", kSeedCarLevel},
            {"timeMS", driver.TimeMS},
            {"ghost", Engine::EncodeBase64(report.Record)}};
}

void RecordGhosts(const Options& options) {
    const fs::path backend = fs::path(options.Folder) / "backend";
    const std::vector<std::string> roads = GhostRoads(Engine::ReadJsonFile(backend / "tracks.json"));
    const std::vector<std::string> names = RivalNames(backend);
    const std::vector<std::string> cars = CarIDs();
    std::error_code failed;
    // A folder that already exists is no error here.
    fs::create_directories(backend / "ghosts", failed);
    if (failed) throw std::runtime_error("Cannot write to " + (backend / "ghosts").string() + ".");
    // Runs on from road to road: with five names the first road gets 0, 1 and 2, the second 3, 4
    // and 0.
    std::size_t nextName = 0;
    for (std::size_t roadIndex = 0; roadIndex < roads.size(); ++roadIndex) {
        Json ghosts = Json::array();
        for (int ghost = 0; ghost < kGhostsPerRoad; ++ghost) {
            // Cars take turns, so that each road meets several and no two of its ghosts share one.
            const std::string& car = cars.at((roadIndex + static_cast<std::size_t>(ghost) * 3) % cars.size());
            const std::string& name = names.at(nextName++ % names.size());
            // `nextName` has already moved on, so with the seed 1 the races run on 2, 3, 4 and so
            // forth, a different one each time.
            ghosts.push_back(RecordGhost(roads[roadIndex], car, name, options.Seed + nextName));
        }
        const fs::path file = backend / "ghosts" / (roads[roadIndex] + ".json");
        // Written once all the road's ghosts are there. A race that fails leaves this road's file
        // as it was, and the files of earlier roads stay replaced.
        Engine::WriteFileAtomically(file, Engine::ToText(Json{{"ghosts", ghosts}}, 2) + "\n");
        std::cout << file.string() << '\n';
    }
}

}  // namespace

void AddRecordGhostsCommand(CLI::App& tool) {
    const auto options = std::make_shared<Options>();
    CLI::App& command =
        *tool.add_subcommand("record-ghosts", "Record the seed ghosts of every road that serves ghosts");
    command.add_option("--into", options->Folder, "The asset folder to write to (default: the game's own)")
        ->type_name("DIR")
        ->check(NotEmpty());
    command.add_option("--seed", options->Seed, "The same seed gives the same ghosts")
        ->type_name("N")
        ->check(SeedCheck())
        ->capture_default_str();
    command.callback([options] { RecordGhosts(*options); });
}

}  // namespace Brimvale::Tool
