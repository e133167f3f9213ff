#pragma once

#include <memory>
#include <vector>

#include "engine/animation/keyed_curve.h"
#include "engine/render/material.h"

namespace Brimvale {

/// A material that changes over time, laid over a car's body. Every use plays its own `Instantiate`d copy.
class MaterialOverride {
public:
    struct MaterialEntry {
        float Time = 0;  ///< As a fraction of the total duration; ascending.
        std::shared_ptr<Engine::Material> Material;

        void Describe(Engine::Fields& f);
    };

    void Describe(Engine::Fields& f);

    /// A copy at the start of its animation, with a working material of its own.
    MaterialOverride Instantiate() const;
    /// The working material of a copy; none without keyframes.
    const std::shared_ptr<Engine::Material>& Material() const { return material; }

    void Tick(float timeStep);
    /// Past 1 it holds the last keyframe.
    void UpdateMaterial(float progress);

private:
    std::vector<MaterialEntry> materials;
    /// Eases each step from one keyframe to the next.
    Engine::KeyedCurve materialCurve{{{0, 0}, {1, 1}}, Engine::KeyedCurve::Shape::Linear};
    float totalDuration = 3;  ///< Seconds.

    std::shared_ptr<Engine::Material> material;
    float duration = 0;  ///< Seconds left.
};

}  // namespace Brimvale
