/*
 * Sets up a flip as impulses plus a spell of intangibility, and pays out a drift boost when that
 * spell ends.
 */
#include "items/catalogue/back_flip.h"

#include "items/catalogue/effect_helpers.h"

namespace Brimvale::Item::ItemDefinitions {
namespace {

bool Flip(const BackFlip::BackFlipConfig& config, BattleState& /*battle*/, Args& args) {
    // False on each tick until the spell ends, so the boost is added once. It also comes if
    // something clears the effect early.
    if (!EndIntangibilityAfter(config.EffectDurationSecs, args)) return false;
    args.User->Car->AccumulateAfterDriftBoostAmount(config.EndOfEffectBoostAmount);
    return true;
}

}  // namespace

BackFlip::BackFlipConfig::BackFlipConfig() : PhysicsItemConfiguration(ItemName::BackFlip, /*coolDownSecs=*/1) {
    // The four vehicle impulses cancel as a push (two of -12000, two of +12000) and leave only the
    // turn; the lift comes from the world impulse of 8000.
    StartImpulses = {
        {Basis::Vehicle, -Vector3::up, {-1, 0, -2}, 12000},  // Tail down...
        {Basis::Vehicle, -Vector3::up, {1, 0, -2}, 12000},
        {Basis::Vehicle, Vector3::up, {-1, 0, 2}, 12000},  // ...and nose up.
        {Basis::Vehicle, Vector3::up, {1, 0, 2}, 12000},
        {Basis::World, Vector3::up, Vector3::zero, 8000},
    };
    UpdateImpulses = {{Basis::World, Vector3::up, Vector3::zero, 500}};
}

void BackFlip::BackFlipConfig::Describe(Engine::Fields& f) {
    PhysicsItemConfiguration::Describe(f);
    f("effectDurationSecs", EffectDurationSecs);
    f("endOfEffectBoostAmount", EndOfEffectBoostAmount);
}

BackFlip::BackFlip(const BackFlipConfig& config)
    : PhysicsItem(config, BeginIntangibility, std::bind_front(Flip, config)) {}

}  // namespace Brimvale::Item::ItemDefinitions
