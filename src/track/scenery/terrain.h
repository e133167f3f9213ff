#pragma once

#include <array>

#include "track/scenery/ground_style.h"
#include "track/scenery/road_corridor.h"

namespace Brimvale {

/// The height of the land around a road, on a square grid whose cells are each split into two triangles. It never
/// rises through the road.
class Terrain {
public:
    static constexpr float kCellSize = 22.0f;  ///< Metres.

    using Triangle = std::array<glm::ivec2, 3>;

    /// Covers everything within `reach` metres of the road.
    Terrain(const RoadCorridor& corridor, const GroundStyle& style, float reach, int seed);

    float HeightAt(Engine::Vec2 point) const;

    glm::ivec2 CellCount() const { return nodeCount - 1; }
    /// The nodes of each, clockwise from above.
    static std::array<Triangle, 2> TrianglesOf(glm::ivec2 cell);
    Engine::Vec3 PositionOf(glm::ivec2 node) const;
    /// How far up the hills a node lies, from 0 to 1.
    float AltitudeOf(glm::ivec2 node) const { return nodes[IndexOf(node)].Altitude; }
    bool IsInReach(glm::ivec2 node) const { return nodes[IndexOf(node)].IsInReach; }

private:
    struct Node {
        float Height = 0.0f;
        float Altitude = 0.0f;
        bool IsInReach = false;
    };
    /// The triangle under a point, and the point's weights for its corners.
    struct Footing {
        Triangle Corners;
        Engine::Vec3 Weights;
    };

    std::size_t IndexOf(glm::ivec2 node) const { return static_cast<std::size_t>(node.y) * nodeCount.x + node.x; }
    Footing FootingAt(Engine::Vec2 point) const;
    /// Lowers the land, as little as it can, until it is no higher than the point.
    void PressDownTo(Engine::Vec3 point);
    void PressUnderRoad(const RoadCorridor& corridor);

    Engine::Vec2 origin;
    glm::ivec2 nodeCount;
    std::vector<Node> nodes;
};

}  // namespace Brimvale
