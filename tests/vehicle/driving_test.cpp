/*
 * Drives cars along built and shipped roads with scripted buttons and checks speeds, distances,
 * laps, orientation and raised events. A test builds a DrivingRig from road pieces, adds cars by
 * metres to the right and metres along, and writes a button mask to Input.Current. Simulated time
 * passes only in Run, RunUntil, Tick and the helpers that call them, and a mask stays pressed
 * until it is replaced. Forward is +x, right is -y and up is -z, so a height above the road is a
 * negative z.
 */
#include <gmock/gmock.h>

#include "engine/base/random.h"
#include "support/driving_rig.h"
#include "support/math_assertions.h"
#include "support/road_builder.h"
#include "support/shipped_tracks.h"
#include "track/road_util.h"
#include "vehicle/rigid_body.h"
#include "vehicle/tuning/car_configuration_so.h"

namespace Brimvale {
namespace {

using namespace Testing;
using Math::Vector3;

constexpr float kSettleSecs = 2;

std::vector<RoadPiece> Drag(float metres = 3000) {
    return RoadBuilder().Straight(metres).Build();
}

/// Seconds for two laps from a standing start.
float TwoLaps(const CarConfiguration& config, const std::vector<RoadPiece>& road, bool drifting) {
    DrivingRig rig(road);
    auto& driver = rig.AddCar({0, 8}, config);
    rig.Run(kSettleSecs);
    driver.Input.Current = kThrottle;
    // The condition also steers the run: the drift choice is renewed each time RunUntil tests it,
    // before the laps are read. RunUntil returns the elapsed seconds, or infinity if its time runs
    // out first.
    const float seconds = rig.RunUntil([&] {
        if (drifting) driver.ChooseToDrift();
        return driver.Car.LapsCompleted() == 2;
    });
    // A failure here does not stop the function. Callers that compare two times need this check,
    // because an infinite throttle-only time would make any drifting run look faster.
    EXPECT_EQ(driver.Car.LapsCompleted(), 2);
    EXPECT_EQ(driver.Car.NumCarResets, 0);
    return seconds;
}

TEST(Driving, RestsLevelOnItsSprings) {
    DrivingRig rig(Drag(100));
    const auto& car = rig.AddCar({3, 20}).Car;
    rig.Run(5);

    EXPECT_TRUE(IsNear(car.CarPosition(), {20, -3, -1.171f}, 0.005f));
    EXPECT_TRUE(IsNear(car.CarUp(), WorldConfig.Up, 1e-3f));
    EXPECT_TRUE(car.AllWheelsInContact);
    EXPECT_THAT(std::vector(car.GetWheelSuspensionLengths().begin(), car.GetWheelSuspensionLengths().end()),
                testing::Each(testing::FloatNear(1.171f, 0.002f)));
    EXPECT_TRUE(car.DebugUsingTrackCollisionOptimization());
}

TEST(Driving, AcceleratesBrakesAndReverses) {
    DrivingRig rig(Drag());
    auto& driver = rig.AddCar();
    auto& car = driver.Car;
    std::string heard;
    car.AccelerationStart.Add([&](int) { heard += "go "; });
    car.AccelerationEnd.Add([&](int) { heard += "lift "; });
    car.BrakeStart.Add([&](int) { heard += "brake "; });
    car.BrakeEnd.Add([&](int) { heard += "release "; });
    rig.Run(kSettleSecs);

    driver.Input.Current = kThrottle;
    // The throttle stays down and the times add up, so the speeds are read 1, 3 and 18 s after the
    // start. The last is the top speed.
    for (const auto& [seconds, speed] : {std::pair{1.0f, 24.0f}, {2.0f, 55.0f}, {15.0f, 72.6f}}) {
        rig.Run(seconds);
        EXPECT_NEAR(car.CarSpeedMetersPerSec(), speed, 0.5f);
    }
    EXPECT_EQ(car.CurrentGear, 6);

    const float brakingPoint = car.CarDistance();
    driver.Input.Current = kBrake;
    rig.RunUntil([&] { return car.CarSpeedMetersPerSec() <= 0; });
    EXPECT_NEAR(car.CarDistance() - brakingPoint, 75, 2);
    rig.Run(1);
    EXPECT_NEAR(car.CarSpeedMetersPerSec(), -20, 1);

    driver.Input.Current = kCruise;
    rig.Run(15);
    EXPECT_NEAR(car.CarSpeedMetersPerSec(), 24.2f, 0.2f);
    // The brake ends the acceleration before braking starts. The change to kCruise adds "release"
    // but no second "go", although the car then gathers speed again.
    EXPECT_EQ(heard, "go lift brake release ");
}

TEST(Driving, BonusesScaleTheTopSpeed) {
    // Scale is the factor on the plain top speed of 72.6 m/s, so 1.2 gives 87.1 and 0.4 gives
    // 29.0. The last case shows that a negative place bonus is not simply added to 1, as 1 - 1.8
    // would be -0.8.
    const struct {
        const char* Name;
        std::function<void(DrivingRig::Driver&)> Apply;
        float Scale;
    } cases[] = {
        {"level", [](auto& driver) { driver.Level.SpeedMultiplier = 1.1f; }, 1.1f},
        {"wheelie", [](auto& driver) { driver.Car.IsInWheelieMode = true; }, 1.2f},
        {"boost item", [](auto& driver) { driver.Car.IsInBoostMode = true; }, 1.2f},
        {"one place behind", [](auto& driver) { driver.Car.CurrentRacePositionSpeedBonus = 0.2f; }, 1.2f},
        {"far ahead in the tutorial", [](auto& driver) { driver.Car.CurrentRacePositionSpeedBonus = -1.8f; }, 0.4f},
    };
    for (const auto& [name, apply, scale] : cases) {
        DrivingRig rig(Drag());
        auto& driver = rig.AddCar();
        apply(driver);
        driver.Input.Current = kThrottle;
        rig.Run(20);
        EXPECT_NEAR(driver.Car.CarSpeedMetersPerSec(), 72.6f * scale, 0.3f) << name;
    }
}

TEST(Driving, EveryCarLapsWithoutAResetAndDriftingPays) {
    for (const auto& asset : CarConfigurationSO::LoadAll()) {
        SCOPED_TRACE(asset->ShortCode());
        const float onThrottle = TwoLaps(asset->CarConfig(), SixCornerCircuit(70), false);
        EXPECT_LT(onThrottle, 65);
        EXPECT_LT(TwoLaps(asset->CarConfig(), SixCornerCircuit(70), true), 0.9f * onThrottle);
    }
}

TEST(Driving, LapsTheFirstTrackOnThrottleAloneAndFasterDrifting) {
    const auto& road = ShippedRoad("TRACK_FREEWAYFEVER");
    EXPECT_LT(TwoLaps(ShippedCar(), road, true), TwoLaps(ShippedCar(), road, false));
}

TEST(Driving, BackingOverTheLineTakesALapAway) {
    DrivingRig rig(SixCornerCircuit(70));
    auto& driver = rig.AddCar();
    driver.Input.Current = kBrake;
    // The car starts just past the line, so reversing takes it back over. The lap count may go
    // below zero, and the distance wraps round to the last 30 m of the circuit.
    rig.Run(1.5f);
    EXPECT_EQ(driver.Car.LapsCompleted(), -1);
    EXPECT_GT(driver.Car.CarDistance(), RoadUtil::TotalDistance(rig.Road) - 30);

    driver.Input.Current = kThrottle;
    rig.Run(5);
    EXPECT_EQ(driver.Car.LapsCompleted(), 0);
}

TEST(Driving, TakesABankedTurn) {
    DrivingRig rig(
        RoadBuilder().Sides(0, true).Straight(200).Bank(25, 80).Bend(180, 90).Bank(-25, 80).Straight(200).Build());
    auto& driver = rig.AddCar();
    driver.Input.Current = kThrottle;
    rig.RunUntil([&] { return driver.Car.CarDistance() > 420; });
    EXPECT_TRUE(IsNear(driver.Car.CarUp(), rig.Road[driver.Car.CarRoadPieceIndex()].Up, 0.05f));
    // The cosine of the 25 degree bank is 0.906. A limit of 0.93 asks for a lean of at least 21.6
    // degrees, which an upright car fails.
    EXPECT_LT(Vector3::Dot(driver.Car.CarUp(), WorldConfig.Up), 0.93f);

    EXPECT_LT(rig.RunUntil([&] { return driver.Car.CarDistance() > 750; }), 8);
    EXPECT_EQ(driver.Car.NumCarResets, 0);
}

TEST(Driving, HandlingAidsCalmASpinAndCatchACarAboveTheRoad) {
    DrivingRig rig(Drag(100));
    auto& car = rig.AddCar({3, 21}).Car;
    // No tick runs here, so the result is that of the one call: roll about x is kept, pitch goes
    // from -6 to -2 and yaw from 2 to 1.2.
    car.CarBody().SetAngularVelocity({0.5f, -6, 2});
    car.DampenCarSpinning();
    EXPECT_TRUE(IsNear(car.CarBody().GetAngularVelocity(), {0.5f, -2, 1.2f}));

    // The car is 0.1 m above the road and falling at 10 m/s, since +z is down. The call lifts it
    // to 0.25 m and stops the fall but keeps the forward speed.
    car.CarBody().SetWorldPosition({21, -3, -0.1f});
    car.CarBody().SetLinearVelocity({30, 0, 10});
    car.ForceCarToRoadSurface(1.0f / 60);
    EXPECT_TRUE(IsNear(car.CarPosition(), {21, -3, -0.25f}));
    EXPECT_TRUE(IsNear(car.CarBody().GetLinearVelocity(), {30, 0, 0}));
}

/// At top speed, some 150 m before a long right-hand bend.
struct Drifting : testing::Test {
    Drifting() {
        Driver.Input.Current = kThrottle;
        Rig.RunUntil([&] { return Car.CarDistance() > 850; });
    }
    // Joining button bits with | yields an int, hence the parameter type; the cast keeps the low
    // eight bits.
    void Hold(int controls, float seconds) {
        Driver.Input.Current = static_cast<std::uint8_t>(controls);
        Rig.Run(seconds);
    }

    // The order matters: Driver is bound to a car that Rig must already be able to add, and Car is
    // reached through Driver.
    DrivingRig Rig{RoadBuilder().Sides(0.5f, true).Straight(1000).Bend(180, 60).Straight(1500).Build()};
    DrivingRig::Driver& Driver = Rig.AddCar();
    BulletCarPhysics& Car = Driver.Car;
};

TEST_F(Drifting, FollowsTheBendAndReleasesABoost) {
    std::string heard;
    Car.DriftStart.Add([&](int) { heard += "drift "; });
    Car.DriftEnd.Add([&](int) { heard += "straight "; });
    Car.AfterDriftBoostStart.Add([&](int) { heard += "boost "; });
    Car.AfterDriftBoostEnd.Add([&](int) { heard += "spent"; });
    Driver.Level.OffroadForceMultiplier = 0;  // A drift this long ends up on the inside gravel.
    Rig.RunUntil([&] { return Car.CarDistance() > 990; });

    Hold(kDrift, 0.65f);
    EXPECT_GT(Car.DriftingForceWithSign, 0.5f);
    EXPECT_FALSE(Car.IsDriftBoostAccumulating);
    // Charging starts late: nothing has gathered after 0.65 s, but 3.05 s in all fills it to 1.
    // Even a full charge waits until the drift button is released.
    Hold(kDrift, 2.4f);
    EXPECT_EQ(Car.DriftBoostAccumatedValueNormalized, 1);
    EXPECT_FALSE(Car.IsAfterDriftBoosting);

    Hold(kThrottle, 1.1f);
    EXPECT_GT(Car.CarSpeedMetersPerSec(), 76) << "its top speed is 72.6 m/s";
    Hold(kThrottle, 0.5f);
    EXPECT_EQ(heard, "drift straight boost spent");
}

TEST_F(Drifting, AShortDriftEarnsNothing) {
    Car.AfterDriftBoostStart.Add([](int) { ADD_FAILURE(); });
    Hold(kDrift, 0.8f);
    EXPECT_TRUE(Car.IsDriftBoostAccumulating);
    Hold(kThrottle, 1);
}

TEST_F(Drifting, TheSideCanBeChangedOnlyAtFirst) {
    // Positive force is a drift to the right, negative to the left. The switch to left after 0.1 s
    // is accepted; the switch back after 0.4 s is ignored, so the force stays negative.
    Hold(kDrift | IBattleInput::DriftRightBit, 0.1f);
    EXPECT_GT(Car.DriftingForceWithSign, 0);
    Hold(kDrift | IBattleInput::DriftLeftBit, 0.3f);
    Hold(kDrift | IBattleInput::DriftRightBit, 0.3f);
    EXPECT_LT(Car.DriftingForceWithSign, -0.4f);
}

TEST_F(Drifting, NeedsABendAheadAndNoWheelie) {
    Car.IsInWheelieMode = true;
    Hold(kDrift, 0.1f);
    EXPECT_FALSE(Car.IsDriftingRequested);

    Car.ResetCarToBeginning();
    Hold(kThrottle, 2);
    Hold(kDrift | IBattleInput::DriftLeftBit, 0.1f);
    EXPECT_FALSE(Car.IsDriftingRequested);
}

TEST_F(Drifting, ACarFarBehindKeepsItsBoostTenTimesAsLong) {
    Car.AICatchUpMode = AICarCatchUpMode::CatchUpMajor;
    Car.AccumulateAfterDriftBoostAmount(0.3f);
    // The wait below ends as soon as the flag is false, so one tick first lets the boost take
    // hold. An amount of 0.3 then lasts about 3 s.
    Rig.Tick();
    EXPECT_NEAR(Rig.RunUntil([&] { return !Car.IsAfterDriftBoosting; }), 3, 0.05f);
}

/// Four cars press random buttons for five minutes. Returns where they ended up.
std::vector<Vector3> ButtonMash(std::vector<RoadPiece> road, std::uint64_t seed) {
    DrivingRig rig(std::move(road));
    Engine::Random random(seed);
    for (const char* id : {"CAR_RAZORBACK", "CAR_PIPSQUEAK", "CAR_BULWARK", "CAR_STARFALL"}) {
        rig.AddCar({0, 8.0f + 6.0f * static_cast<float>(rig.Drivers.size())}, ShippedCar(id));
    }
    // This check also presses the buttons. The cars draw from one generator in a fixed order, so
    // the seed determines the whole run, and an extra draw would change everything after it.
    const auto isBroken = [&](DrivingRig::Driver& driver) {
        if (random.Range(0, 20) == 0) driver.Input.Current = static_cast<std::uint8_t>(random.Next());
        const auto& car = driver.Car;
        const auto drawn = car.InterpolatedValues.CalculateInterpolatedPosition(0.5f);
        // A NaN or an infinity in any term leaves the sum non-finite, so one test covers all the
        // values.
        return !std::isfinite(car.CarPosition().sqrMagnitude() + car.CarLinearVelocity() + car.CarDistance() + car.RPM +
                              car.SkiddingValue + car.NormalizedX + car.LateralVelocityPctg + drawn.Rotation.w +
                              car.GetWheelSteeringAngles()[BulletCarPhysics::WheelIndexFL]);
    };
    EXPECT_TRUE(std::isinf(rig.RunUntil([&] { return std::ranges::any_of(rig.Drivers, isBroken); }, 300)));
    EXPECT_THAT(rig.Log.Errors, testing::IsEmpty());

    std::vector<Vector3> places;
    for (const auto& driver : rig.Drivers) places.push_back(driver.Car.CarPosition());
    return places;
}

TEST(Driving, RandomControlsNeverGiveANaNAndRepeatExactly) {
    RoadBuilder wild;
    wild.Straight(150).Bend(-120, 40).Slope(12, 80).Gap(20).Slope(-12, 80).Sides(0, true).Bank(30, 60).Bend(200, 50);
    wild.Bank(-30, 60).Straight(100);
    for (const auto& road : {SixCornerCircuit(50), wild.Build()}) {
        for (std::uint64_t seed = 1; seed < 4; ++seed) ButtonMash(road, seed);
        EXPECT_EQ(ButtonMash(road, 4), ButtonMash(road, 4));
    }
}

}  // namespace
}  // namespace Brimvale
