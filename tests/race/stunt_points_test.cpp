/*
 * Feeds stunt events and ticks to a StuntPointsManager by hand and checks the points and reasons
 * one racer receives. Rules are loaded before the race starts, and the racer's total adds up
 * through a test, so checks use differences or running sums. A continuous stunt ends when its
 * reports stop, which is why the helpers let a second of ticks pass.
 */
#include <gmock/gmock.h>

#include "race/stunts/stunt_points_manager.h"
#include "support/race_fixture.h"

namespace Brimvale {
namespace {

using Item::ItemName;
using testing::ElementsAre;
using Condition = Utils::SerializedCondition;

class StuntPointsTest : public testing::Test {
protected:
    void StartWith(const std::vector<StuntEventConfiguration>& rules) {
        stunts.LoadFrom(rules);
        stunts.StartRace(racer, /*isLocalPlayer=*/true);
    }

    /// Reports a drift tick by tick, and gives the points it earned.
    int Drift(int firstTick, int lastTick) {
        const int before = racer.StuntPointsTotal();
        for (int tick = firstTick; tick <= lastTick; ++tick) {
            stunts.Tick();
            // Reports the whole time since the drift began, not the step since the last tick, so a
            // firstTick of 90 joins a drift that is already 1.5 seconds old.
            stunts.UpdateDriftDuration(racer, static_cast<float>(tick) * kFixedTimeStepSec);
        }
        Wait(kFramesPerSec);
        return racer.StuntPointsTotal() - before;
    }

    std::vector<std::string> TakeReasons() {
        std::vector<std::string> reasons;
        int amount = 0;
        // Takes the records out, so the next call returns just what was earned since. The wait
        // afterwards gets past the repeat limit.
        for (std::string reason; racer.TryGetNextStuntPointGainRecord(amount, reason);) reasons.push_back(reason);
        Wait(kFramesPerSec);
        return reasons;
    }

    void Wait(int ticks) {
        for (int tick = 0; tick < ticks; ++tick) stunts.Tick();
    }

    // The order matters: the clock must exist before it is installed, and the racer is built on
    // the manager.
    Engine::VirtualClock clock;
    Engine::ScopedClock scopedClock{clock};
    StuntPointsManager stunts;
    BattlePlayer racer{stunts, {.CarConfig = PlainCar("CAR_A")}};
};

TEST_F(StuntPointsTest, ADurationPaysBySecondAndEachStuntStartsAfresh) {
    StartWith({{"LONG", "DriftDuration", 100, "", Condition::Comparison("ThresholdValue", "Ge", "1000")}});
    // At 100 points a second, 3 seconds give nearly 300. Below, 61 ticks just pass the threshold
    // of 1000 ms and pay 100, while 50 ticks stay under it and pay nothing.
    EXPECT_NEAR(Drift(1, 180), 295, 12);
    EXPECT_EQ(Drift(1, 61), 100);
    EXPECT_EQ(Drift(1, 50), 0);
    EXPECT_NEAR(Drift(1, 180), 295, 12);
    EXPECT_NEAR(Drift(90, 120), 195, 8);  // Its beginning was in the air, and not reported.
}

TEST_F(StuntPointsTest, EachRuleHasItsOwnRepeatLimitAndCount) {
    StartWith({{"ANY", "RamVehicle", 10, "any"},
               {"FIRST", "14", 1, "first", Condition::Comparison("TriggerCount", "Lt", "1000")},
               {"TEXT", "RamVehicle", 1, "text", Condition::Comparison("ItemName", "Eq", "Missile")},
               {"TYPO", "RamVehicel", 1, "typo"}});
    racer.BattleCarLevelUpState.StuntPointsMultiplier = 2.5f;
    stunts.RamVehicle(racer);
    // Within a tenth of a second of race time, however long the frames took.
    clock.Advance(10);
    Wait(5);
    stunts.RamVehicle(racer);
    EXPECT_THAT(TakeReasons(), ElementsAre("any", "first"));
    // 10 times 2.5 is 25, and 1 times 2.5 is rounded up to 3.
    EXPECT_EQ(racer.StuntPointsTotal(), 25 + 3);
    stunts.RamVehicle(racer);
    EXPECT_THAT(TakeReasons(), ElementsAre("any"));

    stunts.EndRace(racer);
    stunts.RamVehicle(racer);
    EXPECT_THAT(TakeReasons(), ElementsAre());
}

TEST_F(StuntPointsTest, AnActivationPaysByHowItCameAbout) {
    std::vector<StuntEventConfiguration> rules;
    for (const char* trigger : {"Item", "RoadItem", "BackFlip", "BackFlipWithGadget"})
        rules.push_back({trigger, trigger, 1, trigger});
    StartWith(rules);
    const auto activate = [&](ItemName name) {
        stunts.ActivateItem(racer, name);
        return TakeReasons();
    };

    stunts.UseItem(racer, ItemName::Boost);
    EXPECT_THAT(activate(ItemName::Boost), ElementsAre("Item"));
    // The activation before has used up the one UseItem call, so the same item now counts as a
    // RoadItem.
    EXPECT_THAT(activate(ItemName::Boost), ElementsAre("RoadItem"));
    stunts.UseItem(racer, ItemName::ToggleWheelie);
    EXPECT_THAT(activate(ItemName::ToggleWheelie), ElementsAre());
    stunts.ActivateUtility(racer, ItemName::BackFlip);
    EXPECT_THAT(activate(ItemName::BackFlip), ElementsAre("BackFlip"));
    racer.AddSufferedEffect(ItemName::Boost);
    stunts.ActivateUtility(racer, ItemName::BackFlip);
    EXPECT_THAT(activate(ItemName::BackFlip), ElementsAre("BackFlipWithGadget"));
}

TEST_F(StuntPointsTest, TheBoostPaysOncePerDriftAndDriftsPayOnlyOnTheGround) {
    StartWith({{"BOOST", "AfterDriftBoost", 7, ""}, {"DRIFT", "DriftDuration", 1000, ""}});
    stunts.UpdateAfterDriftBoost(racer);
    stunts.StartAirTime(racer);
    EXPECT_EQ(Drift(1, 30), 0);
    stunts.UpdateAfterDriftBoost(racer);
    // Two boost reports with nothing but an airborne drift between them pay once.
    EXPECT_EQ(racer.StuntPointsTotal(), 7);

    stunts.EndAirTime(racer, 1);
    const int drifted = Drift(1, 30);
    stunts.UpdateAfterDriftBoost(racer);
    EXPECT_EQ(racer.StuntPointsTotal(), 14 + drifted);
}

}  // namespace
}  // namespace Brimvale
