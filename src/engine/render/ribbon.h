#pragma once

#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace Engine {

/// Lays a band of quads through a row of points, for lines and trails.
class RibbonBuilder {
public:
    /// Unlit, blended and seen from both sides.
    static const Material& DefaultMaterial();

    explicit RibbonBuilder(MeshData& mesh) : mesh(mesh) {}

    /// The band runs along `direction` at this point, and shows its face to `facing`.
    void AddPoint(Vec3 position, Vec3 direction, Vec3 facing, float width, Color color);
    /// The next point starts a new band.
    void Break() { isJoined = false; }

private:
    MeshData& mesh;
    bool isJoined = false;
};

}  // namespace Engine
