/*
 * Adds the `check-assets` subcommand, whose callback runs CheckAssets on the chosen folder, writes
 * notes to stderr and problems to stdout, and throws if there are problems.
 */
#include <iostream>

#include "engine/base/files.h"
#include "vexel_tool/checks/asset_check.h"
#include "vexel_tool/commands.h"

namespace Brimvale::Tool {

void AddCheckAssetsCommand(CLI::App& tool) {
    // Held by a shared pointer, because parsing writes into this string and the callback reads it
    // after this function has returned.
    const auto folder = std::make_shared<std::string>(Engine::AssetRoots().front().string());
    CLI::App& command = *tool.add_subcommand("check-assets", "Load all designer data and report each problem");
    command.add_option("--root", *folder, "The asset folder to check (default: the game's own)")
        ->type_name("DIR")
        ->check(NotEmpty());
    command.callback([folder] {
        const AssetProblems problems = CheckAssets(*folder);
        for (const std::string& note : problems.Notes) std::cerr << "note: " << note << '\n';
        for (const std::string& line : problems.Lines) std::cout << line << '\n';
        // Notes do not count here.
        if (!problems.Empty()) {
            throw std::runtime_error(std::to_string(problems.Lines.size()) + " problems in the assets.");
        }
        std::cout << "The assets are sound.\n";
    });
}

}  // namespace Brimvale::Tool
