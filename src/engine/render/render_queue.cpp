/*
 * Collects what one camera draws and puts it in order. Begin must come first, because the
 * visibility tests and distances use the view it stores. Whatever passes the tests goes through
 * Add, which stores the item and a small entry with its sort key; Sort moves only the entries,
 * which refer to items by index.
 */
#include "engine/render/render_queue.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace Engine {

Mat4 View::WorldToClip() const {
    // Undoes the camera's pose, position first and then rotation. The conjugate is the inverse
    // only of a unit quaternion.
    return Projection * glm::mat4_cast(glm::conjugate(Rotation)) * glm::translate(Mat4(1), -Position);
}

void RenderQueue::Begin(const View& newView) {
    view = newView;
    forward = view.Rotation * kForward;
    frustum = Frustum(view.WorldToClip());
    items.clear();
    entries.clear();
    transient.Clear();
}

bool RenderQueue::IsVisible(const Bounds& worldBounds, const Material& material) const {
    if (worldBounds.IsEmpty()) return false;
    if (material.Fog && view.Light.HasFog()) {
        // Takes `Max` on each axis where the camera looks towards negative values, and `Min`
        // elsewhere. If this corner is beyond the fog's end, so is the whole box.
        const Vec3 nearestCorner = glm::mix(worldBounds.Min, worldBounds.Max, glm::lessThan(forward, Vec3(0)));
        if (glm::dot(nearestCorner - view.Position, forward) > view.Light.FogEnd) return false;
    }
    return frustum.Intersects(worldBounds);
}

void RenderQueue::AddMesh(const Mesh& mesh, const Material& material, const Mat4& transform,
                          const Bounds& worldBounds) {
    if (!IsVisible(worldBounds, material)) return;
    Add({&mesh, &material, transform, 0, static_cast<std::uint32_t>(mesh.Data().Indices.size())}, worldBounds);
}

void RenderQueue::Add(const DrawItem& item, const Bounds& worldBounds) {
    const Vec3 center = worldBounds.Center();
    const float distance = glm::distance(center, view.Position);
    // A distance that is not a number would break the ordering that std::sort relies on.
    if (item.IndexCount == 0 || !std::isfinite(distance)) return;

    const auto index = static_cast<std::uint32_t>(items.size());
    if (item.Look->Blend == BlendMode::Opaque) {
        // Counting its size sends a backdrop, whose centre may well be near, after what stands in front of it.
        entries.push_back({Pass::Opaque, distance + glm::distance(center, worldBounds.Max), index});
    } else {
        // Negated, so ascending order draws a thing at 20 before one at 5.
        entries.push_back({item.Look->Decal ? Pass::Decal : Pass::Blended, -distance, index});
    }
    items.push_back(item);
}

void RenderQueue::Sort() {
    // Entries compare by pass, then order, then index, so things at equal distance keep the order
    // in which they were added.
    std::sort(entries.begin(), entries.end());
}

}  // namespace Engine
