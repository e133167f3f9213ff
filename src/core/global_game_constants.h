#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Brimvale {

struct CloudConfiguration;

/// What the backend sends at login. Each default is the value used when the answer lacks the member.
struct GlobalGameConstants {
    static std::vector<int> DefaultLevelUpCost() { return std::vector<int>(10, 99); }

    std::string RequiredGameVersion = "1.0.0";  ///< The lowest application version that may play.
    bool EnableSocialLogin = false;
    int ChestUnlockingAddGemCostForEveryNSeconds = 99999;  ///< Unlock time that one gem skips.

    /// Car copies needed for each next level, one list per rarity.
    std::vector<int> LevelUpCost1 = DefaultLevelUpCost();
    std::vector<int> LevelUpCost2 = DefaultLevelUpCost();
    std::vector<int> LevelUpCost3 = DefaultLevelUpCost();
    std::vector<int> LevelUpCost4 = DefaultLevelUpCost();
    std::vector<int> LevelUpCost5 = DefaultLevelUpCost();

    std::vector<std::string> LevelUpValueMapping;  ///< Value remapping lines of the level-up rules.
    std::vector<std::string> LevelUpNames;         ///< Display-name lines of the level-up rules.
    std::vector<std::string> RarityNames = {"", "(Common)", "(Uncommon)", "(Rare)", "(Epic)", "(Legendary)"};
    bool EnergyEnabled = false;  ///< Whether the menus show the energy currency.

    std::string MainScreenNewsType;
    std::string MainScreenNewsTitle;
    std::string MainScreenNewsContent;

    std::shared_ptr<const CloudConfiguration> GlobalConfiguration;  ///< May be absent.
};

}  // namespace Brimvale
