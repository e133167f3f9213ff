/*
 * Measures what the backend costs inside one process, with no network between. The account,
 * leaderboard and race result benchmarks share one CrowdedBackend, so its player, session and
 * database carry over from one to the next. The others load the shipped configuration or make up a
 * crowd, open a Storage in a temporary folder of their own, and call single server functions
 * directly. Those time each call themselves and report percentiles as counters, because the
 * library's own figure is a mean over whole iterations. Targets are only labels beside the
 * results; nothing here compares a figure with them.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "server/backend.h"
#include "server/name_skeleton.h"
#include "server/rules/ghost_paths.h"
#include "server/rules/ghosts.h"
#include "server/rules/result_checks.h"
#include "support/temp_folder.h"

namespace {

using Engine::Json;

constexpr int kPlayers = 100'000;
constexpr const char* kTarget = "target: 10 ms of CPU";

/// The shipped backend with a crowded leaderboard, and one player in the thick of it.
class CrowdedBackend {
public:
    // Built on first use and kept until the process ends. The callers fetch it before their timed
    // loops, so loading the configuration and filling the database are paid once and stay out of
    // the figures, even when the library runs a benchmark function several times.
    static CrowdedBackend& Shared() {
        static CrowdedBackend instance;
        return instance;
    }

    // Turns the request into text and the answer back into JSON, so a timed call includes both
    // conversions. An answer with an error throws, which keeps a quickly refused request from
    // passing for a fast one. The very first call, AUTHENTICATE, goes out with the session still
    // empty.
    Json Ask(const char* request, const Json& data = Json::object()) {
        Json answer = Engine::ParseJson(
            backend.Answer(Engine::ToText({{"request", request}, {"session", session}, {"data", data}})));
        if (answer.contains("error")) throw std::runtime_error(Engine::ToText(answer));
        return answer;
    }

    /// And lets the race run its time, by which the backend judges its result.
    void StartRace() {
        Ask("STARTBATTLE", {{"ShortCode", kTrack}, {"VehicleShortCode", "CAR_RAZORBACK"}, {"RECORDERVERSION", 11}});
        // The clock is virtual, so nothing waits. The 80 seconds cover the 70,000 ms that
        // FinishRace reports and leave 10 for the countdown; a longer TIMEMS needs a longer
        // kRaceSeconds.
        clock.Advance(kRaceSeconds);
    }
    void FinishRace() {
        Ask("BATTLERESULT", {{"ShortCode", kTrack},
                             {"PLACEMENT", 3},
                             {"STUNTPOINTS", 900},
                             {"TIMEMS", 70000},
                             {"ROAD_DISTANCE", 0},
                             {"AIR_DISTANCE", 0},
                             {"TOKEN_COUNT", 0},
                             {"COMPLETED_RACE", 1}});
    }

private:
    static constexpr const char* kTrack = "TRACK_FREEWAYFEVER";
    static constexpr double kRaceSeconds = 80;  ///< With the countdown.

    // Signing in comes first, since the race requests carry the session it returns. The one
    // finished race gives the player a result before the first read is timed.
    CrowdedBackend() {
        session = Ask("AUTHENTICATE", {{"deviceId", "a-device-for-benchmarks"}})["session"];
        StartRace();
        FinishRace();
    }

    /// Most players have raced little, which is the hard case for a rank: many share the player's band of scores.
    static Server::Configuration Crowded() {
        auto config = Server::Configuration::Load(Server::Configuration::DefaultFolder());
        // A fixed seed, so that every run meets the same crowd and its figures can be compared.
        Engine::Random random(1);
        config.Rivals.resize(kPlayers);
        // Scores are spread evenly by magnitude: a draw of 0 gives 1, a draw of 0.5 gives 223, and
        // only draws near 1 come close to 50,000. Half of the crowd thus lies below about 224.
        // Shipped rivals are overwritten too.
        for (Server::Rival& rival : config.Rivals)
            rival = {.Name = "Rival", .Score = static_cast<int64_t>(std::pow(50000, random.NextDouble()))};
        return config;
    }

    // The order of these members matters. The backend is built from the folder and the clock, so
    // both must exist before it, and it is destroyed ahead of them, while its database's folder is
    // still there.
    Testing::TempFolder folder;
    Engine::VirtualClock clock;
    Server::Backend backend{Crowded(), folder / "backend.db", clock, Engine::Random(1)};
    std::string session;
};

void BackendRead(benchmark::State& state, const char* request) {
    CrowdedBackend& backend = CrowdedBackend::Shared();
    for ([[maybe_unused]] auto iteration : state) backend.Ask(request);
    state.SetLabel(kTarget);
}
BENCHMARK_CAPTURE(BackendRead, Account, "ACCOUNTDETAILS")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BackendRead, Leaderboard, "GET_GLOBAL_PLAYER_SCORE_LEADERBOARD_DATA")->Unit(benchmark::kMillisecond);

// Few iterations, since every one lifts the player out of the crowd.
void BackendRaceResult(benchmark::State& state) {
    CrowdedBackend& backend = CrowdedBackend::Shared();
    for ([[maybe_unused]] auto iteration : state) {
        // Starting the race writes to the same backend but is not what is measured, so only the
        // result's handling is on the clock.
        state.PauseTiming();
        backend.StartRace();
        state.ResumeTiming();
        backend.FinishRace();
    }
    state.SetLabel(kTarget);
}
BENCHMARK(BackendRaceResult)->Iterations(6)->Unit(benchmark::kMillisecond);

// Each iteration judges one honest-looking result on every shipped track; the figure is over every single check.
void ServerResultChecks(benchmark::State& state) {
    const auto config = Server::Configuration::Load(Server::Configuration::DefaultFolder());
    const Testing::TempFolder folder;
    Server::Storage db(folder / "backend.db", {});
    Engine::Random random(1);
    const std::string storeKey;
    const Server::BackendOptions options;
    const Json data = Json::object();
    constexpr int64_t kStartedMs = 1'000'000;
    constexpr int64_t kRaceMs = 95'000;  ///< With the countdown.
    // Built by hand instead of going through Backend::Answer, so that the check is timed alone.
    // NowMs comes to 1,095,000, which is 95 seconds after the start and leaves room for the 80
    // that the outcome claims.
    const Server::Call call{.Config = config,
                            .Options = options,
                            .Db = db,
                            .Random = random,
                            .StoreKey = storeKey,
                            .NowMs = kStartedMs + kRaceMs,
                            .Data = Server::ObjectReader(data, "")};
    std::vector<double> microseconds;
    for ([[maybe_unused]] auto iteration : state) {
        for (const Server::TrackRules& track : config.Tracks) {
            const std::string road = track.SubTracks.empty() ? track.ShortCode : track.SubTracks.front();
            const Server::Race started{.Track = track.ShortCode, .Road = road, .StartedMs = kStartedMs};
            const bool race = track.Type == Server::TrackType::Normal;
            // A track with sub-tracks is judged on the first of them, which must be listed in
            // Tracks itself: its lap length, not the parent's, limits the distance below.
            const Server::TrackRules& raced = *Server::Find(config.Tracks, road);
            // The road distance is capped at one lap: a LapLength of 1,200 gives 1,200,000, one of
            // 4,000 stays at 1,500,000. Half of the tokens are claimed, rounded down, so 7 become
            // 3. Tracks that are not of the Normal type send a time of 0.
            const Server::RaceOutcome outcome{.Track = track.ShortCode,
                                              .TimeMs = race ? 80'000 : 0,
                                              .AirDistance = 60'000,
                                              .RoadDistance = std::min<int64_t>(1'500'000, raced.LapLength * 1000),
                                              .Tokens = std::ssize(track.TokenDistances) / 2,
                                              .StuntPoints = 2'000};
            const auto start = std::chrono::steady_clock::now();
            Server::CheckResultIsPossible(call, track, started, outcome, race ? 0 : -1);
            // The duration is worked out before the vector grows, so a reallocation never falls
            // into a sample.
            microseconds.push_back(
                std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
        }
    }
    std::ranges::sort(microseconds);
    // The index is rounded down: of 250 sorted samples it takes number 247, counted from 0. The
    // sort above is what makes this a percentile, and at least one sample is needed.
    state.counters["p99_us"] = microseconds[std::min(microseconds.size() - 1, microseconds.size() * 99 / 100)];
    state.counters["max_us"] = microseconds.back();
    state.SetLabel("target: p99 under 1000 us");
}
BENCHMARK(ServerResultChecks)->Unit(benchmark::kMicrosecond);

/// Judges each shipped ghost, as a player's is judged when it is stored: its record read, then its path along the road.
void BackendGhostCheck(benchmark::State& state) {
    const auto config = Server::Configuration::Load(Server::Configuration::DefaultFolder());
    const double fastest = config.TopSpeedMetresPerSecond * Server::BackendOptions{}.SpeedHeadroom;
    std::vector<double> readAndJudged;
    std::vector<double> judged;
    int refused = 0;
    for ([[maybe_unused]] auto iteration : state) {
        for (const auto& [road, ghosts] : config.SeedGhosts) {
            const Server::TrackRules& rules = *Server::Find(config.Tracks, road);
            for (const Server::Ghost& ghost : ghosts) {
                const auto start = std::chrono::steady_clock::now();
                const auto record = Server::Ghost::Read(ghost.Recording);
                const auto read = std::chrono::steady_clock::now();
                // A recording that cannot be read counts as refused, and the short circuit then
                // keeps the empty record from being dereferenced. The count adds up over all
                // iterations, so one refused ghost shows once for each.
                refused += !record ||
                           Server::ImpossibleGhostPath(
                               *record, {.Road = rules, .Players = rules.Players, .FastestMetresPerSecond = fastest});
                const auto end = std::chrono::steady_clock::now();
                // Three time stamps give two figures: reading and judging together, which the
                // target is about, and judging alone, which shows how much of it the path takes.
                readAndJudged.push_back(std::chrono::duration<double, std::milli>(end - start).count());
                judged.push_back(std::chrono::duration<double, std::milli>(end - read).count());
            }
        }
    }
    const auto p99 = [](std::vector<double>& times) {
        std::ranges::sort(times);
        return times[std::min(times.size() - 1, static_cast<size_t>(0.99 * static_cast<double>(times.size())))];
    };
    state.counters["p99_ms"] = p99(readAndJudged);
    state.counters["path_p99_ms"] = p99(judged);
    state.counters["refused"] = refused;
    state.SetLabel("target: p99 under 1 ms a ghost, none refused");
}
BENCHMARK(BackendGhostCheck)->Unit(benchmark::kMillisecond);

// Sorts the caller's samples in place, so their order in time is lost afterwards. For 250 samples
// the index is 247.5, cut to 247. The vector must not be empty.
double P99(std::vector<double>& times) {
    std::ranges::sort(times);
    return times[std::min(times.size() - 1, static_cast<size_t>(0.99 * static_cast<double>(times.size())))];
}

/// Whether a new name could pass for one of a crowd's, as a sign-in with a name asks: its skeleton, then the index.
void BackendNameCheck(benchmark::State& state) {
    const Testing::TempFolder folder;
    std::vector<Server::Rival> crowd(kPlayers);
    for (size_t at = 0; at < crowd.size(); ++at) crowd[at].Name = "Rival" + std::to_string(at);
    Server::Storage db(folder / "backend.db", crowd);
    Server::Player newcomer;
    newcomer.Id = -1;
    std::vector<double> microseconds;
    int taken = 0;
    int64_t number = 0;
    for ([[maybe_unused]] auto iteration : state) {
        // Every other name is a look-alike of a rival's, with a Cyrillic "а".
        ++number;
        // The remainder keeps the number within the crowd's 0 to 99,999, so the name always has a
        // counterpart there: the first is Rival7919, the second a look-alike of Rival15838. As
        // 7919 shares no factor with 100,000, no number repeats within the 2,000 iterations.
        const std::string name = (number % 2 ? "Rival" : "Riv\u0430l") + std::to_string(number * 7919 % kPlayers);
        const auto start = std::chrono::steady_clock::now();
        // The skeleton is computed inside the timed span, the name itself before it. Each name
        // found taken adds one, so a full run should count 2,000.
        taken += db.IsNameLookAlikeTaken(newcomer, Server::NameSkeleton(name));
        microseconds.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    state.counters["p99_us"] = P99(microseconds);
    state.counters["taken"] = taken;
    state.SetLabel("target: p99 under 1000 us, every name taken");
}
BENCHMARK(BackendNameCheck)->Iterations(2000)->Unit(benchmark::kMicrosecond);

/// The ghosts that a race meets on a road that two hundred players have raced.
void BackendGhostDraw(benchmark::State& state) {
    constexpr int kGhosts = 200;
    const auto config = Server::Configuration::Load(Server::Configuration::DefaultFolder());
    const std::string road = config.SeedGhosts.begin()->first;
    const Server::Ghost& seed = config.SeedGhosts.begin()->second.front();
    const Testing::TempFolder folder;
    Server::Storage db(folder / "backend.db", {});
    // Runs to kGhosts inclusive, which makes 201 players: the one who asks and 200 others. Their
    // times lie 100 ms apart, from the seed's own to 20 seconds above it.
    for (int at = 0; at <= kGhosts; ++at) {
        Server::Player player;
        player.Name = "Racer" + std::to_string(at);
        // The player is stored before the ghost, which is filed under that player.
        db.Insert(player, "a-device-for-benchmarks-" + std::to_string(at));
        Server::Ghost ghost = seed;
        ghost.TimeMs += at * 100;
        db.ReplaceGhost(player, road, ghost);
    }
    Engine::Random random(1);
    const std::string storeKey;
    const Server::BackendOptions options;
    const Json data = Json::object();
    // Number 100 is the middle one, 10 seconds above the seed, with a hundred ghosts faster and a
    // hundred slower.
    Server::Player player = *db.FindByDevice("a-device-for-benchmarks-100");
    Server::Call call{.Config = config,
                      .Options = options,
                      .Db = db,
                      .Random = random,
                      .StoreKey = storeKey,
                      .NowMs = 0,
                      .Data = Server::ObjectReader(data, ""),
                      .Player = player};
    std::vector<double> microseconds;
    for ([[maybe_unused]] auto iteration : state) {
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(Server::OpponentGhosts(call, road));
        microseconds.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    state.counters["p99_us"] = P99(microseconds);
    state.SetLabel("target: p99 under 1000 us");
}
BENCHMARK(BackendGhostDraw)->Iterations(500)->Unit(benchmark::kMicrosecond);

}  // namespace
