/*
 * Keeps glyph and corner masks in one texture and draws each when it is first asked for. Glyph and
 * Corner build a key and look it up; on a miss, Insert packs the bitmap, uploads it and remembers
 * where it lies. If there is no room, Clear flushes the batch, empties the atlas and packing is
 * tried once more. Begin has to run first, with a context, to create the texture.
 */
#include "engine/render/mask_atlas.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>

#include "engine/render/paint_batch.h"

namespace Engine {
namespace {

// OpenGL ES 3.0 promises textures of at least this size.
constexpr int kSide = 2048;
/// Empty texels around every mask, so that filtering never reaches a neighbour.
constexpr int kPadding = 1;
constexpr std::uint32_t kCornerSource = 0;  ///< No font has this id.
// Quarter texels: sizes 12.25 and 12.3 both make 49 steps and share a mask, drawn at whichever was
// asked for first.
constexpr float kKeyStepsPerTexel = 4;

std::uint64_t Steps(float texels) {
    return std::lround(texels * kKeyStepsPerTexel);
}

/// Packs 20 bits of source, 20 of shape, 12 of size, 10 of widening and 2 of shift.
std::uint64_t MakeKey(std::uint64_t source, std::uint64_t shape, float size, float widening, float shift) {
    // Nothing is masked, so a value too large for its field spills into the next: size must stay
    // below 1024 texels, widening below 256, and shift must round to at most 3 steps.
    return source << 44U | shape << 24U | Steps(size) << 12U | Steps(widening) << 2U | Steps(shift);
}

/// Signed distance from the outline of a rounded quarter plane whose straight edges lie on the axes.
float DistanceToCorner(Vec2 point, float radius) {
    // With radius 8, the point (20, 3) gives 5 + 0 - 8 = -3, three texels inside the edge, and (0,
    // 0) gives 11.3 - 8 = 3.3, outside the curve.
    const Vec2 outward = radius - point;
    return glm::length(glm::max(outward, 0.0f)) + std::min(std::max(outward.x, outward.y), 0.0f) - radius;
}

float Coverage(const CornerShape& shape, Vec2 point) {
    const float distance = DistanceToCorner(point, static_cast<float>(shape.Radius));
    const auto blur = static_cast<float>(shape.Blur);
    // A blurred shape ignores its border.
    if (shape.Blur > 0) return 1 - glm::smoothstep(-blur, blur, distance);
    const auto inside = [](float signedDistance) { return std::clamp(0.5f - signedDistance, 0.0f, 1.0f); };
    // A border is the shape minus itself shrunk by the border: at width 2, a distance of -1 gives
    // 1 - 0, and -4 gives 1 - 1.
    return inside(distance) - (shape.Border > 0 ? inside(distance + shape.Border) : 0);
}

GlyphBitmap DrawCorner(const CornerShape& shape) {
    const int margin = shape.Margin();
    // Radius 8 alone has margin 1 and extent 8, so 10 texels a side, sampled at their centres from
    // -0.5 to 8.5.
    const int side = margin + shape.Extent() + 1;
    GlyphBitmap bitmap{-margin, margin, side, side, {}};
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            bitmap.Coverage.push_back(std::lround(Coverage(shape, Vec2(x - margin, y - margin) + 0.5f) * 255));
        }
    }
    return bitmap;
}

}  // namespace

int CornerShape::Extent() const {
    // The extra texel holds the soft inner edge of the border, which ends half a texel further in.
    return std::max({Radius, Blur, static_cast<int>(std::ceil(Border)) + 1});
}

MaskAtlas::MaskAtlas(PaintBatch& batch) : batch(batch), nodes(kSide) {}

void MaskAtlas::Begin() {
    if (!texture.Create()) return;
    batch.SetMaskTexture(texture.Name());
    Clear();
    // Clear has left the texture bound. Without this the default filter would expect mipmaps,
    // which it does not have.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
}

MaskAtlas::Entry MaskAtlas::Glyph(const Font& font, std::uint32_t glyph, float pixelSize, float outline, float shift) {
    const std::uint64_t key = MakeKey(font.Id(), glyph, pixelSize, outline, shift);
    const auto known = entries.find(key);
    return known != entries.end() ? known->second : Insert(key, font.Rasterize(glyph, pixelSize, outline, shift));
}

MaskAtlas::Entry MaskAtlas::Corner(const CornerShape& shape) {
    // Corners reuse the glyph fields: blur goes in as shape, radius as size and border as
    // widening.
    const std::uint64_t key = MakeKey(kCornerSource, shape.Blur, static_cast<float>(shape.Radius), shape.Border, 0);
    const auto known = entries.find(key);
    return known != entries.end() ? known->second : Insert(key, DrawCorner(shape));
}

MaskAtlas::Entry MaskAtlas::Insert(std::uint64_t key, const GlyphBitmap& bitmap) {
    // Remembering the empty entry saves drawing a blank glyph again.
    if (bitmap.Coverage.empty()) return entries[key] = {};

    stbrp_rect place{};
    place.w = bitmap.Width + 2 * kPadding;
    place.h = bitmap.Height + 2 * kPadding;
    if (stbrp_pack_rects(&packer, &place, 1) == 0) {
        Clear();
        // A mask that does not fit even an empty atlas is remembered as an empty entry.
        if (stbrp_pack_rects(&packer, &place, 1) == 0) return entries[key] = {};
    }
    const glm::ivec2 corner(place.x + kPadding, place.y + kPadding);
    glBindTexture(GL_TEXTURE_2D, texture.Name());
    // The rows are tightly packed, so the unpack alignment has to be 1 in the context for widths
    // that are no multiple of 4.
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, bitmap.Width, bitmap.Height, GL_RED, GL_UNSIGNED_BYTE,
                    bitmap.Coverage.data());

    const Vec2 size(bitmap.Width, bitmap.Height);
    constexpr float kTexel = 1.0f / kSide;
    // `Top` counts upwards and the entry's y downwards, hence the sign.
    return entries[key] = {Rect::FromSize(Vec2(corner) * kTexel, size * kTexel),
                           Rect::FromSize(Vec2(bitmap.Left, -bitmap.Top), size)};
}

void MaskAtlas::Clear() {
    batch.Flush();  // Waiting shapes still point at the old masks.
    entries.clear();
    // One node per texel of width lets the packer work without rounding widths up.
    stbrp_init_target(&packer, kSide, kSide, nodes.data(), static_cast<int>(nodes.size()));
    // Insert uploads only the mask itself, so the padding around it relies on these zeros.
    const std::vector<std::uint8_t> empty(std::size_t{kSide} * kSide);
    glBindTexture(GL_TEXTURE_2D, texture.Name());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, kSide, kSide, 0, GL_RED, GL_UNSIGNED_BYTE, empty.data());
}

}  // namespace Engine
