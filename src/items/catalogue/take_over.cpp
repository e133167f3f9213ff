/*
 * Carries the user's car along the road by setting its position, orientation and velocity in each
 * tick, and knocks nearby targets aside. `Begin` records how the car stood, and `Carry` blends
 * from that record towards the middle of the road and full speed. One strength value from 0 to 1
 * drives the lane, the turn, the speed and the force of the knocks. Both ways out of `Carry` go
 * through `HandBack`, which undoes the suffering that `Begin` started.
 */
#include "items/catalogue/take_over.h"

#include <bitset>

#include "core/game_time.h"
#include "items/catalogue/effect_helpers.h"
#include "race/input/battle_input.h"
#include "track/road_util.h"

namespace Brimvale::Item::ItemDefinitions {
namespace {

using Math::Quaternion;

// Strength is full after a fifth of the timeout: with 5 s it is 0.5 after 0.5 s and 1 from 1 s on.
constexpr float kRampsPerTimeout = 5;
constexpr float kTurnsInPerRamp = 2;  ///< The car faces along the road well before it has reached the middle.
constexpr float kCenterLane = 0.5f;

/// How the user's car stood when it was taken over.
struct TakeOver {
    float StartingVelocity;
    float StartingRoadX;
    float StartingHeight;
    Quaternion StartOrientation;
    std::bitset<kMaxRacers> KnockedRacers;
};

void Begin(BattleState& battle, Args& args) {
    BeginSuffering(battle, args);
    const BulletCarPhysics& car = *args.User->Car;
    const RoadPiece& piece = RoadPieceUnder(battle, *args.User);
    const Vector3 position = args.UserAtTimeOfButtonPress.PositionWS;
    args.SetPersistentData(TakeOver{
        .StartingVelocity = car.CarLinearVelocity(),
        .StartingRoadX = RoadUtil::WSPositionToRoadLSX(piece, position),
        .StartingHeight = Vector3::Dot(position - RoadUtil::ProjectWSPointToRoadPiece(piece, position), piece.Up),
        .StartOrientation = car.CarOrientation(),
    });
}

/// An open road does not wrap: past its end there is no piece, and the take-over stops.
float WrapIntoLap(ItemName item, const BattleState& battle, float distance) {
    const RoadPiece& last = battle.RoadPieces.back();
    if (!last.ConnectToNext) return distance;
    // On a closed lap of 1000 m, a `Magnet` that would reach 1003 m continues at 3 m.
    return std::fmod(distance, battle.TotalTrackDistance - (item == ItemName::Nos ? last.Length() : 0));
}

Quaternion Blend(ItemName item, Quaternion from, Quaternion to, float t) {
    if (item != ItemName::BeachBall) return Quaternion::Slerp(from, to, t);
    // q and -q are the same rotation, but blending across the sign would pass through zero.
    return Quaternion::Lerp(from, Quaternion::Dot(from, to) < 0 ? -to : to, t);
}

// Lane and orientation are blended from the recorded start, not from the previous tick, so errors
// do not add up. A car that began at lane 0.9 is at 0.7 when strength is 0.5, and by then it
// already faces along the road.
void UpdateUser(Args& args, const RoadPiece& piece, float roadT, Vector3 velocity, float strength) {
    const auto& takeOver = args.PersistentData<TakeOver>();
    const float lane = Math::Util::Lerp(takeOver.StartingRoadX, kCenterLane, strength);
    const Quaternion orientation =
        Blend(args.ItemUsed->Name, takeOver.StartOrientation, RoadUtil::RoadBasisAsRotation(piece),
              std::min(kTurnsInPerRamp * strength, 1.0f));

    BulletCarPhysics& car = *args.User->Car;
    car.SetCarPhysicsPosition(RoadUtil::RoadLStoWS(piece, lane, roadT) + piece.Up * takeOver.StartingHeight,
                              orientation);
    car.CarBody().SetLinearVelocity(velocity);
    car.Transmission.BoostActive = true;
    args.User->Input->Reset();
}

/// Each target gets the part of the push that lies along the line to it, so one alongside is barely moved.
void HitCloseTargets(BattleState& battle, Args& args, float radius, Vector3 push) {
    auto& knocked = args.PersistentData<TakeOver>().KnockedRacers;
    for (BattlePlayer* target : args.GetCurrentTargets(battle)) {
        const Vector3 offset = OffsetTo(*target, args);
        // A racer is knocked once per take-over, with the strength of that moment. One touched at
        // strength 0.2 gets at most 7 of the default 35 m/s and is not hit again later.
        if (knocked[target->Car->PlayerIndex] || offset.sqrMagnitude() >= radius * radius) continue;
        knocked[target->Car->PlayerIndex] = true;

        const Vector3 direction = DirectionOrZero(offset);
        target->Car->CarBody().ClearForces();
        // With a push of 35 m/s, a target 60 degrees off the forward direction gets 35 * 0.5 =
        // 17.5 m/s.
        Kick(*target, direction * Vector3::Dot(push, direction));
        if (args.ItemUsed->Name != ItemName::Magnet) ScoreHit(battle, args, *target);
    }
}

// Stops the spin and the forces left over from the ride, but leaves the linear velocity alone, so
// an exit speed set just before the call survives.
void HandBack(Args& args) {
    EndSuffering(args);
    BulletCarPhysics& car = *args.User->Car;
    car.CarBody().SetAngularVelocity(Vector3::zero);
    car.CarBody().ClearForces();
    car.ResetSteeringTarget();
}

bool Carry(const TakeOverConfig& config, BattleState& battle, Args& args) {
    BulletCarPhysics& car = *args.User->Car;
    const float elapsed = args.ElapsedSecsSinceUpdateStart;
    const float strength = Math::Util::Min(elapsed / config.TimeoutSecs * kRampsPerTimeout, 1.0f);
    const float speed = Math::Util::Lerp(args.PersistentData<TakeOver>().StartingVelocity, config.VelocityMS, strength);
    // The step starts from where the car is now, so movement by the physics since the last tick is
    // included.
    const float distance = WrapIntoLap(config.Name, battle, car.CarDistance() + speed * kFixedTimeStepSec);

    int index = 0;
    float t = 0;
    // This is reached when a step goes past the end of an open road. The car is released with the
    // velocity it already has, without the exit speed used below.
    if (!RoadUtil::DistanceToRoadPiece(battle.RoadPieces, distance, index, t)) {
        HandBack(args);
        return true;
    }
    const RoadPiece& piece = battle.RoadPieces[index];
    // Taken before `UpdateUser` turns the car, so this tick's velocity, knocks and exit speed all
    // follow the facing that the car had before the turn.
    const Vector3 forward = car.CarForward();
    UpdateUser(args, piece, t, forward * speed, strength);
    HitCloseTargets(battle, args, config.CollisionRadius, forward * (config.CollisionAccelerationMS2 * strength));

    const bool isUpsideDown = Vector3::Dot(piece.Up, WorldConfig.Up) < 0;
    // Time running out inside a loop does not drop the car: the ride goes on until the road's up
    // no longer points downwards. A piece without a successor ends it regardless.
    if (piece.ConnectToNext && (elapsed <= config.TimeoutSecs || isUpsideDown)) return false;
    // The defaults give 50 * 0.75 = 37.5 m/s.
    car.CarBody().SetLinearVelocity(forward * (config.VelocityMS * config.ExitVelocityPercentage));
    HandBack(args);
    return true;
}

// `Carry` gets its own copy of the shared settings. The item's name is among them, and by it the
// common code tells the items apart.
ItemEffect TakeOverEffect(const TakeOverConfig& config) {
    return {.Start = Begin, .Update = std::bind_front(Carry, config)};
}

}  // namespace

void TakeOverConfig::Describe(Engine::Fields& f) {
    f("timeoutSecs", TimeoutSecs);
    f("velocityMS", VelocityMS);
    f("collisionRadius", CollisionRadius);
    f("collisionAccelerationMS2", CollisionAccelerationMS2);
    f("exitVelocityPercentage", ExitVelocityPercentage);
}

Nos::Nos(const NosConfig& config)
    : Item(config.Name, ItemType::Regular, RegardlessOfRacePosition, Targeters::Offensive(), TakeOverEffect(config),
           Deciders::ImmediatelyUnlessInSlowdownMode, config.CoolDownSecs, kOneUse, kNeedsGround,
           ItemUtil::FasterWhenBehind()) {}

Magnet::Magnet(const MagnetConfig& config)
    : Item(config.Name, ItemType::Regular, RegardlessOfRacePosition, Targeters::Offensive(), TakeOverEffect(config),
           Deciders::ImmediatelyUnlessInSlowdownMode, config.CoolDownSecs, kOneUse, kNeedsGround) {}

BeachBall::BeachBall(const BeachBallConfig& config)
    : Item(config.Name, ItemType::Regular, RegardlessOfRacePosition, Targeters::Offensive(), TakeOverEffect(config),
           Deciders::ImmediatelyUnlessInSlowdownMode, config.CoolDownSecs, kOneUse, kNeedsGround,
           ItemUtil::FasterWhenBehind()) {}

}  // namespace Brimvale::Item::ItemDefinitions
