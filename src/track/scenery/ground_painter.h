#pragma once

#include "engine/render/mesh_batcher.h"
#include "track/scenery/terrain.h"

namespace Brimvale {

/// Turns a terrain into flat-shaded triangles: the land, its water, and the banks that join it to the road.
class GroundPainter {
public:
    GroundPainter(const Terrain& terrain, const GroundStyle& style, int seed);

    void AddLandAndWater();
    /// Does nothing for a style without a verge.
    void AddVerges(const RoadCorridor& corridor);
    /// Makes the meshes, as children of `parent`.
    void Build(Engine::GameObject& parent) { batcher.Build(parent); }

private:
    using Corners = std::array<Engine::Vec3, 3>;

    void AddTriangle(const Terrain::Triangle& triangle, glm::ivec2 cell);
    Engine::Color LandColor(const Corners& corners, float altitude, glm::ivec2 cell) const;
    void AddWater(Corners corners);
    /// From one edge of the road outwards: the edge, the top of the bank and its foot.
    Corners VergeProfile(Engine::Vec3 edge, Engine::Vec3 outwards) const;
    void AddBank(const Corners& from, const Corners& to, Engine::Color color);
    void AddAbutment(const RoadCorridor::Section& section, bool facesForward);
    void AddQuad(Engine::Vec3 a, Engine::Vec3 b, Engine::Vec3 c, Engine::Vec3 d, Engine::Color color);
    void AddFace(const Corners& corners, Engine::Color color, bool glows = false);

    const Terrain& terrain;
    const GroundStyle& style;
    int seed;
    Engine::MeshBatcher batcher;
    Engine::MeshData face;  ///< Kept for its memory.
};

}  // namespace Brimvale
