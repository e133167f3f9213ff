/*
 * Builds and transforms lists of loose triangles. Moving, scaling, turning and roughening all run
 * through Deformed, which rebuilds the shape with AddPolygon, so triangles that a transform
 * flattens drop out. Repainted and Without edit a copy of the faces instead.
 */
#include "generators/models/toolkit/shape.h"

#include <glm/gtc/quaternion.hpp>

namespace Models {
namespace {

constexpr float kSmallestDoubledArea = 1e-6f;
// This is a cosine, so undersides tilted by up to about 8 degrees still count.
constexpr float kStraightDown = -0.99f;
constexpr float kMillimetresPerMetre = 1000;

/// Spreads every bit of `value` over the whole result.
std::uint32_t Scramble(std::uint32_t value) {
    value = (value ^ value >> 16U) * 0x7feb352dU;
    value = (value ^ value >> 15U) * 0x846ca68bU;
    return value ^ value >> 16U;
}

}  // namespace

float Noise(Vec3 point, unsigned seed) {
    const glm::ivec3 cell(glm::round(point * kMillimetresPerMetre));
    // Scramble(0) is 0, so without the added 1, seed 0 at the origin would stay 0 through every
    // round and give exactly -1.
    const std::uint32_t hash = Scramble(Scramble(Scramble(Scramble(seed + 1) + cell.x) + cell.y) + cell.z);
    // The top 24 bits fit a float exactly and scale to 0 up to just under 2, before the 1 is taken
    // off.
    return static_cast<float>(hash >> 8U) * 0x1p-23f - 1;
}

Shape& Shape::AddPolygon(const std::vector<Vec3>& corners, Paint paint) {
    // A fan from the first corner: four corners give triangles 0-1-2 and 0-2-3, and fewer than
    // three give none.
    for (std::size_t i = 2; i < corners.size(); ++i) {
        const float doubledArea = glm::length(glm::cross(corners[i - 1] - corners[0], corners[i] - corners[0]));
        if (doubledArea > kSmallestDoubledArea) faces.push_back({{corners[0], corners[i - 1], corners[i]}, paint});
    }
    return *this;
}

Shape& Shape::operator+=(const Shape& other) {
    faces.insert(faces.end(), other.faces.begin(), other.faces.end());
    return *this;
}

Shape Shape::Moved(Vec3 offset) const {
    return Deformed([&](Vec3 point) { return point + offset; });
}

Shape Shape::Scaled(Vec3 factors) const {
    const Shape scaled = Deformed([&](Vec3 point) { return point * factors; });
    // An odd number of negative factors mirrors the shape and flips its winding: {1, 1, -1} needs
    // the repair, while {-1, -1, 1} is a half turn and does not.
    return factors.x * factors.y * factors.z < 0 ? scaled.InsideOut() : scaled;
}

Shape Shape::Turned(float degrees, Vec3 axis) const {
    const glm::quat rotation = glm::angleAxis(glm::radians(degrees), axis);
    return Deformed([&](Vec3 point) { return rotation * point; });
}

Shape Shape::AroundY(int count) const {
    Shape copies;
    for (int i = 0; i < count; ++i) copies += TurnedY(360.0f * static_cast<float>(i) / static_cast<float>(count));
    return copies;
}

Shape Shape::TwoSided() const {
    return *this + InsideOut();
}

Shape Shape::InsideOut() const {
    Shape reversed = *this;
    for (Face& face : reversed.faces) std::swap(face.Corners[1], face.Corners[2]);
    return reversed;
}

Shape Shape::Deformed(const std::function<Vec3(Vec3)>& move) const {
    Shape deformed;
    for (const auto& [corners, paint] : faces) {
        deformed.AddPolygon({move(corners[0]), move(corners[1]), move(corners[2])}, paint);
    }
    return deformed;
}

Shape Shape::Roughened(float distance, unsigned seed) const {
    return Deformed([&](Vec3 point) {
        // Each axis has its own seed: seed 1 uses 3 to 5 and seed 2 uses 6 to 8, so neighbouring
        // seeds share none.
        return point + distance * Vec3(Noise(point, seed * 3), Noise(point, seed * 3 + 1), Noise(point, seed * 3 + 2));
    });
}

Shape Shape::Repainted(const std::function<Paint(const Face&)>& paintOf) const {
    Shape repainted = *this;
    for (Face& face : repainted.faces) face.Coat = paintOf(face);
    return repainted;
}

Shape Shape::Mottled(float amount, unsigned seed) const {
    return Repainted([&](const Face& face) { return face.Coat.Shaded(1 + amount * Noise(face.Center(), seed)); });
}

Shape Shape::Without(const std::function<bool(const Face&)>& isUnwanted) const {
    Shape kept = *this;
    std::erase_if(kept.faces, isUnwanted);
    return kept;
}

Shape Shape::WithoutUnderside() const {
    return Without([](const Face& face) { return face.Normal().y < kStraightDown; });
}

}  // namespace Models
