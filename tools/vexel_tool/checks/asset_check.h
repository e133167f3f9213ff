#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/json.h"

// What `check-assets` finds wrong with a folder of designer data.
namespace Brimvale::Tool {

/// Problems name the file below the asset folder, then the field, then what is wrong with it.
struct AssetProblems {
    std::vector<std::string> Lines;
    std::vector<std::string> Notes;  ///< Worth knowing, but no reason to fail.

    void Add(const std::string& file, const std::string& field, const std::string& message);
    bool Empty() const { return Lines.empty(); }
};

/// Loads everything under `root`, which takes the place of the game's own asset folder, and checks what the code needs
/// of it: the sounds, item effects and pictures it asks for, fresh hint tables and fresh seed ghosts. Starts the game
/// on those assets, so no other game may be running in the process.
AssetProblems CheckAssets(const std::filesystem::path& root);

/// The roads that the backend may answer ghosts for, in the order of its tracks file: each track with a chance of a
/// ghost, and each sub-track of a ghost track.
std::vector<std::string> GhostRoads(const Engine::Json& tracksFile);

/// The lap length of a track in metres; 0 for a track the game does not know.
float LapLength(const std::string& trackID);

}  // namespace Brimvale::Tool
