#include "engine/render/sprite.h"

#include <algorithm>
#include <cmath>

#include "engine/base/files.h"

namespace Engine {
namespace {

constexpr std::size_t kMaxRasters = 6;
constexpr float kMinLongSide = 8;
constexpr float kMaxLongSide = 2048;
/// Rasters come in this many sizes to each doubling, so that an animated picture is not redrawn every frame.
constexpr float kSizesPerOctave = 4;

int RasterLongSide(float wanted) {
    const float step = std::ceil(std::log2(std::clamp(wanted, kMinLongSide, kMaxLongSide)) * kSizesPerOctave);
    return static_cast<int>(std::round(std::exp2(step / kSizesPerOctave)));
}

}  // namespace

Sprite::Sprite(std::shared_ptr<Texture> texture) : size(texture->Width(), texture->Height()) {
    rasters.push_back({.Pixels = std::move(texture)});
}

Sprite::Sprite(std::string svg) : svg(std::move(svg)) {
    const Image natural = Image::DecodeSvg(this->svg, 0, 0);
    size = Vec2(natural.Width(), natural.Height());
}

std::shared_ptr<Sprite> Sprite::Load(const std::filesystem::path& file) {
    std::string bytes = ReadFile(file);
    if (file.extension() == ".svg") return std::make_shared<Sprite>(std::move(bytes));
    return std::make_shared<Sprite>(std::make_shared<Texture>(Image::Decode(bytes), TextureOptions{.Repeat = false}));
}

const std::shared_ptr<Texture>& Sprite::TextureFor(Vec2 pixels) const {
    if (svg.empty()) return rasters.front().Pixels;

    const float scale = std::max(pixels.x / size.x, pixels.y / size.y);
    const int longSide = RasterLongSide(scale * std::max(size.x, size.y));
    const auto known = std::ranges::find(rasters, longSide, &Raster::LongSide);
    if (known != rasters.end()) {
        std::rotate(known, known + 1, rasters.end());
    } else {
        if (rasters.size() == kMaxRasters) rasters.erase(rasters.begin());
        const TextureOptions options{.Mipmaps = false, .Repeat = false};
        rasters.push_back({longSide, std::make_shared<Texture>(Image::DecodeSvg(svg, longSide, longSide), options)});
    }
    return rasters.back().Pixels;
}

}  // namespace Engine
