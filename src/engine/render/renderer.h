#pragma once

#include <memory>

#include "engine/render/material.h"
#include "engine/scene/listed_component.h"

namespace Engine {

class RenderQueue;

/// Something that cameras draw.
class Renderer : public Listed<Renderer> {
public:
    /// Adds what it shows to a camera's queue.
    virtual void Submit(RenderQueue& queue) const = 0;
    void Describe(Fields& fields) override;

    /// None gives a plain look that suits the kind of renderer.
    std::shared_ptr<Engine::Material> Material;

protected:
    /// The update order of renderers that record where their object has been.
    static constexpr int kAfterEverythingMoved = 1000;

    const Engine::Material& MaterialOr(const Engine::Material& fallback) const {
        return Material ? *Material : fallback;
    }
};

}  // namespace Engine
