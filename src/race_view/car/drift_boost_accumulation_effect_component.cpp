/*
 * Turns a drift's charge into sparks: which objects are on, and which colour their particles take.
 * Awake gathers the particle systems once, and UpdateEffects then picks a gradient by the charge,
 * repainting only when the step changes.
 */
#include "race_view/car/drift_boost_accumulation_effect_component.h"

#include <fmt/format.h>

#include "engine/assets/fields.h"
#include "engine/base/log.h"
#include "engine/render/particle_system.h"
#include "race_view/car/set_active.h"

namespace Brimvale {

void DriftBoostAccumulationEffectComponent::Describe(Engine::Fields& f) {
    f("colorGradients", colorGradients);
    f("coloredAccumulatorObject", coloredAccumulatorObject);
    f("objectsForMinAccumulationReached", objectsForMinAccumulationReached);
    f("objectsForMaxAccumulationReached", objectsForMaxAccumulationReached);
}

void DriftBoostAccumulationEffectComponent::Awake() {
    if (colorGradients.empty()) {
        Engine::Log::Error(
            "At least one colorGradients entry needs to be provided for DriftBoostAccumulationEffectComponent");
    }
    for (std::size_t i = 0; i < coloredAccumulatorObject.size(); ++i) {
        const Engine::GameObject* object = coloredAccumulatorObject[i];
        // An empty slot and an object without particles both end in the warning. Such an object is
        // still switched on and off, but takes no colour.
        if (auto* particles = object ? object->GetComponent<Engine::ParticleSystem>() : nullptr) {
            colorPS.emplace_back(particles);
        } else {
            Engine::Log::Warning(
                fmt::format("The ColoredAccumulatorObject at index {} does not have a particle system component.", i));
        }
    }
}

void DriftBoostAccumulationEffectComponent::UpdateEffects(float normalizedAccumulationValueBetweenMinMax) {
    const float charge = Engine::Clamp01(normalizedAccumulationValueBetweenMinMax);
    SetObjectActivations(charge > 0, charge >= 1);
    // Without gradients the objects still switch; only the colouring is left out.
    if (colorGradients.empty()) return;

    const auto count = static_cast<int>(colorGradients.size());
    // Each gradient covers an equal share of the charge. With three of them, 0.5 gives 1.5 and so
    // index 1, while a full charge gives 3 and is held to 2, the last one.
    const int index = std::min(static_cast<int>(static_cast<float>(count) * charge), count - 1);
    // The index starts at -1, so the first call always paints.
    if (std::exchange(lastAppliedGradientIndex, index) == index) return;
    for (Engine::ParticleSystem* particles : colorPS) {
        if (particles) particles->ColorOverLifetime = colorGradients[index];
    }
}

void DriftBoostAccumulationEffectComponent::SetObjectActivations(bool minReachedActive, bool maxReachedActive) {
    SetActive(coloredAccumulatorObject, minReachedActive);
    SetActive(objectsForMinAccumulationReached, minReachedActive);
    // At a full charge the objects of the minimum stay on, and these join them.
    SetActive(objectsForMaxAccumulationReached, maxReachedActive);
}

}  // namespace Brimvale
