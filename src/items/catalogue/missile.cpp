/*
 * Flies a projectile along the road, at a fixed place across it, until it hits a car or its time
 * is up. The first tick launches it from where the user was at the press of the button; each tick
 * then moves it before testing for hits. The sign of its stored distance is its direction of
 * travel, which is how confetti sends it back.
 */
#include "items/catalogue/missile.h"

#include "core/game_time.h"
#include "items/catalogue/effect_helpers.h"
#include "track/road_util.h"

namespace Brimvale::Item::ItemDefinitions {
namespace {

constexpr float kMissileHeight = 1;  ///< m above the road.

void Launch(const BattleState& battle, Args& args) {
    // Taken from the snapshot, since the car may have moved on since the press.
    const PlayerSnapshot& user = args.UserAtTimeOfButtonPress;
    const RoadPiece& piece = battle.RoadPieces[user.RoadIndex];
    args.SetProjectileInfo(RoadUtil::ProjectWSPointToRoadPiece(piece, user.PositionWS),
                           RoadUtil::RoadBasisAsRotation(piece), RoadUtil::WSPositionToRoadLSX(piece, user.PositionWS),
                           user.RoadDistance);
}

void Advance(float metres, const BattleState& battle, Args& args) {
    const ProjectileInfo missile = args.ProjectileInfo;
    const float direction = missile.Distance < 0 ? -1 : 1;
    const float lap = battle.TotalTrackDistance;
    // Adding a lap keeps the value from going negative, whose sign fmod would keep. On a 1000 m
    // lap, 10 m forwards from 995 gives 5; 10 m backwards from -3 gives 993, stored as -993.
    const float distance = std::fmod(metres * direction + (std::abs(missile.Distance) + lap), lap);

    int index = 0;
    float t = 0;
    RoadUtil::DistanceToRoadPiece(battle.RoadPieces, distance, index, t);
    const RoadPiece& piece = battle.RoadPieces[index];
    args.SetProjectileInfo(RoadUtil::RoadLStoWS(piece, missile.PathX, t) + piece.Up * kMissileHeight,
                           RoadUtil::RoadBasisAsRotation(piece), missile.PathX, distance * direction);
}

bool Fly(const Missile::MissileConfig& config, BattleState& battle, Args& args) {
    if (!args.ProjectileInfoInitialized) Launch(battle, args);
    Advance(config.VelocityMS * kFixedTimeStepSec, battle, args);

    // A copy, so that two reflections in one tick turn the missile around once.
    const ProjectileInfo missile = args.ProjectileInfo;
    for (BattlePlayer* target : args.GetCurrentTargets(battle)) {
        // Tested before confetti, so a car with both lets the missile through without turning it.
        if (target->IsSufferingEffects({ItemName::Ghost, ItemName::Protect})) continue;  // It flies through them.
        const Vector3 position = target->Car->CarPosition();
        if ((position - missile.PositionWS).sqrMagnitude() >= config.CollisionRadius * config.CollisionRadius) continue;
        if (target->IsSufferingEffects({ItemName::Confetti})) {
            // The search goes on after a reflection, so another car in range can still be hit in
            // the same tick.
            args.ProjectileInfo.Distance = -missile.Distance;
            continue;
        }
        // The kick is along the missile's own up, wherever the car lies relative to it.
        Kick(*target, missile.OrientationWS * Vector3::up * config.CollisionAcceleration);
        args.ProjectileHit(position);
        AnnounceHit(args, *target);
        ScoreHit(battle, args, *target);
        return true;
    }
    return args.ElapsedSecsSinceUpdateStart > config.TimeoutSecs;
}

}  // namespace

void Missile::MissileConfig::Describe(Engine::Fields& f) {
    f("collisionRadius", CollisionRadius);
    f("timeoutSecs", TimeoutSecs);
    f("velocityMS", VelocityMS);
    f("collisionAcceleration", CollisionAcceleration);
}

Missile::Missile(const MissileConfig& config)
    : Item(config.Name, ItemType::Projectile, RegardlessOfRacePosition, Targeters::AllExceptUser,
           {.Update = std::bind_front(Fly, config)}, Deciders::Never, config.CoolDownSecs, kOneUse, kUsableInTheAir,
           ItemUtil::FasterWhenBehind()) {}

}  // namespace Brimvale::Item::ItemDefinitions
