/*
 * Computes a grid of land heights around a road and interpolates between its nodes. The
 * constructor gives each node a height from the road's level, hills and landforms, then presses
 * the land down wherever it would come too close beneath the road. HeightAt and PressDownTo both
 * go through FootingAt, which finds the triangle under a point, so pressing acts on the same
 * surface that queries read.
 */
#include "track/scenery/terrain.h"

#include "track/scenery/noise.h"

namespace Brimvale {
namespace {

using Engine::Vec2;
using Engine::Vec3;

constexpr float kDepthUnderRoad = 0.9f;  ///< Metres. Enough for the land between two probes to stay hidden.
constexpr int kProbesAcrossRoad = 12;
constexpr int kProbesPerSection = 3;
constexpr float kUnevenness = 0.16f;        ///< The share of the hills' height by which single nodes stick out.
constexpr float kChasmHalfLength = 130.0f;  ///< Metres to either side of the road.
constexpr float kChasmSlope = 20.0f;

// Alternates the diagonals like a chessboard. TrianglesOf and FootingAt must agree on this, or the
// weights would belong to the wrong corners.
bool HasRisingDiagonal(glm::ivec2 cell) {
    return (cell.x + cell.y) % 2 == 0;
}

/// The style's landforms, and a gorge across each gap in the road.
std::vector<Landform> LandformsOf(const RoadCorridor& corridor, const GroundStyle& style) {
    std::vector<Landform> landforms = style.Landforms;
    for (const RoadCorridor::Section& section : corridor.Sections()) {
        // Ground with a fixed level gets no gorges.
        if (!section.IsGap || style.Level) continue;
        const Vec2 middle = OnMap(section.Middle());
        const Vec2 along = OnMap(section.Rightwards()) * kChasmHalfLength;
        // With no radius, the full depth is reached only on the line itself, and the gorge fades
        // out 20 m to either side of it.
        landforms.push_back({middle - along, middle + along, 0.0f, kChasmSlope, section.Middle().y - style.ChasmDepth});
    }
    return landforms;
}

/// 1 where a landform decides the height, and 0 beyond its slopes.
float InfluenceOf(const Landform& landform, Vec2 point) {
    const Vec2 line = landform.To.value_or(landform.From) - landform.From;
    const Vec2 nearest =
        landform.From + line * Engine::Clamp01(glm::dot(point - landform.From, line) / glm::dot(line, line));
    return 1.0f - glm::smoothstep(landform.Radius, landform.Radius + landform.Slope, glm::distance(point, nearest));
}

}  // namespace

// The two extra nodes make up for rounding down and for the closing edge: a 100 m extent with a
// reach of 420 m needs 940 m, which gives 42 + 2 nodes, or 43 cells covering 946 m.
Terrain::Terrain(const RoadCorridor& corridor, const GroundStyle& style, float reach, int seed)
    : origin(OnMap(corridor.Extent().Min) - reach),
      nodeCount(glm::ivec2((OnMap(corridor.Extent().Size()) + 2.0f * reach) / kCellSize) + 2),
      nodes(static_cast<std::size_t>(nodeCount.x * nodeCount.y)) {
    const std::vector<Landform> landforms = LandformsOf(corridor, style);
    for (int index = 0; index < std::ssize(nodes); ++index) {
        const glm::ivec2 place(index % nodeCount.x, index / nodeCount.x);
        // Only x and z count here, since the node's height is not set yet.
        const Vec2 point = OnMap(PositionOf(place));
        const float clearance = corridor.Clearance(point);
        const float relief = glm::smoothstep(0.15f, 0.85f, SmoothNoise(point / style.HillSize, seed)) -
                             kUnevenness * CellNoise(place, seed);

        Node& node = nodes[index];
        node.IsInReach = clearance < reach;
        // Stays 0 up to Flat metres from the road and grows over the next Rise metres: with 20 and
        // 80, a clearance of 60 m gives a factor of 0.5. Rugged then blends from an even plateau
        // at 0 to the full noise at 1.
        node.Altitude = glm::smoothstep(style.Flat, style.Flat + style.Rise, clearance) *
                        Engine::Lerp(1.0f, std::max(relief, 0.0f), style.Rugged);
        node.Height =
            (style.Level ? *style.Level : corridor.HeightNear(point) - kDepthUnderRoad) + style.Hills * node.Altitude;
        for (const Landform& landform : landforms) {
            const float influence = InfluenceOf(landform, point);
            // Each landform blends over the result of those before it, so later ones win where
            // they overlap, and the gorges come after the style's own.
            node.Height = Engine::Lerp(node.Height, landform.Level, influence);
            node.Altitude *= 1.0f - influence;
        }
    }
    // Has to come last, because hills and landforms may have lifted nodes above the road.
    PressUnderRoad(corridor);
}

void Terrain::PressUnderRoad(const RoadCorridor& corridor) {
    const auto& sections = corridor.Sections();
    // Every pair of neighbouring sections is probed at 4 by 13 points, both ends included.
    // Pressing only ever lowers nodes, so a later probe cannot undo an earlier one.
    for (std::size_t i = 1; i < sections.size(); ++i) {
        for (int along = 0; along <= kProbesPerSection; ++along) {
            const float t = static_cast<float>(along) / kProbesPerSection;
            const Vec3 left = Engine::Lerp(sections[i - 1].Left, sections[i].Left, t);
            const Vec3 right = Engine::Lerp(sections[i - 1].Right, sections[i].Right, t);
            for (int across = 0; across <= kProbesAcrossRoad; ++across) {
                PressDownTo(Engine::Lerp(left, right, static_cast<float>(across) / kProbesAcrossRoad) -
                            Engine::kUp * kDepthUnderRoad);
            }
        }
    }
}

void Terrain::PressDownTo(Vec3 point) {
    const float excess = HeightAt(OnMap(point)) - point.y;
    if (excess <= 0.0f) return;
    const auto [corners, weights] = FootingAt(OnMap(point));
    // Corners sink in proportion to their weights, and the division makes the surface at the point
    // drop by exactly the excess. With weights 0.5, 0.5, 0 and an excess of 1 m, two corners drop
    // 1 m and the third stays.
    for (int i = 0; i < 3; ++i) nodes[IndexOf(corners[i])].Height -= excess * weights[i] / glm::dot(weights, weights);
}

float Terrain::HeightAt(Vec2 point) const {
    const auto [corners, weights] = FootingAt(point);
    return glm::dot(weights, Vec3(PositionOf(corners[0]).y, PositionOf(corners[1]).y, PositionOf(corners[2]).y));
}

std::array<Terrain::Triangle, 2> Terrain::TrianglesOf(glm::ivec2 cell) {
    const glm::ivec2 nearLeft = cell, farLeft = cell + glm::ivec2(0, 1), farRight = cell + 1,
                     nearRight = cell + glm::ivec2(1, 0);
    if (HasRisingDiagonal(cell)) return {{{nearLeft, farLeft, farRight}, {nearLeft, farRight, nearRight}}};
    return {{{nearLeft, farLeft, nearRight}, {farLeft, farRight, nearRight}}};
}

Terrain::Footing Terrain::FootingAt(Vec2 point) const {
    // Points outside the grid take the height of its nearest border.
    const Vec2 onGrid = glm::clamp((point - origin) / kCellSize, Vec2(0.0f), Vec2(CellCount()));
    // A point on the far border would otherwise fall into a cell beyond the last one; it gets the
    // last cell with a fraction of 1.
    const glm::ivec2 cell = glm::min(glm::ivec2(onGrid), CellCount() - 1);
    const float x = onGrid.x - static_cast<float>(cell.x);
    const float z = onGrid.y - static_cast<float>(cell.y);
    const auto [first, second] = TrianglesOf(cell);
    // Weights follow the corner order of TrianglesOf and add up to 1: x = 0.25 and z = 0.75 give
    // 0.25, 0.5, 0.25 in the first triangle.
    if (HasRisingDiagonal(cell)) return z >= x ? Footing{first, {1 - z, z - x, x}} : Footing{second, {1 - x, z, x - z}};
    return x + z <= 1 ? Footing{first, {1 - x - z, z, x}} : Footing{second, {1 - x, x + z - 1, 1 - z}};
}

Vec3 Terrain::PositionOf(glm::ivec2 node) const {
    const Vec2 point = origin + Vec2(node) * kCellSize;
    return {point.x, nodes[IndexOf(node)].Height, point.y};
}

}  // namespace Brimvale
