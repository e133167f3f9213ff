#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/texture.h"

namespace Engine {

/// A picture for the UI. One made from an SVG is rasterised for the size it is drawn at, so it is always sharp.
class Sprite {
public:
    explicit Sprite(std::shared_ptr<Texture> texture);
    /// Throws `std::runtime_error` when the text is not an SVG.
    explicit Sprite(std::string svg);

    /// Reads a PNG or an SVG.
    static std::shared_ptr<Sprite> Load(const std::filesystem::path& file);

    /// The picture's own size in pixels.
    Vec2 Size() const { return size; }
    /// The texture to draw when the whole picture covers `pixels` on screen.
    const std::shared_ptr<Texture>& TextureFor(Vec2 pixels) const;

private:
    struct Raster {
        int LongSide = 0;
        std::shared_ptr<Texture> Pixels;
    };

    std::string svg;
    Vec2 size;
    mutable std::vector<Raster> rasters;  ///< The most recently used comes last.
};

}  // namespace Engine
