#include "engine/render/sprite.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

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

/// A number in pixels, as a plain attribute of the root element gives it: `width="48"` or `width="48px"`.
std::optional<float> PixelAttribute(std::string_view rootTag, std::string_view name) {
    for (std::size_t at = rootTag.find(name); at != std::string_view::npos; at = rootTag.find(name, at + 1)) {
        const bool wholeName = at > 0 && std::isspace(static_cast<unsigned char>(rootTag[at - 1])) != 0;
        std::string_view rest = rootTag.substr(at + name.size());
        if (!wholeName || !rest.starts_with("=\"")) continue;
        rest.remove_prefix(2);
        float value = 0;
        const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
        std::string_view unit(end, rest.data() + rest.size() - end);
        if (unit.starts_with("px")) unit.remove_prefix(2);
        if (error != std::errc() || !unit.starts_with('"') || !(value > 0)) return std::nullopt;
        return value;
    }
    return std::nullopt;
}

/// The size that the picture states for itself, rounded up as the rasteriser does; none when its root element does not
/// say it in pixels. Rasterising the whole picture only to learn its size costs as much as drawing it.
std::optional<Vec2> StatedSize(std::string_view svg) {
    const std::size_t start = svg.find("<svg");
    const std::size_t end = svg.find('>', start);
    if (start == std::string_view::npos || end == std::string_view::npos) return std::nullopt;
    const std::string_view rootTag = svg.substr(start, end - start);
    const auto width = PixelAttribute(rootTag, "width");
    const auto height = PixelAttribute(rootTag, "height");
    if (!width || !height) return std::nullopt;
    return Vec2(std::ceil(*width), std::ceil(*height));
}

}  // namespace

Sprite::Sprite(std::shared_ptr<Texture> texture) : size(texture->Width(), texture->Height()) {
    rasters.push_back({.Pixels = std::move(texture)});
}

Sprite::Sprite(std::string svg) : svg(std::move(svg)) {
    // The rasteriser reads any text whose root states a size, so only the others need a trial.
    if (const auto stated = StatedSize(this->svg)) {
        size = *stated;
    } else {
        const Image natural = Image::DecodeSvg(this->svg, 0, 0);
        size = Vec2(natural.Width(), natural.Height());
    }
}

std::shared_ptr<Sprite> Sprite::Load(const std::filesystem::path& file) {
    std::string bytes = ReadFile(file, Image::kMostFileBytes);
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
