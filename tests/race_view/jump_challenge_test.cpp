#include "hud_race.h"
#include "race/input/battle_input.h"
#include "vehicle/car/bullet_car_physics.h"

namespace Brimvale {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Lt;

constexpr float kTakeOff = 593;  ///< m, where Canyon Leap's ramp begins.

/// A car without boost is too slow to clear Canyon Leap's gap. Braked on the run-up it does not even leave the ramp.
struct FailedGo {
    const char* Name;
    bool BrakeBeforeTheRamp;
    int PhysicsResets;  ///< A fall into the gap is noticed by the car itself, a roll back only by the track.
};

void PrintTo(const FailedGo& go, std::ostream* out) {
    *out << go.Name;
}

class JumpChallenge : public HudRace, public testing::WithParamInterface<FailedGo> {};

TEST_P(JumpChallenge, AFailedGoStartsAgainFromAStandstillAtTheStartAndCountsAfresh) {
    RequestRace(host, {.TrackID = "TRACK_CANYONLEAP"});
    ASSERT_TRUE(host.RunUntil([&] { return race.BattleStarted(); }, 10));
    const BulletCarPhysics& car = *Racer().Car;
    bool slowed = false;
    const auto driving = race.LocalInputTicked.Subscribe([&](IBattleInput& input) {
        const bool nearTheRamp = car.CarDistance() > kTakeOff - 8;
        slowed = slowed || (nearTheRamp && car.CarSpeedMetersPerSec() < 10);
        const bool braking = GetParam().BrakeBeforeTheRamp && nearTheRamp && !slowed;
        input.SetAccelerate(!braking && !(GetParam().BrakeBeforeTheRamp && nearTheRamp));
        input.SetDecelerate(braking);
        input.SetBoost(false);
    });
    const auto runUntil = [&](const std::function<bool()>& done) { return host.RunUntil(done, 60); };

    ASSERT_TRUE(runUntil([&] { return car.CarDistance() > kTakeOff + 5; }));
    ASSERT_TRUE(Racer().CountersEnabled());
    ASSERT_TRUE(runUntil([&] { return car.CarDistance() < 10; }));
    player.RunFrames(2);
    EXPECT_LT(car.CarDistance(), 3);
    EXPECT_LT(car.CarSpeedMetersPerSec(), 1);
    EXPECT_EQ(car.NumCarResets, GetParam().PhysicsResets);
    EXPECT_FALSE(race.BattleFinished());

    // The counters ran on all the way back to the ramp; the next take-off starts them from nothing.
    slowed = false;
    ASSERT_TRUE(runUntil([&] { return car.CarDistance() > kTakeOff - 10; }));
    EXPECT_GT(Racer().TotalRoadDistance, 400);
    ASSERT_TRUE(runUntil([&] { return car.CarDistance() > kTakeOff + 2; }));
    EXPECT_THAT(Racer().TotalRoadDistance, AllOf(Ge(0), Lt(10)));
}

INSTANTIATE_TEST_SUITE_P(CanyonLeap, JumpChallenge,
                         testing::Values(FailedGo{"FallsShort", false, 1}, FailedGo{"RollsBack", true, 0}),
                         [](const auto& info) { return info.param.Name; });

}  // namespace
}  // namespace Brimvale
