/*
 * Draws a band through points by giving the queue their world bounds and a callback that builds
 * the ribbon for the current view.
 */
#include "engine/render/line_renderer.h"

#include "engine/assets/fields.h"
#include "engine/render/render_queue.h"
#include "engine/render/ribbon.h"

namespace Engine {

void LineRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("Points", Points);
    fields("WorldSpace", WorldSpace);
    fields("StartWidth", StartWidth);
    fields("EndWidth", EndWidth);
    fields("StartColor", StartColor);
    fields("EndColor", EndColor);
}

Vec3 LineRenderer::WorldPoint(std::size_t index) const {
    return WorldSpace ? Points[index] : Object().TransformPoint(Points[index]);
}

void LineRenderer::Submit(RenderQueue& queue) const {
    // One point has no direction, and `last` would be 0 in the division below.
    if (Points.size() < 2) return;
    const std::size_t last = Points.size() - 1;
    Bounds bounds;
    for (std::size_t i = 0; i <= last; ++i) {
        bounds.Encapsulate(Bounds::FromCenter(WorldPoint(i), Vec3(std::max(StartWidth, EndWidth))));
    }
    // The callback refers to locals of this method, so it must not be kept after Submit returns.
    queue.AddTransient(MaterialOr(RibbonBuilder::DefaultMaterial()), bounds, [&](MeshData& mesh) {
        RibbonBuilder ribbon(mesh);
        for (std::size_t i = 0; i <= last; ++i) {
            const float along = static_cast<float>(i) / static_cast<float>(last);
            // Runs from the previous point to the next, which smooths the bends. The ends use
            // themselves for the missing neighbour.
            const Vec3 direction = WorldPoint(std::min(i + 1, last)) - WorldPoint(i > 0 ? i - 1 : 0);
            ribbon.AddPoint(WorldPoint(i), direction, queue.CurrentView().Position - WorldPoint(i),
                            Lerp(StartWidth, EndWidth, along), Lerp(StartColor, EndColor, along));
        }
    });
}

}  // namespace Engine
