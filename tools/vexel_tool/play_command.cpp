/*
 * Adds the `play` subcommand, which runs the game under a script. The callback reads the script
 * and settles the data folder and the display, then builds a `Playthrough`, which owns both the
 * script player and the host. The player is in charge: its first callback steps the application,
 * and the commands added here act on whichever host is there at the time. That is why `restart`
 * can replace the host in the middle of a script.
 */
#include <iostream>

#include "app/backend_options.h"
#include "app/game_host.h"
#include "app/headless/autopilot.h"
#include "app/window_size_option.h"
#include "core/game.h"
#include "engine/automation/script_player.h"
#include "engine/base/files.h"
#include "menus/flow/main_menu_state.h"
#include "race/battle_state.h"
#include "sdk/backend/backend_connection.h"
#include "services/online_services.h"
#include "vexel_tool/commands.h"

namespace Brimvale::Tool {
namespace {

using Engine::ScriptArguments;
using Engine::ScriptPlayer;

constexpr double kStateTimeoutSeconds = 300;  ///< Long enough for any race.
constexpr double kMsPerSecond = 1000;
/// Far more than any journey takes, and little to hold.
constexpr std::size_t kMostScriptBytes = 1 << 20;

struct Options {
    std::filesystem::path Script;
    GameHostOptions Host;
    bool NoRender = false;
};

/// Also knows the main menu's screens and the race's result step.
bool IsInState(const Game& game, const std::string& name) {
    const auto& menu = *game.GetAvailableState<MainMenuState>();
    const auto& race = *game.GetAvailableState<BattleState>();
    // The result step is no state with a name of its own, but the race state once its battle has
    // finished.
    if (name == "BattleResultState") return game.GameState.CurrentState() == &race && race.BattleFinished();
    return game.GameState.CurrentStateName() == name || menu.Screens().CurrentStateName() == name;
}

// Callers name `Value` themselves, as it cannot be deduced from a braced list. The word must match
// a key exactly.
template <class Value>
Value Choose(const std::string& word, const std::map<std::string, Value>& choices) {
    const auto choice = choices.find(word);
    if (choice == choices.end()) throw std::runtime_error("\"" + word + "\" is not one of the command's choices");
    return choice->second;
}

/// The real game under a script, with the commands that need to know the game.
class Playthrough {
public:
    // The callbacks look up `host` through `this` when they run. They can thus be made while it is
    // still empty, and they go on working after a restart, but the object must not be moved or
    // copied.
    Playthrough(const Options& options, std::string script)
        : options(options),
          script(std::move(script)),
          player({[this] { host->App().Step(); }, [this](const std::string& file) { SaveScreenshot(file); }},
                 std::cout) {
        host.emplace(options.Host);
        AddCommands();
    }

    void Play() { player.Play(script, options.Script.string()); }

private:
    void AddCommands() {
        // The second argument is optional and replaces the limit of 300 seconds.
        player.AddCommand("wait-state", [this](const ScriptArguments& args) {
            player.WaitUntil([&] { return IsInState(host->GetGame(), args.Text(0)); },
                             args.NumberOr(1, kStateTimeoutSeconds), "that state");
        });
        // Either word first drops the present autopilot: "off" leaves it at that, and "on" given
        // twice ends with one fresh autopilot.
        player.AddCommand("autopilot", [this](const ScriptArguments& args) {
            autopilot.reset();
            if (Choose<bool>(args.Text(0), {{"on", true}, {"off", false}})) {
                autopilot.emplace(*host->GetGame().GetAvailableState<BattleState>());
            }
        });
        // The frame afterwards lets the game meet the new time before the script's next command.
        player.AddCommand("skip-clock", [this](const ScriptArguments& args) {
            host->App().SimulatedClock().Advance(args.Duration(0));
            player.RunFrames(1);
        });
        // The calendar jumps, as when a player sets the date, while the time that passes runs on.
        player.AddCommand("step-clock", [this](const ScriptArguments& args) {
            Engine::VirtualClock& clock = host->App().SimulatedClock();
            // The argument is in seconds and may have a fraction: 1.5 moves the calendar by 1500
            // ms.
            clock.SetUtcMs(clock.UtcMs() + std::llround(args.Number(0) * kMsPerSecond));
            player.RunFrames(1);
        });
        player.AddCommand("fail-next", [](const ScriptArguments& args) {
            using enum Sdk::InjectedFailure;
            const auto failure = Choose<Sdk::InjectedFailure>(args.Text(1), {{"refuse", Refuse},
                                                                             {"lose-request", LoseRequest},
                                                                             {"lose-answer", LoseAnswer},
                                                                             {"disk-full", DiskFull}});
            // The connection is looked up when the command runs, not when it is added, so nothing
            // is kept from before a restart.
            OnlineServices::Current().Connection().FailNext(args.Text(0), failure);
        });
        player.AddCommand("restart", [this](const ScriptArguments&) { Restart(); });
    }

    /// The calendar goes on from where it was, as it would for a player.
    void Restart() {
        // Read before the host is destroyed, since the clock is reached through its application.
        const int64_t now = host->App().SimulatedClock().UtcMs();
        // The autopilot was built on the old game's battle state, so it goes before that game
        // does.
        autopilot.reset();
        host.reset();
        // Each restart counts the seed up by one, so the third game of a script runs on the first
        // seed plus two. The data folder in the same options stays, which lets the new game find
        // the player's data.
        ++options.Host.Seed;
        host.emplace(options.Host);
        host->App().SimulatedClock().SetUtcMs(now);
    }

    void SaveScreenshot(const std::string& file) {
        // Without rendering a screenshot command does nothing, so the same script plays either
        // way.
        if (!options.NoRender) host->App().Screenshot().SavePng(file);
    }

    Options options;
    std::string script;
    ScriptPlayer player;  ///< First, so that it hears of errors during start-up.
    std::optional<GameHost> host;
    // Last, so that it is destroyed before the host whose battle state it was given.
    std::optional<Autopilot> autopilot;
};

}  // namespace

void AddPlayCommand(CLI::App& tool) {
    // Shared with the callback, because parsing fills the options after this function has
    // returned.
    const auto options = std::make_shared<Options>();
    CLI::App& play = *tool.add_subcommand("play", "Play the real game from a script, on a virtual clock");
    play.add_option("script", options->Script, "One command a line; see docs/testing.md")
        ->type_name("SCRIPT")
        ->required();
    play.add_option("--data-dir", options->Host.DataFolder,
                    "The player's data (default: a new player, forgotten afterwards)")
        ->type_name("DIR")
        ->check(NotEmpty());
    AddWindowSizeOption(play, options->Host.Application);
    play.add_flag("--no-render", options->NoRender, "Draw nothing, and skip the script's screenshots");
    AddBackendOptions(play, options->Host);
    play.callback([options] {
        // Before the game starts, which a wrong file should not cost.
        std::string script = Engine::ReadFile(options->Script, kMostScriptBytes);
        // Declared outside the `if` and before the playthrough, so that the folder outlives the
        // game that uses it.
        std::optional<Engine::TempFolder> scratch;
        if (options->Host.DataFolder.empty()) options->Host.DataFolder = scratch.emplace().Path();
        if (!options->NoRender) options->Host.Application.Display = Engine::DisplayMode::Offscreen;
        Playthrough(*options, std::move(script)).Play();
    });
}

}  // namespace Brimvale::Tool
