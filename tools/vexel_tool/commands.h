#pragma once

#include <CLI/CLI.hpp>

#include "app/option_checks.h"

// Each command prints its result to standard output, and fails by throwing one sentence.
namespace Brimvale::Tool {

void AddCheckAssetsCommand(CLI::App& tool);
void AddLearnHintsCommand(CLI::App& tool);
void AddListCommand(CLI::App& tool);
void AddPlayCommand(CLI::App& tool);
void AddRaceCommand(CLI::App& tool);
void AddRecordGhostsCommand(CLI::App& tool);
void AddRenderPicturesCommand(CLI::App& tool);

/// A seed of the whole 64-bit range, and nothing that would wrap into it.
CLI::Validator SeedCheck();

}  // namespace Brimvale::Tool
