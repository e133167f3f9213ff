/*
 * Pushes racers around the user away with a wave that starts after the build-up delay and widens
 * from 1 m to `AOERadius` within 0.1 s. `NovaEffect` supplies no start step, so `Expand` creates
 * the record of pushed racers on its first tick and consults it on later ones.
 */
#include "items/catalogue/nova.h"

#include <bitset>

#include "items/catalogue/effect_helpers.h"

namespace Brimvale::Item::ItemDefinitions {
namespace {

constexpr float kExpansionTimeSecs = 0.1f;
constexpr float kStartRadius = 1;  ///< m

using PushedRacers = std::bitset<kMaxRacers>;

bool Expand(const Nova::NovaConfig& config, BattleState& battle, Args& args) {
    const float progress = args.ElapsedSecsSinceUpdateStart / kExpansionTimeSecs;
    if (progress > 1) return true;
    if (!args.PersistentDataInitialized()) args.SetPersistentData(PushedRacers());
    auto& pushed = args.PersistentData<PushedRacers>();

    const float radius = Math::Util::Lerp(kStartRadius, config.AOERadius, progress);
    for (BattlePlayer* target : args.GetCurrentTargets(battle)) {
        const Vector3 offset = OffsetTo(*target, args);
        // The bit limits a racer to one push per activation; without it, a car inside the wave
        // would be kicked again on each following tick.
        if (pushed[target->Car->PlayerIndex] || offset.sqrMagnitude() >= radius * radius) continue;
        pushed[target->Car->PlayerIndex] = true;
        // The push fades as the wave widens: with the defaults, a car caught at half progress,
        // when the radius is 13 m, gets 50 * (1 - 0.25) = 37.5 m/s.
        Kick(*target, DirectionOrZero(offset) * (config.EffectMaxAcceleration * (1 - progress * progress)));
        ScoreHit(battle, args, *target);
    }
    return false;
}

ItemEffect NovaEffect(const Nova::NovaConfig& config) {
    return {
        .PreUpdateDelaySecs = config.BuildUpPhaseSecs,
        .PreEndDelaySecs = kAreaWeaponEndDelaySecs,
        .Update = std::bind_front(Expand, config),
    };
}

}  // namespace

void Nova::NovaConfig::Describe(Engine::Fields& f) {
    f("aoeRadius", AOERadius);
    f("buildUpPhaseSecs", BuildUpPhaseSecs);
    f("effectMaxAcceleration", EffectMaxAcceleration);
}

Nova::Nova(const NovaConfig& config)
    : Item(config.Name, ItemType::Regular, RegardlessOfRacePosition, Targeters::Offensive(), NovaEffect(config),
           Deciders::EnemyWithinRadius(kAreaWeaponUseRadius), config.CoolDownSecs, kOneUse, kUsableInTheAir,
           ItemUtil::FasterWhenBehind()) {}

}  // namespace Brimvale::Item::ItemDefinitions
