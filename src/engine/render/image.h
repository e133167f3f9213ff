#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

#include "engine/scene/math.h"

namespace Engine {

/// A colour in eight bits a channel.
struct Rgba8 {
    std::uint8_t R = 255;
    std::uint8_t G = 255;
    std::uint8_t B = 255;
    std::uint8_t A = 255;

    /// Channels outside 0..1 are clamped.
    static Rgba8 From(const Vec4& channels) {
        const Vec4 scaled = glm::clamp(channels, 0.0f, 1.0f) * 255.0f + 0.5f;
        return {static_cast<std::uint8_t>(scaled.r), static_cast<std::uint8_t>(scaled.g),
                static_cast<std::uint8_t>(scaled.b), static_cast<std::uint8_t>(scaled.a)};
    }
    Vec4 Channels() const { return Vec4(R, G, B, A) / 255.0f; }

    bool operator==(const Rgba8&) const = default;
};

/// Pixels in memory, top row first. Colours are premultiplied by alpha, as everywhere in the renderer,
/// so that filtering never drags the colour of invisible pixels into an edge.
class Image {
public:
    Image() = default;
    Image(int width, int height, Rgba8 fill = {0, 0, 0, 0});

    /// Decodes a PNG, or an SVG at its own size. Throws `std::runtime_error` for anything else.
    /// Room for a picture of the largest texture there is; a larger file is no picture for the game.
    static constexpr std::size_t kMostFileBytes = 256 << 20;

    static Image Decode(std::string_view bytes);
    /// Rasterises an SVG so that it fits `width` by `height` with its proportions kept.
    static Image DecodeSvg(std::string_view text, int width, int height);
    /// Throws `std::runtime_error` when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;

    int Width() const { return width; }
    int Height() const { return height; }
    Rgba8& At(int x, int y) { return pixels[IndexOf(x, y)]; }
    const Rgba8& At(int x, int y) const { return pixels[IndexOf(x, y)]; }
    Rgba8* Data() { return pixels.data(); }
    const Rgba8* Data() const { return pixels.data(); }

    /// Averages blocks of `factor` by `factor` pixels.
    Image Reduced(int factor) const;
    void FlipVertically();

private:
    std::size_t IndexOf(int x, int y) const { return static_cast<std::size_t>(y) * width + x; }

    int width = 0;
    int height = 0;
    std::vector<Rgba8> pixels;
};

}  // namespace Engine
