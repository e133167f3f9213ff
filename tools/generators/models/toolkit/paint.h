#pragma once

#include <cstdint>
#include <glm/glm.hpp>

namespace Models {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

enum class Finish {
    Matte,
    Glossy,  ///< Catches the sun and the sky: paintwork, glass, water.
    Glow,    ///< Keeps its colour in any light: lamps, neon, lit windows.
};

/// The colour and finish of a face. A plain `0xRRGGBB` is a matte paint.
struct Paint {
    Vec3 Color{1, 1, 1};  ///< As it appears on screen, 0..1.
    Finish Surface = Finish::Matte;

    Paint() = default;
    // NOLINTNEXTLINE(google-explicit-constructor): models read best with bare colour numbers.
    Paint(std::uint32_t rgb, Finish surface = Finish::Matte)
        : Color(Vec3(rgb >> 16U & 0xffU, rgb >> 8U & 0xffU, rgb & 0xffU) / 255.0f), Surface(surface) {}

    /// Darker for a factor below 1, lighter above.
    Paint Shaded(float factor) const {
        Paint shaded = *this;
        shaded.Color = glm::min(Color * factor, 1.0f);
        return shaded;
    }

    bool operator==(const Paint&) const = default;
};

inline Paint Glossy(std::uint32_t rgb) {
    return {rgb, Finish::Glossy};
}

inline Paint Glow(std::uint32_t rgb) {
    return {rgb, Finish::Glow};
}

}  // namespace Models
