#pragma once

#include <vector>

#include "engine/render/renderer.h"

namespace Engine {

/// A band through some points that always faces the camera.
class LineRenderer : public Renderer {
public:
    void Submit(RenderQueue& queue) const override;
    void Describe(Fields& fields) override;

    std::vector<Vec3> Points;
    bool WorldSpace = true;  ///< Otherwise the points move with the object.
    float StartWidth = 1;    ///< Metres.
    float EndWidth = 1;
    Color StartColor;
    Color EndColor;

private:
    Vec3 WorldPoint(std::size_t index) const;
};

}  // namespace Engine
