/*
 * Passes an item effect's start and end to its animators as triggers.
 */
#include "race_view/effects/animated_effect.h"

#include "engine/assets/fields.h"
#include "engine/scene/game_object.h"

namespace Brimvale {

void AnimatedEffect::Describe(Engine::Fields& f) {
    f("animators", animators);
    f("destroyDelay", DestroyDelay);
    f("parentToPrimaryVisual", ParentToPrimaryVisual);
}

void AnimatedEffect::Awake() {
    // Falls back on the object's own animator. If it has none either, the entry is null, and
    // Trigger skips it.
    if (animators.empty()) animators.emplace_back(Object().GetComponent<Engine::Animator>());
}

void AnimatedEffect::Trigger(Engine::ParameterId trigger) {
    for (Engine::Animator* animator : animators) {
        if (animator) animator->SetTrigger(trigger);
    }
}

}  // namespace Brimvale
