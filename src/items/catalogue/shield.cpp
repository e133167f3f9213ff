/*
 * Builds two items on one effect, which makes the user intangible at the start and ends that once
 * the configured duration has passed.
 */
#include "items/catalogue/shield.h"

#include "items/catalogue/effect_helpers.h"

namespace Brimvale::Item::ItemDefinitions {
namespace {

ItemEffect ShieldEffect(float durationSecs) {
    // Having an `Update` keeps the effect from counting as instantaneous, so neither item may
    // recharge while its shield is up.
    return {
        .Start = BeginIntangibility,
        .Update = [durationSecs](BattleState&, Args& args) { return EndIntangibilityAfter(durationSecs, args); },
    };
}

}  // namespace

void ShieldConfig::Describe(Engine::Fields& f) {
    f("effectDurationSecs", EffectDurationSecs);
}

Ghost::Ghost(const GhostConfig& config)
    : Item(config.Name, ItemType::Regular, RegardlessOfRacePosition, Targeters::Self,
           ShieldEffect(config.EffectDurationSecs), Deciders::Immediately, config.CoolDownSecs, kOneUse,
           kUsableInTheAir, ItemUtil::FasterWhenBehind()) {}

// Without a recharge curve the rate stays 1 in any race position, unlike for `Ghost`.
Protect::Protect(const ProtectConfig& config)
    : Item(config.Name, ItemType::Regular, RegardlessOfRacePosition, Targeters::Self,
           ShieldEffect(config.EffectDurationSecs), Deciders::Immediately, config.CoolDownSecs, kOneUse,
           kUsableInTheAir) {}

}  // namespace Brimvale::Item::ItemDefinitions
