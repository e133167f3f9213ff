/*
 * Colours and emits the ground one flat triangle at a time. AddLandAndWater walks the terrain
 * cells and chooses land, water or both for each triangle, while AddVerges follows the sections of
 * the road with banks, and closes the road off with a cliff where a gap begins or ends. Both end
 * in AddFace, which fills the shared `face` and passes it to the batcher, so Build has to come
 * after them. The terrain and the style are held by reference and must outlive the painter.
 */
#include "track/scenery/ground_painter.h"

#include <algorithm>

#include "track/scenery/noise.h"

namespace Brimvale {
namespace {

using Engine::Color;
using Engine::Vec3;

constexpr float kBatchSize = 6 * Terrain::kCellSize;
constexpr float kMottling = 0.07f;    ///< How much the brightness of faces varies.
constexpr float kCliffCosine = 0.8f;  ///< Faces whose normal points up less than this are cliffs.
constexpr int kCellsPerPatch = 3;
constexpr float kPatchShare = 0.6f;
// Metres.
constexpr float kShoreHeight = 1.2f;
constexpr float kDeepWater = 9.0f;
constexpr float kShoulderWidth = 4.0f;
constexpr float kShoulderDrop = 0.15f;
constexpr float kMinBankWidth = 3.0f;
constexpr float kBankRunPerDrop = 0.9f;
constexpr float kBuriedDepth = 1.5f;

// The order of the corners decides which way a face looks: (0, 0, 0), (0, 0, 1), (1, 0, 0) gives
// +Y. Cliff detection and lighting both depend on it.
Vec3 NormalOf(const std::array<Vec3, 3>& corners) {
    return Engine::Normalized(glm::cross(corners[1] - corners[0], corners[2] - corners[0]));
}
Vec3 CenterOf(const std::array<Vec3, 3>& corners) {
    return (corners[0] + corners[1] + corners[2]) / 3.0f;
}

Color AlongGradient(const std::vector<Color>& colors, float t) {
    const float position = Engine::Clamp01(t) * static_cast<float>(colors.size() - 1);
    const auto index = static_cast<std::size_t>(position);
    return Engine::Lerp(colors[index], colors[std::min(index + 1, colors.size() - 1)], glm::fract(position));
}

}  // namespace

GroundPainter::GroundPainter(const Terrain& terrain, const GroundStyle& style, int seed)
    : terrain(terrain), style(style), seed(seed), batcher(kBatchSize) {}

void GroundPainter::AddLandAndWater() {
    for (glm::ivec2 cell(0); cell.y < terrain.CellCount().y; ++cell.y) {
        for (cell.x = 0; cell.x < terrain.CellCount().x; ++cell.x) {
            if (!terrain.IsInReach(cell)) continue;
            for (const Terrain::Triangle& triangle : Terrain::TrianglesOf(cell)) AddTriangle(triangle, cell);
        }
    }
}

void GroundPainter::AddTriangle(const Terrain::Triangle& triangle, glm::ivec2 cell) {
    Corners corners;
    float altitude = 0.0f;
    int drownedCorners = 0;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        corners[i] = terrain.PositionOf(triangle[i]);
        altitude += terrain.AltitudeOf(triangle[i]) / 3.0f;
        drownedCorners += style.Water && corners[i].y < style.Water->Level;
    }
    // A triangle with one or two corners under water gets both faces, and the waterline appears
    // where the sloping land cuts the level surface.
    if (drownedCorners < 3) AddFace(corners, LandColor(corners, altitude, cell));
    if (drownedCorners > 0) AddWater(corners);
}

Color GroundPainter::LandColor(const Corners& corners, float altitude, glm::ivec2 cell) const {
    // The first match wins: cliff, then shore, then patch, then the gradient by altitude. A cliff
    // keeps 30 percent of the gradient's colour.
    if (style.Cliff && NormalOf(corners).y < kCliffCosine)
        return Engine::Lerp(*style.Cliff, AlongGradient(style.Colors, altitude), 0.3f);
    if (style.Water && std::min({corners[0].y, corners[1].y, corners[2].y}) < style.Water->Level + kShoreHeight)
        return style.Water->Shore;
    // Integer division gives blocks of 3 by 3 cells one value. With three patches a noise of 0.3
    // gives 1.5 and picks patch 1, while 0.7 gives 3.5, past the list, and falls back to the
    // gradient.
    const float patch = CellNoise(cell / kCellsPerPatch, seed) / kPatchShare * static_cast<float>(style.Patches.size());
    const auto patchIndex = static_cast<std::size_t>(patch);
    return patchIndex < style.Patches.size() ? style.Patches[patchIndex] : AlongGradient(style.Colors, altitude);
}

void GroundPainter::AddWater(Corners corners) {
    const WaterStyle& water = *style.Water;
    // Measured before the loop below lifts the corners to the surface. A depth of 4.5 m is halfway
    // from Shallow to Deep.
    const float depth = water.Level - CenterOf(corners).y;
    for (Vec3& corner : corners) corner.y = water.Level;
    AddFace(corners, Engine::Lerp(water.Shallow, water.Deep, depth / kDeepWater), water.Glows);
}

void GroundPainter::AddVerges(const RoadCorridor& corridor) {
    if (!style.Verge) return;
    const auto& sections = corridor.Sections();
    const auto left = [this](const RoadCorridor::Section& section) {
        return VergeProfile(section.Left, -section.Rightwards());
    };
    const auto right = [this](const RoadCorridor::Section& section) {
        return VergeProfile(section.Right, section.Rightwards());
    };
    for (std::size_t i = 1; i < sections.size(); ++i) {
        const RoadCorridor::Section& from = sections[i - 1];
        const RoadCorridor::Section& to = sections[i];
        // The cliff belongs to the section that has road, and it faces forward when the gap comes
        // after it.
        if (from.IsGap != to.IsGap) AddAbutment(from.IsGap ? to : from, to.IsGap);
        if (from.IsGap || to.IsGap) continue;
        // The two sides pass the sections in opposite order, because mirroring a bank would
        // otherwise turn its faces over.
        AddBank(left(to), left(from), *style.Verge);
        AddBank(right(from), right(to), *style.Verge);
    }
}

GroundPainter::Corners GroundPainter::VergeProfile(Vec3 edge, Vec3 outwards) const {
    const Vec3 top = edge + outwards * kShoulderWidth - Engine::kUp * kShoulderDrop;
    // A higher bank runs out further: a drop of 10 m gives 3 + 10 * 0.9 = 12 m. Where the land is
    // higher than the bank the drop is 0, and the foot still ends below the top.
    const float drop = std::max(top.y - terrain.HeightAt(OnMap(top)), 0.0f);
    Vec3 foot = top + outwards * (kMinBankWidth + drop * kBankRunPerDrop);
    foot.y = std::min(terrain.HeightAt(OnMap(foot)), top.y) - kBuriedDepth;
    return {edge, top, foot};
}

void GroundPainter::AddBank(const Corners& from, const Corners& to, Color color) {
    const bool isCliff = style.Cliff && NormalOf({from[1], to[1], to[2]}).y < kCliffCosine;
    AddQuad(from[0], to[0], to[1], from[1], color);
    AddQuad(from[1], to[1], to[2], from[2], isCliff ? *style.Cliff : style.Colors.front());
}

void GroundPainter::AddAbutment(const RoadCorridor::Section& section, bool facesForward) {
    constexpr int kButtresses = 7;
    constexpr float kMaxBulge = 9.0f;  // Metres by which the foot of the cliff juts into the gap.
    Corners left = VergeProfile(section.Left, -section.Rightwards());
    Corners right = VergeProfile(section.Right, section.Rightwards());
    // Swapping the sides reverses the cross product below, so that `intoGap` points into the gap
    // at either end of it.
    if (facesForward) std::swap(left, right);
    const Vec3 intoGap = Engine::Normalized(glm::cross(Engine::kUp, right[0] - left[0]));
    const auto top = [&](int i) { return Engine::Lerp(left[1], right[1], static_cast<float>(i) / kButtresses); };
    const auto foot = [&](int i) {
        // The outermost points do not bulge, so they meet the feet of the banks on both sides.
        const bool isAtEnd = i == 0 || i == kButtresses;
        const Vec3 point = Engine::Lerp(left[2], right[2], static_cast<float>(i) / kButtresses);
        return isAtEnd ? point : point + intoGap * kMaxBulge * CellNoise({i, 0}, seed);
    };
    // Reading Verge is valid because AddVerges returns early without one.
    const Color color = style.Cliff.value_or(*style.Verge);
    const Vec3 toFloor = -Engine::kUp * style.ChasmDepth;
    AddQuad(left[1], left[0], right[0], right[1], color);
    for (int i = 0; i < kButtresses; ++i) {
        AddQuad(foot(i), top(i), top(i + 1), foot(i + 1), color);
        AddQuad(foot(i) + toFloor, foot(i), foot(i + 1), foot(i + 1) + toFloor, color);
    }
}

// The corners go round the outline in order, so both triangles face the same way.
void GroundPainter::AddQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color color) {
    AddFace({a, b, c}, color);
    AddFace({c, d, a}, color);
}

void GroundPainter::AddFace(const Corners& corners, Color color, bool glows) {
    const Vec3 center = CenterOf(corners);
    // Brightness stays within 0.965 and 1.035, and depends on the whole-metre position, so a
    // rebuild with the same seed looks the same.
    const float brightness = 1.0f + kMottling * (CellNoise(glm::ivec2(OnMap(center)), seed) - 0.5f);
    const Engine::Rgba8 tint = Engine::Rgba8::From(Engine::Vec4(color.Rgb() * brightness, 1.0f));
    // A glowing face gets a zero normal in place of a direction for light to fall on.
    const Vec3 normal = glows ? Vec3(0.0f) : NormalOf(corners);
    const auto vertex = [&](std::size_t i) {
        return Engine::MeshVertex{.Position = corners[i] - center, .Normal = normal, .Tint = tint};
    };
    face.Clear();
    face.AddTriangle(vertex(0), vertex(1), vertex(2));
    batcher.Add(face, Engine::Material(), Engine::Compose(center, Engine::kNoRotation, Vec3(1.0f)));
}

}  // namespace Brimvale
