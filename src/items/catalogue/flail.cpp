/*
 * Swings at the cars around the user for a set time after the build-up, kicking each one in reach
 * sideways. Swing tests the targets on each tick and keeps a timer for each racer, so that contact
 * over many ticks counts as separate, spaced hits. These timers live in the effect's persistent
 * data and are measured from the start of the swinging.
 */
#include "items/catalogue/flail.h"

#include <array>

#include "items/catalogue/effect_helpers.h"

namespace Brimvale::Item::ItemDefinitions {
namespace {

constexpr float kVerticalReach = 3;       ///< m above and below the user.
constexpr float kSecsBetweenHits = 0.5f;  ///< On one racer.

/// By racer: the time of the effect from which it may be hit again.
using HitTimers = std::array<float, kMaxRacers>;

/// The weight travels at right angles to its chain.
Vector3 SwingDirection(Vector3 flatOffset) {
    // The quarter turn is about world z. A car at the user's own position has no direction and
    // gets no kick.
    return Math::Quaternion::Euler(0, 0, 90) * DirectionOrZero(flatOffset);
}

bool Swing(const Flail::FlailConfig& config, BattleState& battle, Args& args) {
    // Zeroed timers let every racer be hit from the first tick.
    if (!args.PersistentDataInitialized()) args.SetPersistentData(HitTimers{});
    const float elapsed = args.ElapsedSecsSinceUpdateStart;
    const Vector3 up = RoadPieceUnder(battle, *args.User).Up;

    for (BattlePlayer* target : args.GetCurrentTargets(battle)) {
        // A reference, so that the new time set below is kept for later ticks.
        float& nextHit = args.PersistentData<HitTimers>()[target->Car->PlayerIndex];
        if (elapsed < nextHit || target->IsSufferingEffects({ItemName::Confetti})) continue;

        const Vector3 offset = OffsetTo(*target, args);
        const float height = Vector3::Dot(offset, up);
        // Splits the offset by the road's up: (3, 4, 2) with up (0, 0, 1) gives a height of 2 and
        // a flat distance of 5, inside both limits by default.
        const Vector3 flat = offset - up * height;
        if (flat.sqrMagnitude() > config.AOERadius * config.AOERadius || std::abs(height) > kVerticalReach) continue;

        // Set only on a hit, so a car that comes into reach later is struck at once.
        nextHit = elapsed + kSecsBetweenHits;
        Kick(*target, SwingDirection(flat) * config.EffectHitAcceleration);
        AnnounceHit(args, *target);
        ScoreHit(battle, args, *target);
    }
    return elapsed > config.EffectDuration;
}

ItemEffect FlailEffect(const Flail::FlailConfig& config) {
    return {
        .PreUpdateDelaySecs = config.BuildUpPhaseSecs,
        .PreEndDelaySecs = kAreaWeaponEndDelaySecs,
        .Update = std::bind_front(Swing, config),
    };
}

}  // namespace

void Flail::FlailConfig::Describe(Engine::Fields& f) {
    f("aoeRadius", AOERadius);
    f("buildUpPhaseSecs", BuildUpPhaseSecs);
    f("effectHitAcceleration", EffectHitAcceleration);
    f("effectDuration", EffectDuration);
}

Flail::Flail(const FlailConfig& config)
    : Item(config.Name, ItemType::Regular, RegardlessOfRacePosition, Targeters::Offensive(), FlailEffect(config),
           Deciders::EnemyWithinRadius(kAreaWeaponUseRadius), config.CoolDownSecs, kOneUse, kUsableInTheAir,
           ItemUtil::FasterWhenBehind()) {}

}  // namespace Brimvale::Item::ItemDefinitions
