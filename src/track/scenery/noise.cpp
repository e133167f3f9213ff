/*
 * Makes repeatable noise from a hash of cell and seed. ValueNoise blends the four cells round a
 * point, and SmoothNoise mixes in a finer layer under the next seed, so independent patterns need
 * seeds two apart.
 */
#include "track/scenery/noise.h"

namespace Brimvale {
namespace {

float ValueNoise(Engine::Vec2 point, int seed) {
    const glm::ivec2 cell(glm::floor(point));
    const Engine::Vec2 t = glm::smoothstep(0.0f, 1.0f, glm::fract(point));
    const auto row = [&](int dy) {
        return glm::mix(CellNoise(cell + glm::ivec2(0, dy), seed), CellNoise(cell + glm::ivec2(1, dy), seed), t.x);
    };
    return glm::mix(row(0), row(1), t.y);
}

}  // namespace

float CellNoise(glm::ivec2 cell, int seed) {
    const glm::uvec3 key(cell, seed);
    std::uint32_t hash = key.x * 0x8da6b343U + key.y * 0xd8163841U + key.z * 0xcb1ab31fU;
    hash = (hash ^ hash >> 16) * 0x7feb352dU;
    hash = (hash ^ hash >> 15) * 0x846ca68bU;
    // Keeping 24 bits lets the float hold them exactly, so the result stays below 1.
    return static_cast<float>(hash >> 8) / static_cast<float>(1 << 24);
}

float SmoothNoise(Engine::Vec2 point, int seed) {
    constexpr float kDetailShare = 0.3f;
    constexpr float kDetailFrequency = 2.7f;
    return glm::mix(ValueNoise(point, seed), ValueNoise(point * kDetailFrequency, seed + 1), kDetailShare);
}

}  // namespace Brimvale
