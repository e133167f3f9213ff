#pragma once

#include <vector>

#include "engine/render/gradient.h"
#include "engine/scene/component.h"

namespace Engine {
class ParticleSystem;
}

namespace Brimvale {

/// Shows how much boost a drift has charged: sparks that change colour step by step, and more of them at the limit.
class DriftBoostAccumulationEffectComponent : public Engine::Component {
public:
    void Describe(Engine::Fields& f) override;

    /// 0 or less is no charge, and 1 or more is a full one.
    void UpdateEffects(float normalizedAccumulationValueBetweenMinMax);
    void SetObjectActivations(bool minReachedActive, bool maxReachedActive);

private:
    using Objects = std::vector<Engine::Ref<Engine::GameObject>>;

    void Awake() override;

    std::vector<Engine::Gradient> colorGradients;  ///< From the least charge to the most.
    Objects coloredAccumulatorObject;              ///< Their particles take the colour.
    Objects objectsForMinAccumulationReached;
    Objects objectsForMaxAccumulationReached;

    std::vector<Engine::Ref<Engine::ParticleSystem>> colorPS;
    int lastAppliedGradientIndex = -1;
};

}  // namespace Brimvale
