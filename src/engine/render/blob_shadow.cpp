/*
 * Builds a flat patch from an inner rectangle in the full tint and a rim whose outer points are
 * transparent, so that interpolated vertex colours make the fade. Append writes it in the space
 * that the transform leads to. Submit uses it with the object's world matrix, and the same
 * geometry can be gathered into a larger mesh.
 */
#include "engine/render/blob_shadow.h"

#include <algorithm>
#include <array>

#include "engine/assets/fields.h"
#include "engine/render/render_queue.h"

namespace Engine {
namespace {

constexpr std::uint32_t kCorners = 4;
constexpr std::uint32_t kRimPointsPerCorner = 3;
constexpr std::uint32_t kRimPoints = kCorners * kRimPointsPerCorner;
// The points include both ends of the quarter turn: three points make two steps of 45 degrees.
constexpr float kRimStepDegrees = 90.0f / (kRimPointsPerCorner - 1);
// The order follows the rim's heading: corner 0 takes 0 to 90 degrees, corner 1 takes 90 to 180,
// and so on.
constexpr std::array<Vec2, kCorners> kCornerSigns = {Vec2(1, 1), Vec2(1, -1), Vec2(-1, -1), Vec2(-1, 1)};

}  // namespace

const Material& BlobShadow::DefaultMaterial() {
    static const Engine::Material material{.Blend = BlendMode::Alpha, .Lit = false, .Decal = true};
    return material;
}

void BlobShadow::Append(MeshData& mesh, const Mat4& transform, Vec2 size, float softness, Color color) {
    // Limited to half the shorter side, or the inner rectangle would turn inside out. A size of 2
    // by 1 with softness 0.8 gets a rim of 0.5 and an inner rectangle of 1 by 0.
    const float rim = std::min({softness, size.x / 2, size.y / 2});
    const auto innerCorner = [&](std::uint32_t corner) {
        const Vec2 flat = (size * 0.5f - rim) * kCornerSigns[corner];
        return Vec3(flat.x, 0, flat.y);
    };
    const auto addVertex = [&](Vec3 local, Color tint) {
        mesh.Vertices.push_back({.Position = transform * Vec4(local, 1), .Tint = Rgba8::From(tint.Rgba())});
    };

    // Indices start after the vertices already present, so several patches can share a mesh.
    const auto inner = static_cast<std::uint32_t>(mesh.Vertices.size());
    const std::uint32_t outer = inner + kCorners;
    for (std::uint32_t corner = 0; corner < kCorners; ++corner) addVertex(innerCorner(corner), color);
    mesh.Indices.insert(mesh.Indices.end(), {inner, inner + 1, inner + 2, inner + 2, inner + 3, inner});

    for (std::uint32_t point = 0; point < kRimPoints; ++point) {
        const std::uint32_t corner = point / kRimPointsPerCorner;
        // Wraps around, so that point 11 joins point 0 and closes the rim.
        const std::uint32_t next = (point + 1) % kRimPoints;
        const std::uint32_t nextCorner = next / kRimPointsPerCorner;
        // The last point of a corner and the first of the next lie in the same direction.
        const float heading = kRimStepDegrees * static_cast<float>(point - corner);
        addVertex(innerCorner(corner) + SkyDirection(heading, 0) * rim, color.WithAlpha(0));
        mesh.Indices.insert(mesh.Indices.end(), {inner + corner, outer + point, outer + next});
        // A step to the next corner runs along a straight side, which needs this second triangle
        // to fill the strip.
        if (nextCorner != corner) {
            mesh.Indices.insert(mesh.Indices.end(), {outer + next, inner + nextCorner, inner + corner});
        }
    }
}

void BlobShadow::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("Size", Size);
    fields("Softness", Softness);
    fields("Tint", Tint);
}

void BlobShadow::Submit(RenderQueue& queue) const {
    const Mat4& transform = Object().WorldMatrix();
    const Bounds bounds = Bounds::FromCenter(Vec3(0), {Size.x, 0, Size.y}).Transformed(transform);
    // The callback refers to locals of this call, so it can be used only until Submit returns.
    queue.AddTransient(MaterialOr(DefaultMaterial()), bounds,
                       [&](MeshData& mesh) { Append(mesh, transform, Size, Softness, Tint); });
}

}  // namespace Engine
