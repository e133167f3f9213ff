/*
 * Checks the rules that turn collected copies into car levels and levels into race bonuses.
 * Level-up paths are written as lines of text, which the manager or LevelUpRules::Parse reads from
 * the game constants. Bad text is expected to be logged and skipped, while asking for the wrong
 * kind of target throws.
 */
#include <gmock/gmock.h>

#include "core/global_game_constants.h"
#include "core/logging/host_logger.h"
#include "services/config/cloud_configuration.h"
#include "services/level_up/car_level_up_manager.h"
#include "services/level_up/vehicle_level_up.h"
#include "support/log_capture.h"

namespace Brimvale {
namespace {

using enum LevelUpTarget;
using testing::ElementsAre;
using testing::StartsWith;

// Costs are paid level by level, and the result holds the level, the copies left over and the
// price of the next level. With costs 1, 2, 4, three copies pay 1 + 2 for level 2, leave 0, and
// the next costs 4. At the top level the surplus is dropped, so 99 copies give {3, 0, 0}.
TEST(VehicleLevelUp, CountsCopiesAgainstTheCostsOfTheRarity) {
    const GlobalGameConstants constants{.LevelUpCost2 = {1, 2, 4}};
    const std::pair<int, VehicleLevelUp::LevelUpInfo> cases[] = {
        {0, {0, 0, 1}}, {2, {1, 1, 2}}, {3, {2, 0, 4}}, {99, {3, 0, 0}}};
    for (const auto& [copies, info] : cases) EXPECT_EQ(VehicleLevelUp::SolveLevelUpInfo(constants, 2, copies), info);
    EXPECT_THROW(VehicleLevelUp::SolveLevelUpInfo(constants, 0, 1), std::invalid_argument);
}

class LevelUpTest : public testing::Test {
protected:
    /// Gives CAR_A the path "P", with empty lines for the levels not given.
    void Configure(std::vector<std::string> lines) {
        while (lines.size() < 11) lines.push_back(std::to_string(lines.size()) + " =");
        // The list now has at least eleven lines, FinalResult at index 0 and then levels 1 to 10,
        // so a filler's number equals its index.
        constants.GlobalConfiguration = std::make_shared<CloudConfiguration>(
            CloudConfiguration{.CarLevelUps = {{"P", lines}}, .CarBackendConfigurations = {{"CAR_A", "P", {}}}});
    }

    Testing::LogCapture log;
    HostLogger logger;
    GlobalGameConstants constants;
    // The manager asks for this pointer through a lambda, so a test can take the constants away
    // and bring them back.
    const GlobalGameConstants* current = &constants;
    CarLevelUpManager manager{[this] { return current; }, logger};
};

// FinalResult is the bonus at the top level, and the base is what remains after all the steps: 30
// - (4 + 1 + 5) = 20 for Speed. Level 1 therefore shows 5 and really gives 25, and level -1 gives
// the bare base. The empty item between two commas is ignored.
TEST_F(LevelUpTest, DerivesBaseValuesAndRaceMultipliers) {
    Configure({"FinalResult = Speed +30%, Offroad +10%", "1 = Speed +4%,, Speed +1%", " +2 = Speed +5%",
               "3 = Gadget2 +Enabled"});
    constants.LevelUpValueMapping = {"Speed = 9", "Speed=0.5", "Offroad = -1"};
    EXPECT_EQ(manager.CalculateShownBonusPercentageForCar("CAR_A", 1, Speed), 5);
    EXPECT_EQ(manager.CalculateActualBonusPercentageForCar("CAR_A", 1, Speed), 25);
    EXPECT_EQ(manager.CalculateActualBonusPercentageForCar("CAR_A", -1, Speed), 20);

    const BattleCarLevelUpState low = manager.CalculateBattleState("CAR_A", 2);
    // The later mapping of Speed wins: 30% at level 2 times 0.5 gives 1.15. Offroad has no steps,
    // so its 10% is all base, and the factor -1 turns it into 0.9.
    EXPECT_FLOAT_EQ(low.SpeedMultiplier, 1.15f);
    EXPECT_FLOAT_EQ(low.OffroadForceMultiplier, 0.9f);
    // Gadget1, named on no line, is already on, while Gadget2 waits for level 3.
    EXPECT_TRUE(low.Gadget1Enabled && !low.Gadget2Enabled);
    EXPECT_TRUE(manager.CalculateBattleState("CAR_A", 99).Gadget2Enabled);
    EXPECT_THAT(manager.GetLevelUpEntryForLevel("CAR_A", 3)->TargetValuePairs, ElementsAre(LevelUpValue{Gadget2, 1}));
    EXPECT_EQ(manager.GetLevelUpEntryForLevel("CAR_A", 11), nullptr);
    EXPECT_THAT(log.Errors, testing::IsEmpty());
    // Speed is a percentage and Gadget1 a switch, so each is refused by the call meant for the
    // other kind.
    EXPECT_THROW(manager.IsEnabledForCar("CAR_A", 1, Speed), std::invalid_argument);
    EXPECT_THROW(manager.CalculateMappedValueMultiplier("CAR_A", 1, Gadget1), std::invalid_argument);
}

TEST_F(LevelUpTest, ReportsABadLineAndKeepsWhatItCan) {
    // An unknown target or a bad value costs just that entry, and the rest of the line is still
    // read. A pair that does not split in two ends the line: of three entries the first is kept
    // and the third is lost. A line with a wrong level or a second "=" gives nothing.
    const struct {
        const char* Line;
        const char* Error;
        size_t ValuesKept;
    } cases[] = {{"1 = a = b", R"(Invalid level up line "1 = a = b", in level up path P.)", 0},
                 {"one = Speed +1%", R"(Invalid level up line "one = Speed +1%", should value)", 0},
                 {"3 = Speed +1%", R"(Unexpected level up line "3 = Speed +1%", for the level 3, when)", 0},
                 {"1=Speed +1%,Speed  +1%,Speed +1%",
                  R"(Invalid level up line "1=Speed +1%,Speed  +1%,Speed +1%". Expected)", 1},
                 {"1 = None +1%, Speed +1%", R"(Invalid level up target name string "None".)", 1},
                 {"1 = Gadget1 +1%, Speed +1%", R"(Invalid level up boolean value string "+1%".)", 1},
                 {"1 = Speed -5%, Speed +0.5%", R"(Invalid level up percentage value string "-5%".)", 1},
                 {"1 = Speed +nan%", R"(Invalid level up percentage value string "+nan%".)", 0}};
    for (const auto& c : cases) {
        log.Errors.clear();
        Configure({"FinalResult =", c.Line});
        // Level 1 keeps its entry even when its line is refused, so at(0) is valid in each case.
        EXPECT_EQ(LevelUpRules::Parse(constants, logger).Paths.at(0).LevelUps.at(0).TargetValuePairs.size(),
                  c.ValuesKept)
            << c.Line;
        EXPECT_THAT(log.Errors, ElementsAre(StartsWith(c.Error)));
    }
}

// Without constants a lookup logs errors and returns the name it was given, and it must work once
// they arrive.
TEST_F(LevelUpTest, WaitsForConstantsAndCopesWithoutLists) {
    constants.LevelUpNames = {"Speed = Pace", "Speed = Haste", "Broken"};
    constants.LevelUpValueMapping = {"Speed", "Speed = fast", "Luck = 2"};
    current = nullptr;
    EXPECT_EQ(manager.GetHumanReadableName("Speed"), "Speed");
    EXPECT_THAT(log.Errors, ElementsAre(StartsWith("Game constants have not"), "Level up name is missing for Speed."));

    current = &constants;
    log.Errors.clear();
    EXPECT_EQ(manager.GetHumanReadableName("Speed"), "Pace");
    // Two errors come from the names, the repeated Speed and "Broken", and three from the mapping.
    // For names the first entry wins, unlike in the value mapping.
    EXPECT_EQ(log.Errors.size(), 5U);
    EXPECT_FALSE(manager.IsEnabledForCar("CAR_A", 10, Gadget1));
    EXPECT_EQ(log.Errors.back(), "Failed to find level up path with short code LevelUpPathDefault.");
}

}  // namespace
}  // namespace Brimvale
