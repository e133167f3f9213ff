/*
 * Adds the `race` subcommand, which runs one race and prints its report as JSON, and defines
 * `SeedCheck` for options that take a seed. Parsing fills a shared `Options`, of which `Race` gets
 * a copy. `Race` reads the ghost, starts a host, lets `RunRace` do the driving and writes the
 * record if a file was named. The `Describe` overloads then turn the report into JSON, with a
 * score that depends on the type of track.
 */
#include <fmt/format.h>

#include <charconv>
#include <iostream>
#include <limits>

#include "app/game_host.h"
#include "app/headless/headless_race.h"
#include "core/game.h"
#include "core/game_time.h"
#include "engine/base/files.h"
#include "engine/base/json.h"
#include "race/ai/aidb.h"
#include "race/battle_state.h"
#include "race/ghost/format/packed_record.h"
#include "vexel_tool/commands.h"

namespace Brimvale::Tool {
namespace {

using Engine::Json;

// The keys are also the words that `--driver` accepts, so the lookup in `Race` finds each word
// that passed the check. "idle" maps to no style at all.
const std::map<std::string, std::optional<Autopilot::Style>> kDrivers = {
    {"computer", Autopilot::Style::Computer}, {"throttle", Autopilot::Style::Throttle}, {"idle", std::nullopt}};

// An empty string in `GhostFile`, `RecordFile` or the request's `CarID` means that the option was
// not given. `Seed` stays text until `Race` converts it, after `SeedCheck` has seen it as typed.
struct Options {
    RaceRequest Request;
    std::string Driver = "computer";
    std::string Seed = "1";
    bool NoHints = false;
    std::string GhostFile;
    std::string RecordFile;
    int FramesPerSecond = kFramesPerSec;
};

/// Below this a frame would need more ticks than the game runs in one, and the race would fall behind its frames.
constexpr int kFewestFramesPerSec = kFramesPerSec / Game::kMaxFixedSubStepsPerUpdate;
constexpr int kMostFramesPerSec = 240;

/// What the track is judged by: milliseconds, metres or tokens.
Json ScoreOf(const BattleResult& result) {
    switch (result.TrackType) {
        case TrackType::Jump: return result.AirRoadDistance;
        case TrackType::Distance: return result.RoadDistance;
        case TrackType::Collect: return result.CollectibleCounts.at(BattleCollectibleName::Token);
        default: return result.TimeMS;
    }
}

Json Describe(const RacerReport& racer) {
    return {{"name", racer.Name},           {"car", racer.Car},
            {"ghost", racer.Ghost},         {"placement", racer.Placement},
            {"time_ms", racer.TimeMS},      {"resets", racer.Resets},
            {"drifts", racer.Drifts},       {"stunt_points", racer.StuntPoints},
            {"items_used", racer.ItemsUsed}};
}

Json Describe(const RaceReport& report) {
    Json racers = Json::array();
    for (const RacerReport& racer : report.Racers) racers.push_back(Describe(racer));
    // The hash is written as text of sixteen hexadecimal digits, padded with zeros: 255 becomes
    // "00000000000000ff". As a number it could lose its last digits in a reader that keeps numbers
    // as doubles.
    return {{"finished", report.Finished},
            {"ticks", report.Ticks},
            {"setup_seconds", report.SetupSeconds},
            {"tick_seconds", report.TickSeconds},
            {"state_hash", fmt::format("{:016x}", report.StateHash)},
            {"score", ScoreOf(report.Result)},
            {"errors_logged", report.ErrorsLogged},
            {"racers", racers}};
}

/// Reads no more than a race could have recorded, so that a wrong file, even an endless one, costs little.
std::vector<std::uint8_t> ReadGhost(const std::string& file) {
    // The racing ticks are fewer: the countdown is not recorded.
    constexpr std::size_t kLargest =
        PackedRecord::MostBytesFor((kMostRaceSeconds + BattleState::StartingCountdown) * kFramesPerSec);
    // The one byte more tells a file of exactly the largest size, which is accepted, from a longer
    // one, which is refused without reading the rest.
    const std::string bytes = Engine::ReadFileHead(file, kLargest + 1);
    if (bytes.size() > kLargest) {
        throw std::runtime_error(
            fmt::format("The ghost file {} is larger than any race could record, which is {} bytes.", file, kLargest));
    }
    return {bytes.begin(), bytes.end()};
}

// Takes a copy, since the ghost's bytes are put into the request. They are read before the host
// starts, so a wrong file fails early.
void Race(Options options) {
    if (!options.GhostFile.empty()) options.Request.Ghost = ReadGhost(options.GhostFile);
    // The player owns the car, so that the backend starts a race in it, and keeps its ghost.
    std::vector<std::string> cars;
    // Without a car the list stays empty, and the request keeps its empty ID.
    if (!options.Request.CarID.empty()) cars.push_back(options.Request.CarID);
    GameHost host({.Seed = std::stoull(options.Seed), .FramesPerSecond = options.FramesPerSecond, .StarterCars = cars});
    // Has to come before `RunRace`, so that the race is driven without the tables.
    if (options.NoHints) AIDB::Instance().Clear();
    const RaceReport report = RunRace(host, options.Request, kDrivers.at(options.Driver));
    if (!options.RecordFile.empty()) {
        Engine::WriteFileAtomically(options.RecordFile, std::string(report.Record.begin(), report.Record.end()));
    }
    std::cout << Engine::ToText(Describe(report), 2) << '\n';
}

}  // namespace

// As CLI11 expects of a validator, an empty string accepts the value and other text is the error
// message.
CLI::Validator SeedCheck() {
    // The whole range of the seed, and nothing that wraps into it.
    const auto check = [](const std::string& text) {
        std::uint64_t seed = 0;
        // Unlike `std::stoull`, which turns "-1" into the largest seed, `std::from_chars` takes no
        // sign for an unsigned number and skips no spaces.
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
        // Both tests are needed: "12x" parses without an error but stops before the "x", while
        // 18446744073709551616 is read to its end but is out of range.
        if (error == std::errc() && end == text.data() + text.size()) return std::string();
        return fmt::format("The seed must be a whole number from 0 to {}.", std::numeric_limits<std::uint64_t>::max());
    };
    return {check, "N"};
}

void AddRaceCommand(CLI::App& tool) {
    const auto options = std::make_shared<Options>();
    CLI::App& race = *tool.add_subcommand("race", "Run one race at full speed, without a window, and print it as JSON");
    race.add_option("--track", options->Request.TrackID, "A track from `list`")->type_name("ID")->required();
    // An empty ID is refused, because `Race` would take it for an option that was not given. The
    // same goes for the two files below.
    race.add_option("--car", options->Request.CarID, "The local racer's car (default: the starter car)")
        ->type_name("ID")
        ->check(NotEmpty());
    // For a map, `IsMember` compares the word with the keys.
    race.add_option("--driver", options->Driver, "Who drives it")
        ->check(CLI::IsMember(kDrivers))
        ->capture_default_str();
    race.add_option("--seed", options->Seed, "The same seed gives the same race")
        ->type_name("N")
        ->check(SeedCheck())
        ->capture_default_str();
    race.add_flag("--no-hints", options->NoHints, "Race without the learned hint tables");
    race.add_option("--ghost", options->GhostFile, "Race against this ghost record")
        ->type_name("FILE")
        ->check(NotEmpty());
    race.add_option("--record", options->RecordFile, "Write the local racer's ghost record here")
        ->type_name("FILE")
        ->check(NotEmpty());
    race.add_option("--fps", options->FramesPerSecond,
                    "Frames a second of the race's view; the race is the same at any")
        ->type_name("N")
        ->check(CLI::Range(kFewestFramesPerSec, kMostFramesPerSec))
        ->capture_default_str();
    race.callback([options] { Race(*options); });
}

}  // namespace Brimvale::Tool
