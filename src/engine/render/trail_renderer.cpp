/*
 * Records where an object has been and draws the points as bands that change colour and width with
 * age. Each LateUpdate drops expired points and then follows the object; Submit only reads the
 * list. A point with StartsBand set has no link to the one before it, and the first point in the
 * list always has it set.
 */
#include "engine/render/trail_renderer.h"

#include "engine/assets/fields.h"
#include "engine/render/render_queue.h"
#include "engine/render/ribbon.h"

namespace Engine {

void TrailRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("Emitting", Emitting);
    fields("Lifetime", Lifetime);
    fields("StartWidth", StartWidth);
    fields("EndWidth", EndWidth);
    fields("Colors", Colors);
    fields("MinDistance", MinDistance);
    fields("MaxDistance", MaxDistance);
    fields("FacesCamera", FacesCamera);
}

void TrailRenderer::OnDisable() {
    Renderer::OnDisable();
    points.clear();
}

void TrailRenderer::LateUpdate() {
    const double bornBefore = Time::Now() - Lifetime;
    std::erase_if(points, [&](const Point& point) { return point.Time < bornBefore; });
    // The point before this one may just have expired, and Submit would otherwise read points[i -
    // 1] at index 0.
    if (!points.empty()) points.front().StartsBand = true;
    if (Emitting) FollowObject();
    wasEmitting = Emitting;
}

void TrailRenderer::FollowObject() {
    Point here{Object().Position(), Object().Up(), Time::Now()};
    here.StartsBand =
        !wasEmitting || points.empty() || glm::distance(points.back().Position, here.Position) > MaxDistance;
    // The last point is replaced until it is far enough from the one before. With MinDistance 1
    // and points at 0 and 0.6, an object at 1.2 replaces 0.6; the next update keeps 1.2 and adds
    // another.
    const bool movesLastPoint = !here.StartsBand && !points.back().StartsBand &&
                                glm::distance(points.back().Position, points.end()[-2].Position) < MinDistance;
    if (movesLastPoint) points.pop_back();
    points.push_back(here);
}

void TrailRenderer::Submit(RenderQueue& queue) const {
    Bounds bounds;
    for (const Point& point : points) {
        bounds.Encapsulate(Bounds::FromCenter(point.Position, Vec3(std::max(StartWidth, EndWidth))));
    }
    queue.AddTransient(MaterialOr(RibbonBuilder::DefaultMaterial()), bounds, [&](MeshData& mesh) {
        RibbonBuilder ribbon(mesh);
        for (std::size_t i = 0; i < points.size(); ++i) {
            const Point& point = points[i];
            // The direction runs from the previous point to the next, which smooths corners. At
            // either end of a band the point itself stands in for the missing neighbour.
            const Point& before = point.StartsBand ? point : points[i - 1];
            const Point& after = i + 1 == points.size() || points[i + 1].StartsBand ? point : points[i + 1];
            const float age = static_cast<float>(Time::Now() - point.Time) / Lifetime;
            if (point.StartsBand) ribbon.Break();
            ribbon.AddPoint(point.Position, after.Position - before.Position,
                            FacesCamera ? queue.CurrentView().Position - point.Position : point.Up,
                            Lerp(StartWidth, EndWidth, age), Colors.Evaluate(age));
        }
    });
}

}  // namespace Engine
