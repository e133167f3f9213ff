/*
 * Turns the command line into options for a windowed game with sound, builds the host from them
 * and runs its application until that returns. An exception from any of these steps ends as one
 * line on the error stream and a failing exit code.
 */
#include <CLI/CLI.hpp>
#include <cstdlib>
#include <iostream>
#include <random>

#include "app/backend_options.h"
#include "app/game_host.h"
#include "app/option_checks.h"
#include "app/window_size_option.h"
#include "engine/base/version.h"

int main(int argc, char** argv) try {
    // A fresh seed for each start, where the default of 1 would repeat the same run.
    Brimvale::GameHostOptions options{.Application = {.Display = Engine::DisplayMode::Window,
                                                      .Title = "Vexel",
                                                      .Audio = Engine::AudioOutput::Speakers},
                                      .Seed = std::random_device()()};

    CLI::App cli("Vexel, a drift-racing game.", "vexel");
    cli.set_version_flag("--version", "vexel " + Engine::ApplicationVersion());
    cli.add_option("--data-dir", options.DataFolder,
                   "Where progress and settings are kept (default: $XDG_DATA_HOME/vexel)")
        ->type_name("DIR")
        ->check(Brimvale::NotEmpty());
    Brimvale::AddWindowSizeOption(cli, options.Application);
    cli.add_flag("--fullscreen", options.Application.Fullscreen, "Fill the screen");
    Brimvale::AddBackendOptions(cli, options);
    // Returns from main by itself on a bad option, and on --help or --version.
    CLI11_PARSE(cli, argc, argv);
    // Asked for only when needed, since it throws without a home folder, which --data-dir makes
    // unnecessary.
    if (options.DataFolder.empty()) options.DataFolder = Brimvale::DefaultDataFolder();

    Brimvale::GameHost host(options);
    if (!host.RememberedServer().empty()) {
        std::cerr << "vexel: Playing on " << host.RememberedServer()
                  << ", the server that this data folder was last used with. Start with --offline to play offline.\n";
    }
    host.App().Run();
    return EXIT_SUCCESS;
} catch (const std::exception& failure) {
    std::cerr << "vexel: " << failure.what() << '\n';
    return EXIT_FAILURE;
}
