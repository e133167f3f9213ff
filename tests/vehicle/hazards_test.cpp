/*
 * Puts cars into trouble and checks how they come out of it: gravel, walls, jumps, hard landings,
 * lost roads, awkward poses and contact with other bodies. Typically a car settles on a straight
 * strip, then its pose or velocity is overwritten and the rig runs on. Callbacks that record
 * events are added before the run that should raise them. RunUntil returns infinity when its limit
 * passes first, which some tests expect and others rule out with an upper bound.
 */
#include <gmock/gmock.h>

#include "support/driving_rig.h"
#include "support/math_assertions.h"
#include "support/road_builder.h"
#include "track/procedural/road_generator.h"
#include "vehicle/rigid_body.h"

namespace Brimvale {
namespace {

using namespace Testing;
using Math::Quaternion;
using Math::Vector3;

std::vector<RoadPiece> Strip(float gravel = 0, bool walls = false) {
    return RoadBuilder().Sides(gravel, walls).Straight(600).Build();
}

// The whole rig runs for these 2 s, so cars added earlier move on as well. Speeds and multipliers
// are set after the call, or they would act during the settling.
DrivingRig::Driver& AddSettledCar(DrivingRig& rig, Math::Vector2 place) {
    auto& driver = rig.AddCar(place);
    rig.Run(2);
    return driver;
}

TEST(Hazards, GravelSlowsACarDownToTwentyMetresASecond) {
    // Steering back to the road costs speed too, so each run is compared with one of a car that gravel cannot slow.
    const auto speedLost = [](float metresRight, float speed) {
        const auto speedAfter = [&](float offroadForceMultiplier) {
            DrivingRig rig(Strip(1));
            auto& driver = AddSettledCar(rig, {metresRight, 20});
            driver.Level.OffroadForceMultiplier = offroadForceMultiplier;
            driver.Car.CarBody().SetLinearVelocity(WorldConfig.Forward * speed);
            rig.Run(0.25f);
            return driver.Car.CarSpeedMetersPerSec();
        };
        // Both runs differ only in the multiplier, so the difference is what gravel alone took
        // away. On the road, or below 20 m/s as with 18, the runs must match exactly; at 60 m/s,
        // 0.25 s of gravel costs about 6.5 m/s.
        return speedAfter(0) - speedAfter(1);
    };
    EXPECT_EQ(speedLost(0, 60), 0);
    EXPECT_NEAR(speedLost(25, 60), 6.5f, 0.5f);
    EXPECT_NEAR(speedLost(-25, 60), 6.5f, 0.5f);
    EXPECT_EQ(speedLost(25, 18), 0);
}

TEST(Hazards, WallsHoldACarAndTurnItBack) {
    for (const float side : {-1.0f, 1.0f}) {
        DrivingRig rig(Strip(0, true));
        auto& driver = AddSettledCar(rig, {0, 50});
        auto& car = driver.Car;
        std::vector<Vector3> hits;
        car.WallCollision.Add([&](Vector3 point) { hits.push_back(point); });
        // Goes up when a wall contact starts and down when it ends. It must be 1 during the grind
        // and 0 at the end, which shows that the two events come in pairs.
        int grindsOpen = 0;
        car.TouchingWallStart.Add([&](int) { ++grindsOpen; });
        car.TouchingWallEnd.Add([&] { --grindsOpen; });

        car.SetCarPhysicsPosition(car.CarPosition(),
                                  Quaternion::AngleAxis(side * 60, WorldConfig.Up) * car.CarOrientation());
        // The nose points 60 degrees off the road's direction, so of the 70 m/s about 60.6 go
        // straight at the wall and 35 along it.
        car.CarBody().SetLinearVelocity(car.CarForward() * 70);
        driver.Input.Current = kThrottle;
        rig.RunUntil([&] { return car.IsGrindingWall(); }, 1);
        EXPECT_TRUE(car.RequiresDriftReset);
        EXPECT_EQ(grindsOpen, 1);

        EXPECT_TRUE(std::isinf(rig.RunUntil([&] { return car.IsOutsideTrack(); }, 5)));
        ASSERT_FALSE(hits.empty());
        EXPECT_NEAR(Vector3::Dot(hits.front(), WorldConfig.Right), side * RoadBuilder::kHalfWidth, 0.01f);
        EXPECT_EQ(grindsOpen, 0);
        // A cosine above 0.98 leaves less than 11.5 degrees between the car and the road's
        // direction, down from 60.
        EXPECT_GT(Vector3::Dot(car.CarForward(), WorldConfig.Forward), 0.98f);
    }
}

TEST(Hazards, ACarExactlyOnTheWallIsPushedInside) {
    DrivingRig rig(Strip(0, true));
    // With its centre on the wall itself, the car has no clear side to be pushed to. It must end
    // up inside, between 0.85 and 0.95 of the way to the right edge.
    auto& car = rig.AddCar({RoadBuilder::kHalfWidth, 21}).Car;
    rig.Run(1);
    EXPECT_THAT(car.NormalizedX, testing::AllOf(testing::Gt(0.85f), testing::Lt(0.95f)));
}

TEST(Hazards, FliesOverAGapAsksForAFlipAndLands) {
    RoadBuilder road;
    road.Straight(300).Slope(12, 120).Straight(10).Gap(2);
    // These features apply to the pieces added from here until they are cleared below, so the
    // stretch after the gap cannot be landed on by a car that falls short.
    road.Features = {.NonCollidableTrack = true, .AllowTrick = true};
    road.Slope(-20, 60).Straight(10).Slope(8, 60);
    road.Features = {};
    DrivingRig rig(road.Straight(400).Build());
    auto& driver = AddSettledCar(rig, {0, 8});
    auto& car = driver.Car;
    std::vector<float> flights;
    car.AirTimeEnd.Add([&](float, float, float alongRoad) { flights.push_back(alongRoad); });

    driver.Input.Current = kThrottle;
    rig.RunUntil([&] { return car.AirTime > 0.05f; });
    driver.Input.Current = kDrift;
    rig.Tick();
    // The flip does not come with the first tick of the button, but within the next 0.15 s.
    // Comparing the whole mask also shows that no other bit is set.
    EXPECT_EQ(car.ActivateUtilityBits, 0);
    rig.Run(0.15f);
    EXPECT_EQ(car.ActivateUtilityBits, BattleCarPhysics::ActivateUtilityBitBackFlip);

    driver.Input.Current = kThrottle;
    rig.Run(3);
    // A bounce may add further flights, so only the first is measured. Reading it from an empty
    // list would be undefined, hence the assertion that stops the test.
    ASSERT_FALSE(flights.empty());
    EXPECT_NEAR(flights.front(), 60, 15);
    EXPECT_TRUE(car.AllWheelsInContact);
    EXPECT_GT(car.CarSpeedMetersPerSec(), 60);
    EXPECT_EQ(car.NumCarResets, 0);
}

TEST(Hazards, AHardLandingDoesNotGoThroughTheRoad) {
    for (const float height : {5.0f, 12.0f, 20.0f, 30.0f}) {
        DrivingRig rig(Strip());
        auto& car = AddSettledCar(rig, {0, 20}).Car;
        car.CarBody().SetWorldPosition(car.CarPosition() + WorldConfig.Up * height);
        car.CarBody().SetLinearVelocity(WorldConfig.Forward * 60);
        rig.Run(5);
        EXPECT_EQ(car.NumCarResets, 0) << height;
        EXPECT_TRUE(car.AllWheelsInContact) << height;
    }
}

TEST(Resets, ACarThatLeavesTheRoadGoesBackToASafeRunUp) {
    // From and To are metres along the road. A reset goes back 120 m, from 401 to 281, but not
    // past the start: 101 leads to 2. An unsafe piece at 300 m lies within that run-up and moves
    // the target back to 241. A jump track returns the car to the start.
    const struct {
        const char* Name;
        TrackType Type;
        float From;
        int UnsafePiece;
        float To;
    } cases[] = {
        {"safe road", TrackType::Normal, 401, 0, 281},
        {"near the start", TrackType::Normal, 101, 0, 2},
        {"unsafe piece at 300 m", TrackType::Normal, 401, 150, 241},
        {"jump track", TrackType::Jump, 401, 0, 2},
        {"distance track", TrackType::Distance, 401, 0, 281},
    };
    for (const auto& [name, type, from, unsafePiece, to] : cases) {
        SCOPED_TRACE(name);
        auto road = Strip();
        // Pieces are 2 m long, so index 150 begins at 300 m. The other cases mark piece 0, which
        // ends at the 2 m where the resets near the start arrive.
        road[unsafePiece].NonRespawnableArea = true;
        DrivingRig rig(road);
        rig.Type = type;
        auto& car = rig.AddCar({20, from}).Car;
        int reported = 0;
        car.OutsideOfTrackReset.Add([&] { ++reported; });

        EXPECT_NEAR(rig.RunUntil([&] { return car.CarWasReset; }), 1.1f, 0.05f);
        EXPECT_NEAR(car.CarPosition().x, to, 0.01f);
        // The drawn position must jump along with the body, or the car would be seen sliding back
        // from where it left the road.
        EXPECT_TRUE(IsNear(car.InterpolatedValues.CalculateInterpolatedPosition(0).Position, car.CarPosition()));
        EXPECT_TRUE(IsNear(car.CarBody().GetLinearVelocity(), WorldConfig.Forward * 25));
        EXPECT_EQ(car.ActivateUtilityBits, BattleCarPhysics::ActivateUtilityBitProtection);
        EXPECT_EQ(rig.CountersDisabled, type == TrackType::Distance);

        rig.Run(3);
        EXPECT_TRUE(car.AllWheelsInContact);
        EXPECT_EQ(reported, 1);
    }
}

// A generated road has neither walls nor gravel, so a car that slides off its edge is lost to it and put back.
TEST(Resets, ACarOffTheEdgeOfAGeneratedRoadIsPutBackOnIt) {
    DrivingRig rig(RoadGenerator(4, kProceduralRoadConfiguration).Generate());
    auto& car = rig.AddCar({kProceduralRoadConfiguration.PieceHalfWidth + 3, 30}).Car;
    EXPECT_LT(rig.RunUntil([&] { return car.NumCarResets == 1; }, 10), 10);
    rig.Run(3);
    EXPECT_EQ(car.NumCarResets, 1);
    EXPECT_TRUE(car.AllWheelsInContact);
}

TEST(Resets, ACarOnItsRoofIsPutBackOnItsWheels) {
    DrivingRig rig(Strip());
    auto& car = AddSettledCar(rig, {0, 200}).Car;
    car.SetCarPhysicsPosition(car.CarPosition(),
                              Quaternion::AngleAxis(180, WorldConfig.Forward) * car.CarOrientation());

    EXPECT_LT(rig.RunUntil([&] { return car.OnRoofCounter() > 0; }), 1);
    // Timed from the moment the roof counter starts, not from the turn, because each RunUntil
    // measures its own wait.
    EXPECT_NEAR(rig.RunUntil([&] { return car.NumCarResets == 1; }), 0.7f, 0.04f);
    EXPECT_FALSE(car.IsCarUpsideDown());
}

TEST(Resets, ACarStandingOnItsNoseOrTailIsPutBackOnItsWheels) {
    const struct {
        const char* Name;
        Quaternion Turn;
    } cases[] = {
        {"on its tail", Quaternion::AngleAxis(-80, WorldConfig.Right)},
        {"on its nose", Quaternion::AngleAxis(80, WorldConfig.Right)},
    };
    for (const auto& [name, turn] : cases) {
        SCOPED_TRACE(name);
        DrivingRig rig(Strip());
        auto& driver = AddSettledCar(rig, {0, 200});
        auto& car = driver.Car;
        driver.Input.Current = IBattleInput::AccelerateBit;
        car.SetCarPhysicsPosition(car.CarPosition() + WorldConfig.Up * 2, turn * car.CarOrientation());

        const float secs = rig.RunUntil([&] { return car.NumCarResets == 1; }, 10);
        // At 80 degrees the car is not on its roof, so this reset takes 3 to 4 s where the one for
        // a roof takes under 2. Without a reset the time is infinite and the upper bound fails.
        EXPECT_GT(secs, 3);
        EXPECT_LT(secs, 4);
        rig.Run(3);
        EXPECT_TRUE(car.AllWheelsInContact);
    }
}

/// One car rolls at 30 m/s into another that is parked.
struct Shunt {
    // The player is added first in either layout, and only the places at 20 and 30 m are swapped.
    // Player keeps its reference while the second car is added, so the rig must not move its
    // drivers in memory.
    explicit Shunt(bool playerIsBehind)
        : Player(Rig.AddCar({0, playerIsBehind ? 20.0f : 30.0f}).Car),
          Other(Rig.AddCar({0, playerIsBehind ? 30.0f : 20.0f}).Car),
          Behind(playerIsBehind ? Player : Other) {
        Rig.Run(2);
    }
    void Go() {
        Behind.CarBody().SetLinearVelocity(WorldConfig.Forward * 30);
        // At 30 m/s this covers 18 m, enough to close the 10 m between the centres and, if nothing
        // is hit, to pass the other car.
        Rig.Run(0.6f);
    }

    DrivingRig Rig{Strip()};
    BulletCarPhysics& Player;
    BulletCarPhysics& Other;
    BulletCarPhysics& Behind;
};

TEST(Contacts, ThePlayerRamsWhicheverCarJoinedTheWorldLast) {
    for (const bool playerJumpedLast : {false, true}) {
        Shunt shunt(true);
        // Leaving the ground and landing takes a body out of the world and adds it again.
        auto& jumper = playerJumpedLast ? shunt.Player : shunt.Other;
        jumper.CarBody().SetLinearVelocity(WorldConfig.Up * 12);
        shunt.Rig.Run(3);

        shunt.Go();
        EXPECT_GT(shunt.Rig.Rams, 0);
        // The mark goes to the car that was hit and not to the player, whichever body the contact
        // lists first.
        EXPECT_EQ(shunt.Other.ActivateUtilityBits, BattleCarPhysics::ActivateUtilityBitImpact);
        EXPECT_GT(shunt.Other.CarSpeedMetersPerSec(), 5);
        EXPECT_EQ(shunt.Player.ActivateUtilityBits, 0);
    }
}

TEST(Contacts, OtherCarsShoveButNeverRam) {
    Shunt shunt(false);
    shunt.Go();
    EXPECT_GT(shunt.Player.CarSpeedMetersPerSec(), 5);
    EXPECT_EQ(shunt.Rig.Rams, 0);
    EXPECT_EQ(shunt.Player.ActivateUtilityBits, 0);
}

TEST(Contacts, AGhostIsDrivenThrough) {
    Shunt shunt(true);
    shunt.Other.CarToCarCollisionsActive = false;
    shunt.Go();
    EXPECT_NEAR(shunt.Player.CarSpeedMetersPerSec(), 30, 0.1f);
    EXPECT_NEAR(shunt.Other.CarDistance(), 30, 0.01f);
    EXPECT_EQ(shunt.Rig.Rams, 0);
}

TEST(Contacts, AGhostMayShareACarsPlace) {
    DrivingRig rig(Strip());
    auto& car = rig.AddCar({0, 20}).Car;
    // The flag is set before the first tick, so the overlapping bodies never push each other
    // apart.
    rig.AddCar({0, 20}).Car.CarToCarCollisionsActive = false;
    rig.Run(5);
    EXPECT_TRUE(IsNear(car.CarPosition(), {20, 0, -1.171f}, 0.01f));
}

TEST(Contacts, ATokenIsTouchedButNotFelt) {
    DrivingRig rig(Strip());
    // The sphere hangs at about the height of a settled car and 40 m ahead of it, so at 70 m/s it
    // is reached in under 0.6 s. Its mask names both car groups, so it is felt whichever one the
    // car is in.
    const ICollisionObject& token = rig.Physics.CreateGhostSphere(
        {60, 0, -1.2f}, 1.5f, CollisionTypes::Collectible, CollisionTypes::Car | CollisionTypes::CarNoTrackCollision);
    auto& car = AddSettledCar(rig, {0, 20}).Car;
    bool touched = false;
    car.BattleCollectibleTriggerVolumeCollision.Add([&](ICollisionObject& object) { touched = object.IsEqual(token); });

    car.CarBody().SetLinearVelocity(WorldConfig.Forward * 70);
    rig.Run(1);
    EXPECT_TRUE(touched);
    EXPECT_NEAR(car.CarSpeedMetersPerSec(), 70, 0.1f);
}

}  // namespace
}  // namespace Brimvale
