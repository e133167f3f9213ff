/*
 * Turns each point into two vertices across the band, and joins them to the previous pair unless a
 * band has just begun.
 */
#include "engine/render/ribbon.h"

namespace Engine {

const Material& RibbonBuilder::DefaultMaterial() {
    static const Material material{.Blend = BlendMode::Alpha, .Lit = false, .DoubleSided = true};
    return material;
}

void RibbonBuilder::AddPoint(Vec3 position, Vec3 direction, Vec3 facing, float width, Color color) {
    const Vec3 halfAcross = Normalized(glm::cross(facing, direction)) * (width / 2);
    const auto left = static_cast<std::uint32_t>(mesh.Vertices.size());
    const Rgba8 tint = Rgba8::From(color.Rgba());
    mesh.Vertices.push_back({position - halfAcross, facing, {0, 0}, tint});
    mesh.Vertices.push_back({position + halfAcross, facing, {1, 0}, tint});
    // The previous pair is left - 2 and left - 1. With left = 2, the triangles are 0, 2, 3 and 3,
    // 1, 0.
    if (isJoined) mesh.Indices.insert(mesh.Indices.end(), {left - 2, left, left + 1, left + 1, left - 1, left - 2});
    isJoined = true;
}

}  // namespace Engine
