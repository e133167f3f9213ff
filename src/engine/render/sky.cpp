/*
 * Builds the sky as one mesh with its colours baked into the vertices, so a change of light needs
 * a new mesh. AddDome lays rings of vertices from straight down to straight up and joins
 * neighbouring rings, and AddSun then adds a fan of triangles for the disc. The normals are zero,
 * which the scene shader takes as having no lighting.
 */
#include "engine/render/sky.h"

#include <array>
#include <cmath>

namespace Engine {
namespace {

constexpr std::uint32_t kSegments = 24;
// The rings lie closest together just above the horizon, where the gradient and the glow change
// fastest.
constexpr std::array<float, 10> kRingElevations = {-90, 0, 3, 7, 12, 19, 28, 40, 60, 90};
/// The gradient is almost complete at this elevation, since a chase camera sees little above it.
constexpr float kGradientDegrees = 38;
constexpr float kGlowStrength = 0.55f;
constexpr float kGlowSharpness = 9;
constexpr float kGlowFadeDegrees = 5;

MeshVertex SkyVertex(Vec3 direction, const Vec4& color) {
    return {.Position = direction, .Normal = Vec3(0), .Tint = Rgba8::From(color)};
}

Vec4 SkyColor(const Lighting& light, Vec3 direction, float elevation) {
    const float height = glm::clamp(elevation / kGradientDegrees, 0.0f, 1.0f);
    // The curve rises fast and then levels off: at 19 degrees height is 0.5, and the colour is
    // already 0.75 of the way to the zenith. Below the horizon it stays the horizon's colour.
    const Vec4 gradient = glm::mix(light.Horizon.Rgba(), light.Zenith.Rgba(), 1 - (1 - height) * (1 - height));
    if (light.SunSize <= 0) return gradient;
    // The horizon itself has to stay the colour of the fog.
    const float aboveFog = glm::clamp(elevation / kGlowFadeDegrees, 0.0f, 1.0f);
    const float nearSun = std::pow(std::max(glm::dot(direction, light.SunDirection()), 0.0f), kGlowSharpness);
    return glm::mix(gradient, light.SunDisc.Rgba(), kGlowStrength * nearSun * aboveFog);
}

float SegmentDegrees(std::uint32_t segment) {
    return 360.0f * static_cast<float>(segment) / kSegments;
}

void AddDome(MeshData& sky, const Lighting& light) {
    for (const float elevation : kRingElevations) {
        for (std::uint32_t segment = 0; segment < kSegments; ++segment) {
            const Vec3 direction = SkyDirection(SegmentDegrees(segment), elevation);
            sky.Vertices.push_back(SkyVertex(direction, SkyColor(light, direction, elevation)));
        }
    }
    for (std::uint32_t ring = 0; ring + 1 < kRingElevations.size(); ++ring) {
        for (std::uint32_t segment = 0; segment < kSegments; ++segment) {
            const std::uint32_t left = ring * kSegments + segment;
            // The last segment joins back to the first: 23 + 1 wraps to 0.
            const std::uint32_t right = ring * kSegments + (segment + 1) % kSegments;
            sky.Indices.insert(sky.Indices.end(),
                               {left, left + kSegments, right + kSegments, right + kSegments, right, left});
        }
    }
}

void AddSun(MeshData& sky, const Lighting& light) {
    const Vec3 center = light.SunDirection();
    // The disc touches the dome at distance 1, so the tangent of its angular radius is its radius
    // in length.
    const Vec3 right = SkyDirection(light.SunHeading + 90, 0) * std::tan(glm::radians(light.SunSize));
    const Vec3 up = glm::cross(center, right);
    const auto onRim = [&](std::uint32_t segment) {
        const float angle = glm::radians(SegmentDegrees(segment));
        return SkyVertex(center + up * std::cos(angle) + right * std::sin(angle), light.SunDisc.Rgba());
    };
    for (std::uint32_t segment = 0; segment < kSegments; ++segment) {
        sky.AddTriangle(SkyVertex(center, light.SunDisc.Rgba()), onRim(segment), onRim(segment + 1));
    }
}

}  // namespace

MeshData BuildSky(const Lighting& light) {
    MeshData sky;
    AddDome(sky, light);
    // The sky is drawn without depth writes, so the disc has to come after the dome to show on top
    // of it.
    if (light.SunSize > 0) AddSun(sky, light);
    return sky;
}

}  // namespace Engine
