/*
 * Loads a real server process over loopback, once over HTTP and once over HTTPS, as the
 * benchmark's argument selects. One benchmark holds hundreds of idle or trickling connections open
 * and times a newcomer's sign-in; the other lets fifty threads play through whole rounds and
 * gathers the latency of each request. Both start their server before the loop and keep it, with
 * its database, for all iterations of a run.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <csignal>
#include <thread>

#include "support/loopback_client.h"
#include "support/server_process.h"
#include "support/temp_folder.h"

namespace {

using Clock = std::chrono::steady_clock;
using Testing::LoopbackClient;

constexpr int kSilent = 300;
constexpr int kTrickling = 60;
constexpr int kSiegeAddresses = 30;  ///< So that no one address holds more than a dozen of them.
// Far above the target, so that a slow sign-in is still measured rather than cut off.
constexpr auto kSignInPatience = std::chrono::seconds(120);
constexpr int kPlayers = 50;
constexpr int kRounds = 4;
constexpr const char* kTrack = "TRACK_FREEWAYFEVER";

/// The real server on a new database, over HTTP or with a fresh self-signed certificate over HTTPS.
struct Served {
    // The certificate must be written before the server starts, as its arguments name the files.
    // That is why the process is an optional, filled in last.
    explicit Served(bool secure) {
        std::vector<std::string> extra;
        if (secure) {
            Testing::MakeCertificate(folder.Path());
            extra = {"--cert", folder / "cert.pem", "--key", folder / "key.pem"};
        }
        process.emplace((folder / "backend.db").string(), extra);
    }
    // Stops the server before the members go, so it has been told to end while its database folder
    // still exists.
    ~Served() { process->Stop(SIGTERM); }

    Testing::TempFolder folder;
    std::optional<Testing::ServerProcess> process;
};

double Seconds(Clock::duration duration) {
    return std::chrono::duration<double>(duration).count();
}

// Each iteration lays a new siege, lets it settle, and times one new player's sign-in from an address of its own.
void ServerSignInUnderSiege(benchmark::State& state) {
    const Served served(state.range(0) != 0);
    int player = 0;
    double slowest = 0;
    int failed = 0;
    // Starts at the full 360 and only falls, so the counter shows the fewest connections still
    // open after any sign-in. A low figure means that the newcomer met a weaker siege than
    // intended.
    int held = kSilent + kTrickling;
    for ([[maybe_unused]] auto iteration : state) {
        const Testing::Siege siege(served.process->Url, kSilent, kTrickling, kSiegeAddresses);
        std::this_thread::sleep_for(std::chrono::seconds(3));
        const LoopbackClient newcomer(served.process->Url, "127.0.2." + std::to_string(++player));
        const auto start = Clock::now();
        try {
            newcomer.SignIn("a-newcomer-under-siege-" + std::to_string(player), kSignInPatience);
        } catch (const std::runtime_error&) {
            // The time up to the failure is still recorded below, so read the times together with
            // this count.
            ++failed;
        }
        const double seconds = Seconds(Clock::now() - start);
        held = std::min(held, siege.Open());
        slowest = std::max(slowest, seconds);
        // With UseManualTime this is the only time that counts; laying the siege and the three
        // seconds of settling are left out.
        state.SetIterationTime(seconds);
    }
    state.counters["slowest_s"] = slowest;
    state.counters["failed"] = failed;
    state.counters["fewest_held"] = held;
    state.SetLabel("target: under 2 s");
}
BENCHMARK(ServerSignInUnderSiege)
    ->ArgName("https")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

/// One player's rounds of sign-in, race start and result, each request timed.
std::vector<double> RaceRounds(const std::string& url, int number, int& errors) {
    const LoopbackClient game(url, "127.0.0." + std::to_string(10 + number));
    std::vector<double> latencies;
    const auto timed = [&](auto&& ask) {
        const auto start = Clock::now();
        Engine::Json answer = ask();
        latencies.push_back(Seconds(Clock::now() - start) * 1000);
        if (answer.contains("error")) ++errors;
        return answer;
    };
    for (int round = 0; round < kRounds; ++round) {
        const Engine::Json signedIn = timed([&] {
            return game.Ask("AUTHENTICATE", {}, {{"deviceId", "a-racing-player-number-" + std::to_string(number)}});
        });
        // A refused sign-in leaves the session empty, and the round goes on: its other requests
        // are still sent, timed and checked for errors.
        const std::string session = signedIn.value("session", "");
        timed([&] {
            return game.Ask("STARTBATTLE", session,
                            {{"ShortCode", kTrack}, {"VehicleShortCode", "CAR_RAZORBACK"}, {"RECORDERVERSION", 11}});
        });
        timed([&] {
            return game.Ask("BATTLERESULT", session,
                            {{"ShortCode", kTrack},
                             {"PLACEMENT", 0},
                             {"STUNTPOINTS", 0},
                             {"TIMEMS", 0},
                             {"ROAD_DISTANCE", 0},
                             {"AIR_DISTANCE", 0},
                             {"TOKEN_COUNT", 0},
                             {"COMPLETED_RACE", 0}});
        });
    }
    return latencies;
}

// Fifty players at distinct addresses race at once; the figure is over every request of theirs.
void ServerFiftyPlayersRacing(benchmark::State& state) {
    const Served served(state.range(0) != 0);
    std::vector<double> all;
    int errors = 0;
    for ([[maybe_unused]] auto iteration : state) {
        // Sized before any thread starts. Each thread writes only to its own element, so no lock
        // is needed and nothing moves while they run.
        std::vector<std::vector<double>> each(kPlayers);
        std::vector<int> failures(kPlayers);
        {
            // The inner block ends by joining every thread, which must happen before the results
            // are read below.
            std::vector<std::jthread> players;
            for (int number = 0; number < kPlayers; ++number) {
                players.emplace_back(
                    [&, number] { each[number] = RaceRounds(served.process->Url, number, failures[number]); });
            }
        }
        for (int number = 0; number < kPlayers; ++number) {
            all.insert(all.end(), each[number].begin(), each[number].end());
            errors += failures[number];
        }
    }
    std::sort(all.begin(), all.end());
    // Four rounds of three requests by fifty players make 600 samples an iteration and 1,800 in
    // three; the median is then number 900 of the sorted list.
    const auto at = [&](double share) {
        return all[std::min(all.size() - 1, static_cast<size_t>(share * all.size()))];
    };
    state.counters["p50_ms"] = at(0.5);
    state.counters["p99_ms"] = at(0.99);
    state.counters["max_ms"] = all.back();
    state.counters["requests"] = static_cast<double>(all.size());
    state.counters["error_answers"] = errors;
    state.SetLabel("target: p99 no worse than before");
}
BENCHMARK(ServerFiftyPlayersRacing)->ArgName("https")->Arg(0)->Arg(1)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
