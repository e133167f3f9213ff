#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <regex>
#include <set>
#include <sstream>
#include <thread>

#include "app/game_host.h"
#include "core/game.h"
#include "engine/automation/monkey.h"
#include "engine/automation/screen_query.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/input/input.h"
#include "menus/flow/main_menu_state.h"
#include "menus/screens/home_screen_state.h"
#include "race/battle_state.h"
#include "sdk/backend/backend_connection.h"
#include "services/online_services.h"
#include "support/soak.h"

namespace Brimvale {
namespace {

using Engine::ScreenQuery::FindTouchPoint;

/// Every request the game sends; the monkey may reach any of them.
const std::vector<std::string> kRequests = {
    "AUTHENTICATE",
    "ACCOUNTDETAILS",
    "DELETEPLAYER",
    "ERRORLOG",
    "LISTTRACKS",
    "STARTBATTLE",
    "BATTLERESULT",
    "BATTLEGHOSTRESULT",
    "RACINGREWARDOFFERACCEPTED",
    "LISTVIRTUALGOODS",
    "BUYVIRTUALGOOD",
    "VALIDATERECEIPT",
    "REWARDCARDTASKCOMPLETED",
    "REWARDCARDCOLLECTREWARD",
    "STARTUNLOCKINGREWARDCHEST",
    "OPENREWARDCHEST",
    "CLEARLASTOPENEDREWARDCHEST",
    "GET_GLOBAL_PLAYER_SCORE_LEADERBOARD_DATA",
};

/// An error that the game logs, and the injected failures that explain it: one of those requests must have been
/// set to fail. None stands for errors that a player's own choice explains.
struct ExpectedError {
    std::regex Pattern;
    std::vector<std::string> CausedBy;
};

/// The errors of the backend's readers: what each logs for a failed answer, and what its future fails with.
struct ReaderFailure {
    std::string Request;
    std::string Logged;
    std::string Fault;  ///< Empty when its future is cancelled, null or false instead.
};

const std::vector<ReaderFailure> kReaderFailures = {
    {"AUTHENTICATE", R"(Error while authenticating device\.)", R"(Error while authenticating device\.)"},
    {"ACCOUNTDETAILS",
     "Error while requesting player account details: ", "Unknown error while requesting player account details: "},
    {"LISTTRACKS", R"(Error while retrieving tracks list\.)", R"(Unknown error while requesting tracks list\.)"},
    {"LISTVIRTUALGOODS", R"(Error while requesting virtual goods list\.)",
     R"(Unknown error while requesting virtual goods list\.)"},
    {"GET_GLOBAL_PLAYER_SCORE_LEADERBOARD_DATA", R"(Global Player Leaderboard request failed\. )", ""},
    {"STARTBATTLE", R"(Battle start failed\. )", ""},
    {"BATTLERESULT", R"(BattleResult response failed\. )", ""},
    {"BATTLEGHOSTRESULT", R"(Error while sending ghost data\.)", ""},
    {"REWARDCARDTASKCOMPLETED", R"(Error while requesting reward card task completion\.)",
     R"(Unknown error while requesting reward card task completion\.)"},
    {"REWARDCARDCOLLECTREWARD", R"(Error while requesting reward card task reward collect\.)",
     R"(Unknown error while requesting reward card task reward collect\.)"},
    {"VALIDATERECEIPT", R"(\{"code":)", "Failed to purchase a product: "},
};

std::vector<ExpectedError> ExpectedErrors() {
    std::vector<ExpectedError> expected;
    const auto expect = [&](const std::string& pattern, std::vector<std::string> causes) {
        expected.push_back({std::regex("^" + pattern), std::move(causes)});
    };
    for (const ReaderFailure& reader : kReaderFailures) {
        expect(reader.Logged, {reader.Request});
        // Some callers fetch in passing and never look at the outcome, so that a fault goes unobserved.
        if (!reader.Fault.empty()) expect("Unhandled exception in tasks: " + reader.Fault, {reader.Request});
    }
    // A menu whose request fails, or whose network dialog the player cancels, goes back to the sign-in and says why;
    // the sign-in then finds the game configured already.
    expect("Back-end error occured: ", kRequests);
    expect("Game is already configured!$", kRequests);
    // The race's wait hears of a failed start, or of an account that could not be fetched after it.
    expect("Failed starting the game: ", {"STARTBATTLE"});
    expect("Failed updating account details: ", {"ACCOUNTDETAILS"});
    // A receipt the backend could not check leaves the purchase unconfirmed.
    expect(R"(Back-end returned an error when processing a purchase\. )", {"VALIDATERECEIPT"});
    expect(R"(Back-end returned a timeout when processing a purchase\.$)", {"VALIDATERECEIPT"});
    // Errors logged in an earlier run are sent at the sign-in; when that fails they are logged again, framed so.
    expect("Error while sending logs to GameSparks!$", {"ERRORLOG"});
    expect("----End previous logs---$", {"ERRORLOG"});
    // The practice store's sheet has a Cancel, and the store reports a cancelled purchase as a failed one.
    expect("OnPurchaseFailed: FAIL\\. Product: '[^']*', PurchaseFailureReason: UserCancelled$", {});
    return expected;
}

/// Kills the process when the game stops reaching new frames, which a test could not report otherwise.
class HangWatch {
public:
    HangWatch(std::chrono::seconds patience, std::string what)
        : watcher([this, patience, what = std::move(what)] {
              std::unique_lock lock(mutex);
              long seen = -1;
              while (!wake.wait_for(lock, patience, [&] { return done; })) {
                  if (frames == seen) {
                      std::fprintf(stderr, "%s: no frame for %lld s after frame %ld, the game hangs.\n", what.c_str(),
                                   static_cast<long long>(patience.count()), seen);
                      std::abort();
                  }
                  seen = frames;
              }
          }) {}
    ~HangWatch() {
        {
            const std::lock_guard lock(mutex);
            done = true;
        }
        wake.notify_one();
        watcher.join();
    }

    void Frame() {
        const std::lock_guard lock(mutex);
        ++frames;
    }

private:
    std::mutex mutex;
    std::condition_variable wake;
    long frames = 0;
    bool done = false;
    std::thread watcher;
};

/// The real game under the monkey, with its clock jumping and its requests failing now and then.
class MonkeyRun {
public:
    explicit MonkeyRun(uint64_t seed)
        : host({.Seed = seed}), random(seed), watch(std::chrono::seconds(120), fmt::format("Seed {}", seed)) {}

    void Play(int steps) {
        Engine::Monkey monkey(random.Next(), [this](int frames) {
            Mischief();
            RunFrames(frames);
        });
        monkey.Play(steps);
    }

    /// The scripted way home: tap whatever leads out of where the player is. False when it takes too long.
    bool GoHome(double seconds) {
        // What leaves a race, a dialog or a result comes before what leaves a screen.
        return Reach([this] { return IsHome(); },
                     []() -> std::vector<std::string> {
                         return {"Accept", "Retry",        "Wait/Quit", "QuitRace", "Continue", "Great!", "No thanks",
                                 "Close",  "ChestOpening", "Back",      "OK",       "Cancel",   "HomeTab"};
                     },
                     seconds);
    }

    /// From the home screen into a race, with energy enough for it. The monkey may have scrolled the list of tracks,
    /// and it may have chosen a car that the player does not own.
    bool GoRacing(double seconds) {
        host.App().SimulatedClock().Advance(4 * 3600);
        bool carLocked = false;
        return Reach([this] { return host.GetGame().GameState.IsInState<BattleState>(); },
                     [&]() -> std::vector<std::string> {
                         if (Engine::ScreenQuery::ShowsText("This car is not yours yet")) {
                             carLocked = true;
                             return {"OK"};
                         }
                         if (std::exchange(carLocked, false)) return {"NextCar"};
                         return {"Retry",
                                 "No thanks",
                                 "Great!",
                                 "Close",
                                 "TRACK_FREEWAYFEVER",
                                 "TRACK_CARROTVALLEY",
                                 "TRACK_SUNFRANCISCO",
                                 "TRACK_JURASSICTRACK",
                                 "Start",
                                 "Let's go"};
                     },
                     seconds);
    }

    std::string Screen() {
        std::ostringstream dump;
        dump << host.GetGame().GameState.CurrentStateName() << " / "
             << host.GetGame().GetAvailableState<MainMenuState>()->Screens().CurrentStateName() << "\n";
        Engine::ScreenQuery::Dump(dump);
        return dump.str();
    }

    std::string Tapped;  ///< On the last scripted way.
    std::set<std::string> Screens;
    int ClockJumps = 0;
    int Failures = 0;

private:
    /// Every half second, taps the first of the targets within reach, until it has arrived.
    bool Reach(const std::function<bool()>& arrived, const std::function<std::vector<std::string>()>& targets,
               double seconds) {
        Tapped.clear();
        for (double waited = 0; waited < seconds; waited += 0.5) {
            if (arrived()) return true;
            for (const std::string& target : targets()) {
                if (const auto point = FindTouchPoint(target)) {
                    Tapped += target + " ";
                    Engine::Input::Current().BeginTouch(1, *point);
                    RunFrames(2);
                    Engine::Input::Current().EndTouch(1);
                    break;
                }
            }
            RunFrames(30);
        }
        return arrived();
    }

    bool IsHome() const {
        const Game& game = host.GetGame();
        return game.GameState.IsInState<MainMenuState>() &&
               game.GetAvailableState<MainMenuState>()->Screens().IsInState<HomeScreenState>();
    }

    /// Before one call in fifty the clock jumps or a request is set to fail.
    void Mischief() {
        const float roll = random.Value();
        if (roll < 0.01f) {
            // From seconds to hours, evenly on a log scale: a chest's timer, a refill of energy, a night away.
            host.App().SimulatedClock().Advance(std::pow(10.0, random.Range(0.0f, 4.5f)));
            ++ClockJumps;
        } else if (roll < 0.02f) {
            using enum Sdk::InjectedFailure;
            const std::string& request = kRequests[random.Range(0, static_cast<int>(kRequests.size()))];
            const Sdk::InjectedFailure failure = std::array{Refuse, LoseRequest, LoseAnswer}[random.Range(0, 3)];
            OnlineServices::Current().Connection().FailNext(request, failure);
            injected.insert(request);
            ++Failures;
        }
    }

    void RunFrames(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            host.App().Step();
            watch.Frame();
        }
        const Game& game = host.GetGame();
        const std::string screen = game.GameState.IsInState<MainMenuState>()
                                       ? game.GetAvailableState<MainMenuState>()->Screens().CurrentStateName()
                                       : game.GameState.CurrentStateName();
        if (!screen.empty()) Screens.insert(screen);
        CheckErrors();
    }

    void CheckErrors() {
        const std::lock_guard lock(errorsMutex);
        for (const std::string& error : std::exchange(errors, {})) {
            if (std::exchange(previousLogsFollow, false)) continue;
            const auto expected = std::ranges::find_if(expectedErrors, [&](const ExpectedError& known) {
                return std::regex_search(error, known.Pattern) &&
                       (known.CausedBy.empty() || std::ranges::any_of(known.CausedBy, [&](const auto& request) {
                            return injected.contains(request);
                        }));
            });
            if (expected == expectedErrors.end()) {
                ADD_FAILURE() << "An error was logged: " << error << "\nOn the screen:\n" << Screen();
            } else {
                previousLogsFollow = error == "Error while sending logs to GameSparks!";
            }
        }
    }

    std::mutex errorsMutex;
    std::vector<std::string> errors;
    const Engine::LogListener errorListener{[this](Engine::LogType type, const std::string& message) {
        if (!Engine::IsFailure(type)) return;
        const std::lock_guard lock(errorsMutex);
        errors.push_back(message);
    }};
    GameHost host;
    Engine::Random random;
    HangWatch watch;
    std::set<std::string> injected;
    const std::vector<ExpectedError> expectedErrors = ExpectedErrors();
    bool previousLogsFollow = false;  ///< The next error is the text of those logs.
};

/// The seeds come in groups, which run side by side.
class MonkeySoak : public testing::TestWithParam<int> {};

TEST_P(MonkeySoak, FindsNoCrashHangDeadEndOrErrorThroughFailuresAndClockJumps) {
    Engine::Log::SetConsoleThreshold(Engine::LogType::Error);
    const int seeds = Testing::Rounds(1, 5);
    const int stepsPerSeed = Testing::Rounds(500, 5000);
    constexpr int kStepsBetweenWaysHome = 250;
    int steps = 0, jumps = 0, failures = 0;
    std::set<std::string> screens;
    for (int seed = GetParam() * seeds + 1; seed <= (GetParam() + 1) * seeds && !HasFailure(); ++seed) {
        SCOPED_TRACE(fmt::format("seed {}", seed));
        MonkeyRun run(static_cast<uint64_t>(seed));
        for (int played = 0; played < stepsPerSeed && !HasFailure(); played += kStepsBetweenWaysHome) {
            run.Play(kStepsBetweenWaysHome);
            steps += kStepsBetweenWaysHome;
            // Time enough for a request lost on the way home to run out, and for the sign-in after it.
            ASSERT_TRUE(run.GoHome(240)) << "No way home after " << played + kStepsBetweenWaysHome << " steps from:\n"
                                         << run.Screen() << "\nTapped on the way: " << run.Tapped;
            // Every other round the monkey plays in a race, which it seldom finds by itself.
            if (played / kStepsBetweenWaysHome % 2 == 0) {
                ASSERT_TRUE(run.GoRacing(240)) << "No way to a race from:\n"
                                               << run.Screen() << "\nTapped on the way: " << run.Tapped;
            }
        }
        jumps += run.ClockJumps;
        failures += run.Failures;
        screens.merge(run.Screens);
    }
    RecordProperty("monkey_steps", std::to_string(steps));
    RecordProperty("clock_jumps", std::to_string(jumps));
    RecordProperty("injected_failures", std::to_string(failures));
    std::string reached;
    for (const std::string& screen : screens) reached += " " + screen;
    std::printf("%d monkey steps, %d clock jumps, %d injected failures; reached%s\n", steps, jumps, failures,
                reached.c_str());
}

INSTANTIATE_TEST_SUITE_P(Soak, MonkeySoak, testing::Range(0, 8));

}  // namespace
}  // namespace Brimvale
