/*
 * Sets up a hop as one impulse at the start, a smaller opposite one for the updates, and a
 * suffering mark that times the effect.
 */
#include "items/catalogue/impact.h"

#include "items/catalogue/effect_helpers.h"

namespace Brimvale::Item::ItemDefinitions {

Impact::ImpactConfig::ImpactConfig() : PhysicsItemConfiguration(ItemName::Impact, /*coolDownSecs=*/1) {
    StartImpulses = {{Basis::World, Vector3::up, Vector3::zero, 12000}};
    // Negative along the same axis: sixty of these add up to the 12000 of the start.
    UpdateImpulses = {{Basis::World, Vector3::up, Vector3::zero, -200}};
}

void Impact::ImpactConfig::Describe(Engine::Fields& f) {
    PhysicsItemConfiguration::Describe(f);
    f("effectDurationSecs", EffectDurationSecs);
}

Impact::Impact(const ImpactConfig& config)
    : PhysicsItem(config, BeginSuffering, [secs = config.EffectDurationSecs](BattleState&, Args& args) {
          return EndSufferingAfter(secs, args);
      }) {}

}  // namespace Brimvale::Item::ItemDefinitions
