#pragma once

#include "engine/assets/fields.h"
#include "engine/render/particle_system.h"

namespace Brimvale {

/// A boost flame. Its object is shown while the car's boost is on.
class VexelComponent : public Engine::Component {
public:
    void SetNormalColor() { Paint(normalColor); }
    /// Lasts until the next frame, in which the race view restores the normal colour.
    void SetAlternateColor() { Paint(alternateColor); }

    void Describe(Engine::Fields& f) override {
        f("normalColor", normalColor);
        f("alternateColor", alternateColor);
        f.Operation("SetNormalColor", this, &VexelComponent::SetNormalColor);
        f.Operation("SetAlternateColor", this, &VexelComponent::SetAlternateColor);
    }

private:
    void Awake() override { ps = Object().GetComponent<Engine::ParticleSystem>(); }
    void Paint(const Engine::Gradient& colors) {
        if (ps) ps->ColorOverLifetime = colors;
    }

    Engine::Gradient normalColor;
    Engine::Gradient alternateColor;
    Engine::Ref<Engine::ParticleSystem> ps;
};

}  // namespace Brimvale
