/*
 * Tests the parts of a car that can run without a full race: the gearbox, the interpolation
 * between physics samples, the steering target and the racing line. The gearbox, the interpolation
 * and the steering generator keep state between calls, so the order and number of calls in a test
 * are part of what it checks. The path tests build a road and inspect the result once.
 */
#include <gmock/gmock.h>

#include "race/road/optimal_path.h"
#include "support/driving_rig.h"
#include "support/math_assertions.h"
#include "support/road_builder.h"

namespace Brimvale {
namespace {

using namespace Testing;
using Math::Quaternion;
using Math::Vector3;
using GearboxType = Transmission::TransmissionType;

Transmission Gearbox(GearboxType type) {
    return {type, 1000, 9500, [](float) { return 1.0f; }, {40, 60, 85}};
}

// Sixty ticks make one second, and the revs need a number of ticks to settle before they are
// compared.
void RunFor(Transmission& gearbox, int ticks, float mph, int wheelsDown = 2, bool drifting = false) {
    for (int i = 0; i < ticks; ++i) gearbox.Update(1.0f / 60, mph, drifting, 0.25f, wheelsDown);
}

TEST(Transmission, FollowsTheSpeedAndRevsInTheAirAndInADrift) {
    Transmission gearbox = Gearbox(GearboxType::SemiAuto);
    RunFor(gearbox, 120, 48);
    EXPECT_EQ(gearbox.CurrentGear, 2);
    // In second gear, which ends at 60, a speed of 48 is 0.8 of the way up: 1000 + 0.8 * (9500 -
    // 1000) = 7800.
    EXPECT_NEAR(gearbox.CurrentRPM, 7800, 2);
    RunFor(gearbox, 60, 48, 2, true);
    EXPECT_NEAR(gearbox.CurrentRPM, 8650, 10);
    RunFor(gearbox, 30, 48, 0);
    // With no wheel on the ground the revs climb to the limit and the gear goes up, although the
    // speed is still 48.
    EXPECT_EQ(gearbox.CurrentRPM, 9500);
    EXPECT_EQ(gearbox.CurrentGear, 3);
    RunFor(gearbox, 120, -10);
    EXPECT_EQ(gearbox.CurrentGear, 1);
    EXPECT_NEAR(gearbox.CurrentRPM, 1000, 1);
}

TEST(Transmission, TheTypeDecidesWhoMayShift) {
    Transmission automatic = Gearbox(GearboxType::Auto);
    automatic.UpShift();
    EXPECT_EQ(automatic.CurrentGear, 1);

    Transmission manual = Gearbox(GearboxType::Manual);
    manual.UpShift();
    // The speed of 100 is beyond even the last gear's 85, yet a manual box stays in the gear it
    // was put in.
    RunFor(manual, 60, 100);
    EXPECT_EQ(manual.CurrentGear, 2);
}

TEST(CarInterpolation, BlendsAcrossAQuaternionsSignButNotAcrossAJump) {
    const auto yaw = [](float degrees) { return Quaternion::AngleAxis(degrees, Vector3::up); };
    CarInterpolation samples;
    samples.AddSample({{0, 0, 0}, yaw(100)}, false);
    // A negated quaternion is the same rotation. Blending its components without matching the
    // signs first would not give the 105 degrees expected halfway.
    samples.AddSample({{0.8f, 0, 0}, -yaw(110), 1}, true);
    const auto halfway = samples.CalculateInterpolatedPosition(0.5f);
    EXPECT_TRUE(IsNear(halfway.Position, {0.4f, 0, 0}));
    EXPECT_TRUE(IsSameRotation(halfway.Rotation, yaw(105)));
    EXPECT_EQ(halfway.DriftingVisualFactor, 0.5f);

    samples.AddSample({{2, 0, 0}, yaw(110)}, true);
    // The last step is 1.2 long, against 0.8 before, and counts as a jump: even at factor 0 the
    // newest position is returned, not the previous 0.8.
    EXPECT_TRUE(IsNear(samples.CalculateInterpolatedPosition(0).Position, {2, 0, 0}));
}

struct SteeringTargets : testing::Test {
    const CarConfiguration Config{.MaxSpeedMetersPerSec = 80, .AimAheadDistance = 30};
    const std::vector<RoadPiece> Road = RoadBuilder().Straight(120).Build();
    const RoadPath Path = GenerateOptimalPath(Road);
    // Declared after the config, road and path it is built from, as members are initialised in
    // that order.
    SteeringTargetGenerator Generator{Config, Road, Path, /*a ring of ten:*/ 0.16f};
    CarState Car{.Position = {5, 11, {11, 0, -1}}};
};

TEST_F(SteeringTargets, LookFurtherAheadAtSpeed) {
    EXPECT_TRUE(IsNear(Generator.GetSteeringTarget(Car, 0, 0).Position, {41, 0, 0}, 0.01f));
    EXPECT_TRUE(IsNear(Generator.GetSteeringTargetForCamera(Car, 0, 20).Position, {34, 0, 0}, 0.01f));
    Car.SpeedMetersPerSec = 80;
    // At rest the target is 11 + 30 = 41. At top speed the look-ahead grows by a quarter to 37.5,
    // which gives 48.5.
    EXPECT_TRUE(IsNear(Generator.GetSteeringTarget(Car, 0, 0).Position, {48.5f, 0, 0}, 0.01f));
}

TEST_F(SteeringTargets, MoveAsideAtOnceForADriftAndGraduallyForSkid) {
    const auto metresRight = [&](float drift, float skid) {
        // On this road y decreases to the right, hence the sign.
        return -Generator.GetSteeringTarget(Car, drift, skid).Position.y;
    };
    EXPECT_NEAR(metresRight(-1.0f / 11, 0), -0.15f * 0.85f * 24, 0.01f);

    for (int tick = 1; tick <= 12; ++tick) {
        // Each call advances the skid's effect by a tenth of 0.25 * 24 = 6: 0.6 after the first, 6
        // after the tenth and no more after that. An extra call in the loop would shift the ramp.
        EXPECT_NEAR(metresRight(0, 0.1f), 0.25f * 24 * static_cast<float>(std::min(tick, 10)) / 10, 0.01f);
    }
}

TEST_F(SteeringTargets, StayPutWhileTheCarIsBesideTheRoad) {
    const Vector3 last = Generator.GetSteeringTarget(Car, 0, 0).Position;
    Car.Position = {10, 21, {21, 15, -1}};
    EXPECT_EQ(Generator.GetSteeringTarget(Car, 0, 0).Position, last);
}

TEST(OptimalPath, StaysOnAnOpenRoadThatEndsFacingItsStart) {
    const RoadPath path = GenerateOptimalPath(RoadBuilder().Straight(1000).Bend(180, 60).Straight(1500).Build());
    EXPECT_TRUE(
        std::ranges::all_of(path.PathPieces(), [](const PathPiece& piece) { return piece.x >= 0 && piece.x <= 1; }));
}

TEST(OptimalPath, UnwrappingFlattensAHillAndKeepsTheLineCenteredAtGapsAndEnds) {
    const auto road = RoadBuilder().Straight(100).Slope(90, 40).Gap(10).Straight(100).Build();
    Math::Vector2 end;
    const auto segments = GenerateUnwrappedRoadSegments(road, end);
    // Laid flat, the slope counts with its arc length, 40 * pi / 2 = 62.8, so the end lies at 100
    // + 62.8 + 10 + 100 = 272.8.
    EXPECT_TRUE(IsNear(end, {272.8f, 0, 0}, 0.1f));
    for (const auto& [piece, constriction] : {std::pair{39, 1.0f}, {40, 0.0f}, {84, 0.9f}, {96, 0.0f}, {97, 1.0f}}) {
        EXPECT_EQ(segments.at(piece).constrict, constriction) << piece;
    }
}

}  // namespace
}  // namespace Brimvale
