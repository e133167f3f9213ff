#pragma once

#include <array>
#include <vector>

#include "foundation/matrix.h"
#include "foundation/quaternion.h"
#include "foundation/vector2.h"
#include "foundation/vector3.h"
#include "track/track_surface.h"
#include "track/world_configuration.h"
#include "vehicle/car/ai_car_catch_up_mode.h"
#include "vehicle/car/car_interpolation.h"
#include "vehicle/car/car_state.h"
#include "vehicle/tuning/car_configuration.h"

namespace Brimvale {

class ICarHost;
class IPhysics;
class IRigidBody;
class RoadPath;
class SteeringTargetGenerator;
struct BattleCarLevelUpState;
struct ContactPoint;
struct DriftingAndSkiddingConfiguration;
struct RoadPiece;

/// The half of a car that knows the road: where the car is on it, how it bends ahead, where to steer, and the order
/// of work in a tick. `BulletCarPhysics` is the half that moves the chassis.
///
/// A car never runs by itself: it hooks into the physics world when constructed, and works whenever that is stepped.
/// So it cannot be moved, and the world must not be stepped after the car is gone.
class BattleCarPhysics {
public:
    using CarConfiguration = Brimvale::CarConfiguration;
    using CarInterpolation = Brimvale::CarInterpolation;
    using CarState = Brimvale::CarState;
    using WorldConfiguration = Brimvale::WorldConfiguration;

    static constexpr int NumWheels = 4;
    static constexpr Math::Vector3 CarAxisForward{0, 0, 1};
    static constexpr Math::Vector3 CarAxisRight{1, 0, 0};
    static constexpr Math::Vector3 CarAxisUp{0, 1, 0};

    // Bit i asks the race to fire the racer's utility i.
    static constexpr int ActivateUtilityBitProtection = 1;  ///< The car was put back on the road.
    static constexpr int ActivateUtilityBitImpact = 2;      ///< The player's car rammed it.
    static constexpr int ActivateUtilityBitBackFlip = 4;    ///< Drift was pressed in the air.

    static constexpr float MaxBoostSecs = 5;
    static constexpr float MaxFlippedOnRoofTimeBeforeReset = 0.7f;  ///< s

    BattleCarPhysics(const BattleCarPhysics&) = delete;
    BattleCarPhysics& operator=(const BattleCarPhysics&) = delete;
    virtual ~BattleCarPhysics() = default;

    /// Builds the chassis at the place given to `ResetCarPosition`.
    virtual void InitCar() = 0;
    /// Tears down the *whole* physics world. No car may be asked about its chassis afterwards.
    virtual void CleanUp() = 0;

    /// Sets the road position (x: metres to the right, y: metres along the road) from the centre line or the racing
    /// line. The chassis stays where it is.
    void ResetCarPosition(Math::Vector2 position, bool useOptimalPath);
    /// Puts the car back on a safe stretch of road behind it.
    virtual void ResetCarToRoadSurface(bool giveAfterResetBoost) = 0;
    /// Re-anchors the road position after something else has carried the car along the road.
    void ResetSteeringTarget();
    void SetCarPhysicsPosition(Math::Vector3 position, Math::Quaternion rotation);
    void SetCarPhysicsPosition(const Math::Matrix3x4& transform);
    void IncreaseLapCounter() { ++car.LapsCompleted; }
    void ResetActivateUtilityBits() { ActivateUtilityBits = 0; }
    void ResetSkidding() { SkiddingValue = 0; }

    IRigidBody& CarBody() const { return *carBody; }
    Math::Vector3 CarPosition() const;
    Math::Quaternion CarOrientation() const;
    Math::Vector3 CarForward() const;
    Math::Vector3 CarRight() const;
    Math::Vector3 CarUp() const;
    /// The road position's point, turned like the road piece there.
    Math::Matrix3x4 CarGameTransform() const;

    int CarRoadPieceIndex() const { return car.Position.RoadPieceIndex; }
    float CarDistance() const { return car.Position.Distance; }  ///< m from the start line, within the lap.
    int LapsCompleted() const { return car.LapsCompleted; }
    float CarSpeedMetersPerSec() const { return car.SpeedMetersPerSec; }  ///< Along the nose.
    float CarMaxSpeedMetersPerSec() const { return carConfig.MaxSpeedMetersPerSec; }
    /// Width, height and length of the chassis box, m.
    Math::Vector3 ChassisSize() const { return carConfig.ChassisDimensionsCS; }
    float Mass() const { return carConfig.Mass; }  ///< kg
    float CarLinearVelocity() const;               ///< m/s, in whatever direction.

    /// -1 (left) to 1 (right): how far to swing the model's tail out.
    virtual float DriftingVisualFactor() const = 0;
    virtual bool IsCarUpsideDown() const = 0;
    bool IsGrindingWall() const { return grindingWallCounter > 0; }
    bool IsOutsideTrack() const { return outsideOfTrackCounter > 0; }
    bool IsOnGravel() const { return IsOutsideTrack() && outsideOfTrackOnSideWithGravel && WheelsTouchingGround > 0; }
    /// Seconds left on its roof before a reset; 0 while no countdown runs.
    float OnRoofCounter() const { return onRoofCounter; }
    /// Seconds spent on its roof. Only meaningful while `OnRoofCounter` is above 0.
    float OnRoofDuration() const { return onRoofCounter >= 0 ? MaxFlippedOnRoofTimeBeforeReset - onRoofCounter : 0; }
    float DebugFlippedOnRoofResetCounter() const { return onRoofCounter; }
    float DebugOutOfTrackAirborneResetCounter() const { return outsideOfTrackAirTime; }

    const int PlayerIndex;
    CarInterpolation InterpolatedValues;

    // Written by the race and by items.
    AICarCatchUpMode AICatchUpMode = AICarCatchUpMode::None;
    int ActivateUtilityBits = 0;
    bool IsInWheelieMode = false;
    float WheelieModeFactor = 0;  ///< 0 (level) to 1 (nose up).
    bool IsInBoostMode = false;   ///< The boost item is running.

    // Everything below is written by the car.
    float RPM = 0;
    float RedlineRPM = 0;
    int CurrentGear = 0;
    bool IsAccelerating = false;  ///< The throttle button is held; without it the car only cruises.
    bool IsBraking = false;
    float BoostGauge = MaxBoostSecs;  ///< s. Nothing drains it.
    float BoostCooldown = 0;          ///< s until the gauge refills.

    Math::Vector3 SteeringTargetWithSkid;
    Math::Vector3 SteeringTargetWithoutSkidForCamera;
    float RoadNearbyCurvatureDot = 0;          ///< About 7.5 m / radius of the racing line; positive bends left.
    float RoadAheadCurvatureSignForDrift = 0;  ///< The next bend: -1 left, 1 right, 0 none within 600 m.
    float SkiddingValue = 0;                   ///< Positive slides right.
    float DebugRoadCurvatureDot = 0;
    int DebugCurvatureClass = 0;
    int DebugSpeedClass = 0;

    bool IsDriftingRequested = false;
    bool IsExplicitLeftDriftRequested = false;
    bool IsExplicitRightDriftRequested = false;
    bool IsDriftingForceApplied = false;
    bool IsInLongDrift = false;
    float SecsSinceDriftStart = 0;    ///< Since the request began.
    float DriftingDuration = 0;       ///< s for which the drift force has acted.
    float DriftingForceWithSign = 0;  ///< -1 (left) to 1 (right).
    float DriftingLaneSelection = 0;  ///< -1 (left edge) to 1 (right edge).
    float LateralVelocityPctg = 0;    ///< Share of the speed that is sideways.
    bool IsDriftBoostAccumulating = false;
    float DriftBoostAccumatedValueNormalized = 0;  ///< The charge, 0..1.
    bool IsAfterDriftBoosting = false;

    std::array<Math::Vector3, NumWheels> WheelContactPoints{};
    int WheelsTouchingGround = 0;
    bool AllWheelsInContact = false;
    float NormalizedX = 0.5f;  ///< Across the road: 0 at the left edge, 1 at the right.
    TrackSurface CurrentTrackSurface = TrackSurface::Regular;

protected:
    /// Every reference must outlive the car. `levelUpState` may still be filled in after construction.
    BattleCarPhysics(ICarHost& host, IPhysics& physics, const CarConfiguration& carConfig,
                     const DriftingAndSkiddingConfiguration& driftConfig, const std::vector<RoadPiece>& roadPieces,
                     RoadPath& roadPath, SteeringTargetGenerator& targetGenerator,
                     const BattleCarLevelUpState& levelUpState, int playerIndex);

    virtual void PhysicsPreTickCallback(float deltaTimeSecs);
    virtual void PhysicsPostTickCallback(float deltaTimeSecs);
    virtual void ContactAddedCallback(ContactPoint& contact) = 0;

    virtual void UpdateCollisionOptimization(float deltaTimeSecs) = 0;
    virtual void UpdateSuspensionAdjustments(float deltaTimeSecs) = 0;
    virtual void UpdateCarAcceleration(float deltaTimeSecs) = 0;
    virtual void UpdateCarDrifting(float deltaTimeSecs) = 0;
    virtual void UpdateCarSteering(float deltaTimeSecs) = 0;
    virtual void UpdateTrackEdgeCollisions(float deltaTimeSecs) = 0;
    virtual void ApplyGravelAndWallSlowdowns(float deltaTimeSecs) = 0;
    virtual void HandleAfterDriftBoost(float deltaTimeSecs) = 0;

    const RoadPiece& CurrentRoadPiece() const;
    /// Metres above the plane of the road.
    float CalcApproxVehicleHeightOnRoad() const;
    void BeginFlippedOnRoofResetCounter();

    /// One side of the road, level with the car.
    struct RoadSide {
        Math::Vector3 Edge;
        Math::Vector3 WallPos;
        bool HasWall = false;
        float GravelWidth = 0;  ///< In road widths.
    };

    ICarHost& host;
    IPhysics& physics;
    const CarConfiguration& carConfig;
    const DriftingAndSkiddingConfiguration& driftConfig;
    const std::vector<RoadPiece>& roadPieces;
    const BattleCarLevelUpState& levelUpState;
    IRigidBody* carBody = nullptr;  ///< Owned by the world; null before `InitCar`.
    CarState car;

    Math::Vector3 roadForward;
    Math::Vector3 roadUp;
    Math::Vector3 roadRight;
    RoadSide roadLeftSide;
    RoadSide roadRightSide;
    bool allowTrick = false;

    float grindingWallCounter = 0;    ///< s
    float wallBounceBackCounter = 0;  ///< s
    float wallBounceBackValue = 0;    ///< Shifts the steering target away from a wall, like skid.
    float outsideOfTrackCounter = 0;  ///< s
    bool outsideOfTrackOnSideWithGravel = false;
    float outsideOfTrackAirTime = 0;  ///< s
    float onRoofCounter = 0;          ///< s

private:
    void UpdateFlippedOnRoofResetCounter(float deltaTimeSecs);
    void UpdateCarPosition();
    void AddInterpolationSample(bool interpolate);
    void UpdateRoadWallInfo();
    void UpdateSteeringTarget(float deltaTimeSecs);

    // battle_car_physics_skid.cpp
    void UpdateRoadCurvatureInfoForDrifting();
    FullRoadPosition GetCarPositionOnPathCenter() const;
    float CalculateSteeringCurvatureDot(const FullRoadPosition& pathCenterPos) const;
    void FindRoadAheadCurvatureSign(const FullRoadPosition& pathCenterPos);
    void UpdateSteeringSkidding(float deltaTimeSecs);
    int SkiddingSpeedClass() const;
    int SkiddingCurvatureClass() const;
    int CurvatureClassesOfHelp() const;
    void MoveSkiddingValueTowardsNewDesiredValue(float newSkiddingValue, float deltaTimeSecs);
    void ReduceSkiddingBasedOnDriftDuration();

    RoadPath& roadPath;  ///< Not const: cars fill its curvature caches.
    SteeringTargetGenerator& targetGenerator;
};

}  // namespace Brimvale
