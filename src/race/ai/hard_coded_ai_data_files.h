#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

/// The hint tables that ship with the game: a text asset for each circuit and kind of car, which the build copies into
/// the program.
namespace Brimvale::HardCodedAIDataFiles {

inline constexpr std::array kTrackIds = {
    "TRACK_FREEWAYFEVER", "TRACK_SUNFRANCISCO", "TRACK_JURASSICTRACK", "TRACK_CARROTVALLEY", "TRACK_SKYCIRCUIT",
    "TRACK_SPACEYAM",     "TRACK_CRAZYTOWERS",  "TRACK_MONTECARLOS",   "TRACK_ARTTEST",      "TRACK_SPRINTFIELD"};

inline constexpr std::array kCarAITypes = {"Generic",      "Jeep",           "Charger",        "Autobianchi",
                                           "GenericHeavy", "GenericCharger", "GenericEngland", "GenericBooster"};

/// A table's rows for far longer a road than any track's; a larger file is no table.
inline constexpr std::size_t kMostFileBytes = 1 << 20;

/// The table's path below the assets folder.
std::string FileName(const std::string& trackId, const std::string& carAIType);

/// The table's text; empty when there is no such file.
std::string Read(const std::string& trackId, const std::string& carAIType);

/// The text of an asset below the hints folder, as the program was built with it; empty when there was none.
std::string_view Embedded(std::string_view fileName);

}  // namespace Brimvale::HardCodedAIDataFiles
