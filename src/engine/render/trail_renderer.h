#pragma once

#include <vector>

#include "engine/render/gradient.h"
#include "engine/render/renderer.h"

namespace Engine {

/// A band that the object leaves behind as it moves, and that fades with age.
class TrailRenderer : public Renderer {
public:
    void Submit(RenderQueue& queue) const override;
    void Describe(Fields& fields) override;
    std::size_t PointCount() const { return points.size(); }

    bool Emitting = true;     ///< Switching this off and on again leaves a gap.
    float Lifetime = 1;       ///< Seconds.
    float StartWidth = 1;     ///< Metres, at the object.
    float EndWidth = 1;       ///< Metres, at the end of the lifetime.
    Gradient Colors;          ///< Over the lifetime.
    float MinDistance = 1;    ///< Metres between the points that are kept.
    float MaxDistance = 25;   ///< A longer move in one frame is a jump, and leaves a gap.
    bool FacesCamera = true;  ///< Otherwise it lies flat, across the object's up, as a tyre mark does.

protected:
    void LateUpdate() override;
    int UpdateOrder() const override { return kAfterEverythingMoved; }
    void OnDisable() override;

private:
    struct Point {
        Vec3 Position;
        Vec3 Up;
        double Time = 0;
        bool StartsBand = false;
    };

    void FollowObject();

    std::vector<Point> points;  ///< The oldest first. While emitting, the last one moves with the object.
    bool wasEmitting = false;
};

}  // namespace Engine
