/*
 * Registers the subcommands and parses the command line, during which CLI11 runs the chosen one's
 * callback. A `std::exception` that a command throws therefore ends up in the handler of `main`,
 * as a message and a failure code.
 */
#include <cstdlib>
#include <iostream>

#include "engine/base/version.h"
#include "vexel_tool/commands.h"

int main(int argc, char** argv) try {
    CLI::App tool("Tools for the developers and designers of Vexel.", "vexel-tool");
    tool.set_version_flag("--version", "vexel-tool " + Engine::ApplicationVersion());
    // Exactly one: a run that names no subcommand is a parse error.
    tool.require_subcommand(1);
    Brimvale::Tool::AddListCommand(tool);
    Brimvale::Tool::AddCheckAssetsCommand(tool);
    Brimvale::Tool::AddRaceCommand(tool);
    Brimvale::Tool::AddLearnHintsCommand(tool);
    Brimvale::Tool::AddPlayCommand(tool);
    Brimvale::Tool::AddRecordGhostsCommand(tool);
    Brimvale::Tool::AddRenderPicturesCommand(tool);
    CLI11_PARSE(tool, argc, argv);
    return EXIT_SUCCESS;
} catch (const std::exception& failure) {
    std::cerr << "vexel-tool: " << failure.what() << '\n';
    return EXIT_FAILURE;
}
