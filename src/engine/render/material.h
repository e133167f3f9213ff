#pragma once

#include <memory>

#include "engine/render/texture.h"

namespace Engine {

class Fields;

enum class BlendMode { Opaque, Alpha, Additive };

/// How a surface looks. Its colour is tint times vertex colour times texture, lit, plus the emission.
/// A loaded material is shared by all its users: copy it before changing it.
struct Material {
    Color Tint{1, 1, 1, 1};
    Color Emission{0, 0, 0, 1};
    Color Rim{0, 0, 0, 1};  ///< Added where the surface turns away from the camera. Its alpha is not used.
    float Gloss = 0;        ///< The strength of the sun's highlight and of the sky's reflection, 0..1.
    std::shared_ptr<Texture> Picture;
    Vec2 Tiling{1, 1};  ///< Multiplies the texture coordinates.
    Vec2 Offset{0, 0};  ///< Added to them afterwards.
    BlendMode Blend = BlendMode::Opaque;
    bool Lit = true;
    bool Fog = true;
    bool DoubleSided = false;
    bool Decal = false;  ///< Lies on another surface: wins against it in depth, and is the first thing blended.

    void Describe(Fields& fields);
    /// Takes the colours and numbers between those of `from` and `to`, and keeps everything else.
    void Lerp(const Material& from, const Material& to, float t);

    bool operator==(const Material&) const = default;
};

}  // namespace Engine
