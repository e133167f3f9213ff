#pragma once

#include <map>
#include <string>
#include <vector>

#include "services/level_up/level_up_path.h"

namespace Brimvale {

class ILogger;
struct GlobalGameConstants;

/// The server's level-up texts, parsed.
struct LevelUpRules {
    std::vector<LevelUpPath> Paths;
    std::map<LevelUpTarget, float> ValueMultipliers;  ///< From a shown percentage to its effect; 1 when absent.
    std::map<std::string, std::string, std::less<>> PathShortCodesByCar;
    std::map<std::string, std::string, std::less<>> NamesByShortCode;

    /// Bad text is logged as an error and skipped; the rest is kept.
    static LevelUpRules Parse(const GlobalGameConstants& constants, ILogger& logger);
};

}  // namespace Brimvale
