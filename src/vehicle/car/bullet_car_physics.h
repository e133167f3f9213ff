#pragma once

#include <optional>
#include <span>

#include "engine/base/event.h"
#include "vehicle/car/battle_car_physics.h"
#include "vehicle/car/transmission.h"

namespace Brimvale {

class IBattleInput;
class ICollisionObject;
class IVehicle;

/// A racer's car: turns a control byte into forces on a ray-cast vehicle, and deals with walls, gravel, other cars
/// and falling off the road. See docs/vehicle.md for the ideas behind it.
///
/// Construct it, place it with `ResetCarPosition`, call `InitCar`, and then step the physics world.
class BulletCarPhysics final : public BattleCarPhysics {
public:
    static constexpr int WheelIndexBL = 0;
    static constexpr int WheelIndexBR = 1;
    static constexpr int WheelIndexFR = 2;
    static constexpr int WheelIndexFL = 3;
    static constexpr float SuspensionRestLength = 1.2f;  ///< m
    static constexpr float WheelRadius = 0.5f;           ///< m
    static constexpr float DriftAngle = 50;              ///< Degrees that the tail swings out in a full drift.

    /// Every reference must outlive the car. Only the player's car (`isPlayer`) rams others.
    BulletCarPhysics(ICarHost& host, bool isPlayer, const IBattleInput& input, IPhysics& physics,
                     const CarConfiguration& carConfig, const std::vector<RoadPiece>& roadPieces, RoadPath& roadPath,
                     SteeringTargetGenerator& targetGenerator, Brimvale::Transmission transmission,
                     const BattleCarLevelUpState& levelUpState, int playerIndex);

    void InitCar() override;
    void CleanUp() override;

    void ResetCarToRoadSurface(bool giveAfterResetBoost) override;
    /// Parks the car at the start of the road. Does not count as a reset.
    void ResetCarToBeginning();
    void StopCars();
    /// Brakes the car steadily so that it comes to rest within this many metres of travel, and stops it dead where
    /// none are left.
    void StopWithin(float distance);
    /// How far the car would roll while `StopWithin` brakes it from its present speed, in metres.
    float StoppingDistance() const;

    /// Measures the `AirRoadDistance` of jumps along this direction rather than across the road's plane.
    void SetRoadForward(Math::Vector3 forward) { airRoadForward = forward; }
    void ResetRoadForward() { airRoadForward.reset(); }
    /// Restarts the current stretch's distances and road time; the air time runs on.
    void ResetAllCounters();

    /// Charges this share of a full after-drift boost.
    void AccumulateAfterDriftBoostAmount(float relativeAmount);

    float GetTireFriction() const;
    void SetTireFriction(float friction);
    std::span<const float> GetWheelSteeringAngles() const;     ///< Degrees.
    std::span<const float> GetWheelRotations() const;          ///< Degrees.
    std::span<const float> GetWheelSuspensionLengths() const;  ///< Metres.

    float DriftingVisualFactor() const override { return drift.VisualFactor; }
    bool IsVisuallyDrifting() const { return drift.VisualFactor != 0; }
    /// Seconds for which the drift has been charging a boost.
    float CurrentDriftDuration() const { return currentDriftDuration; }
    bool IsCarUpsideDown() const override;
    bool DebugUsingTrackCollisionOptimization() const { return usingOptimizedCollisionMask; }

    // Handling aids that the standard tick does not use.
    void UpdateCarDownForce();
    void DampenCarSpinning();
    void ForceCarToRoadSurface(float deltaTimeSecs);
    void SetHandBrake(float brake);

    Brimvale::Transmission Transmission;

    // Written by the race and by items.
    bool CarToCarCollisionsActive = true;
    float CurrentRacePositionSpeedBonus = 0;  ///< Share added to the top speed; negative slows.

    // Everything below is written by the car.
    float TransmissionFactor = 0;     ///< The acceleration curve at the current speed, in g.
    bool RequiresDriftReset = false;  ///< A wall spoiled this drift; it scores nothing until it has ended.
    bool CarWasReset = false;         ///< It left the track in the last step. Other resets show in `NumCarResets`.
    int NumCarResets = 0;
    bool IsCollidingWithRoad = false;  ///< The chassis itself, not a wheel.
    bool IsCollidingWithOtherCar = false;
    bool DebugSuspensionCannotTouchGround = false;

    // The current and the last finished stretch in the air and on the road, in seconds and metres.
    float AirTime = 0;
    float AirDistance = 0;
    float AirRoadDistance = 0;
    float PreviousAirTime = 0;
    float PreviousAirDistance = 0;
    float PreviousAirRoadDistance = 0;
    float RoadTime = 0;
    float RoadDistance = 0;
    float PreviousRoadTime = 0;
    float PreviousRoadDistance = 0;

    Engine::Event<> OutsideOfTrackReset;
    Engine::Event<Math::Vector3> WallCollision;  ///< The point on the wall, in every tick of contact.
    Engine::Event<> AirTimeStart;
    Engine::Event<float, float, float> AirTimeUpdate;  ///< Duration, distance, distance along the road.
    Engine::Event<float, float, float> AirTimeEnd;     ///< Duration, distance, distance along the road.
    Engine::Event<> RoadTimeStart;
    Engine::Event<float, float> RoadTimeUpdate;  ///< Duration, distance.
    Engine::Event<float, float> RoadTimeEnd;     ///< Duration, distance.
    Engine::Event<ICollisionObject&> BattleCollectibleTriggerVolumeCollision;
    Engine::Event<> TouchingWallEnd;

    // These carry `PlayerIndex` first.
    Engine::Event<int> TouchingWallStart;
    Engine::Event<int, float> UpdateRPM;  ///< 0 at idle, 1 at the redline.
    Engine::Event<int> DriftStart;        ///< Only for drifts held long enough to be heard.
    Engine::Event<int> DriftEnd;
    Engine::Event<int> AccelerationStart;
    Engine::Event<int> AccelerationEnd;
    Engine::Event<int> BrakeStart;
    Engine::Event<int> BrakeEnd;
    Engine::Event<int> AfterDriftBoostStart;
    Engine::Event<int> AfterDriftBoostEnd;

private:
    /// Everything about a drift that a reset forgets. Signs are -1 for left and 1 for right.
    struct DriftMemory {
        bool RoadCurvatureSignWasStored = false;
        float RoadCurvatureSignAtStart = 0;
        float LockedDirectionSign = 0;
        float ApplyForceFactor = 0;  ///< Drives the sideways impulse.
        float LaneFactor = 0;        ///< Draws the steering target towards an edge.
        float VisualFactor = 0;      ///< Swings the model's tail out.
        float BoostApplyTime = 0;    ///< s of released boost left.
        float BoostAccumulator = 0;  ///< s of boost charged.
    };

    void PhysicsPreTickCallback(float deltaTimeSecs) override;
    void PhysicsPostTickCallback(float deltaTimeSecs) override;
    void ReportWallGrinding();
    void Push(Math::Vector3 impulse);
    /// Stores `value` in `flag`, and raises one of the two events if that changed it.
    void SetAndReport(bool& flag, bool value, Engine::Event<int>& started, Engine::Event<int>& ended);

    // bullet_car_physics_pedals.cpp
    void UpdateCarAcceleration(float deltaTimeSecs) override;
    void UpdateTransmission(float deltaTimeSecs);
    void ProcessPedalInput();
    void ProcessDriftInput();
    void ProcessBoostInput(float deltaTimeSecs);
    void ProcessShifting();
    void SetBrakePedal(float brake);
    void ApplyEngineForce(float force);
    float ShareOfMaxSpeed() const;
    float GetModifiedCarSpeedWithBonuses() const;
    float ApplyBoostAndSlowdownEffectsToEngineForce(float force) const;

    // bullet_car_physics_drift.cpp
    void UpdateCarDrifting(float deltaTimeSecs) override;
    void UpdateDriftFactors(float deltaTimeSecs);
    void ApplyDriftImpulse(float deltaTimeSecs);
    void HandleDriftDirectionLocking();
    void HandleDriftDirectionUnlocking(bool driftForceWasZeroed);
    float GetCurrentDriftDirection() const;
    void HandleAfterDriftBoost(float deltaTimeSecs) override;
    void AccumulateAfterDriftBoost(float deltaTimeSecs);
    void ApplyAccumulatedAfterDriftBoost(float deltaTimeSecs);

    // bullet_car_physics_steering.cpp
    void UpdateCarSteering(float deltaTimeSecs) override;
    float Seek(float currentValue, float seekValue, float deltaTimeSecs);
    void TurnSteeringWheel(float desiredSteeringAngle, float deltaTimeSecs);

    // bullet_car_physics_edges.cpp
    void UpdateTrackEdgeCollisions(float deltaTimeSecs) override;
    void UpdateOutsideOfTrack(float deltaTimeSecs);
    bool HandleWallCollisionCheck(const RoadSide& side, float sideSign);
    float WallContactRadius() const;
    std::optional<Math::Vector3> CalcWallPenetrationResolveVectorForVehicle(float radius, Math::Vector3 wallPos,
                                                                            float sideSign) const;
    void BounceOffWall(Math::Vector3 resolve, float sideSign);
    void ApplyGravelAndWallSlowdowns(float deltaTimeSecs) override;

    // bullet_car_physics_reset.cpp
    void DetectOutsideOfTrackBoundary(float deltaTimeSecs);
    void ParkOnRacingLine(float distance);

    // bullet_car_physics_contacts.cpp
    void UpdateAirAndRoadTime(float deltaTimeSecs);
    void ContinueAirTime(float deltaTimeSecs);
    void TakeOff();
    void Land();
    void BeginBounceReduction();
    void UpdateSuspensionAdjustments(float deltaTimeSecs) override;
    void UpdateCollisionOptimization(float deltaTimeSecs) override;
    float EstimateDistanceToClosestCollidableRoadPiece() const;
    void ContactAddedCallback(ContactPoint& contact) override;
    void HandleRoadContact();
    void LiftChassisOutOfRoad();
    bool RamOtherCar(const ContactPoint& contact, bool thisIsObject0);

    const bool isPlayer;
    const IBattleInput& input;
    IVehicle* vehicle = nullptr;  ///< Owned by the world; null before `InitCar`.

    bool inForwardGear = true;
    float carSpeedMPH = 0;

    float carDimRatio = 0;       ///< Track width over wheelbase.
    float steeringValue = 0;     ///< Degrees of the inner front wheel; positive steers right.
    float integral = 0;          ///< Of the steering error.
    float lastProportional = 0;  ///< Last tick's steering error.

    DriftMemory drift;
    float currentDriftDuration = 0;

    bool prevIsGrindingWall = false;
    float strandedTime = 0;                         ///< s the chassis has touched the road with no wheel down.
    float bounceReductionCounter = 0;               ///< s
    float collisionOptimizationRequestCounter = 0;  ///< s
    bool usingOptimizedCollisionMask = false;
    std::optional<Math::Vector3> airRoadForward;
};

}  // namespace Brimvale
