#include "app/headless/autopilot.h"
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

// Canyon Leap scores the spot where the car first touches down, so the car stays on it and the finish camera never
// comes; Moon Shot lets it roll out under the chase camera before the finish camera swings round.
TEST_F(HudRace, AJumpChallengeEndsAtItsOwnPaceAfterTheLanding) {
    const struct {
        const char* Track;
        std::optional<float> FinishCameraSecs;  ///< After the landing.
        float EndSecs;
        bool StaysWhereItLands;
    } cases[] = {{"TRACK_CANYONLEAP", std::nullopt, 2, true}, {"TRACK_MOONSHOT", 1.2f, 3.5f, false}};
    for (const auto& [track, finishCameraSecs, endSecs, staysWhereItLands] : cases) {
        SCOPED_TRACE(track);
        RequestRace(host, {.TrackID = track});
        player.RunFrames(1);
        ASSERT_TRUE(host.RunUntil([&] { return race.BattleStarted(); }, 10));
        const Autopilot pilot(race);
        const BulletCarPhysics& car = *Racer().Car;
        // The counters freeze as the car lands.
        ASSERT_TRUE(host.RunUntil([&] { return Racer().CountersEnabled(); }, 60));
        ASSERT_TRUE(host.RunUntil([&] { return !Racer().CountersEnabled(); }, 60));
        const float landedAt = car.CarDistance();
        std::optional<float> finishCameraAfter;
        float travelled = 0;
        int frames = 0;
        for (; !race.EndRequested() && frames < 10 * 60; ++frames) {
            if (race.ShowOrbitCamera && !finishCameraAfter) finishCameraAfter = frames / 60.0f;
            travelled = std::max(travelled, std::abs(car.CarDistance() - landedAt));
            host.App().Step();
        }
        constexpr float kFrame = 1.0f / 60;
        EXPECT_NEAR(frames / 60.0f, endSecs, 2 * kFrame);
        EXPECT_EQ(finishCameraAfter.has_value(), finishCameraSecs.has_value());
        if (finishCameraAfter && finishCameraSecs) {
            EXPECT_NEAR(*finishCameraAfter, *finishCameraSecs, 2 * kFrame);
        }
        EXPECT_EQ(travelled < 1, staysWhereItLands) << travelled << " m after the landing";
        hub.QuitBattleClicked();
        Play("wait 0.5");
    }
}

}  // namespace
}  // namespace Brimvale
