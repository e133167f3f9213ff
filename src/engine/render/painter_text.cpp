/*
 * Draws laid-out text from glyph masks in the atlas. DrawText places the block in its box and has
 * DrawGlyphs go over it for the shadow, the outline and the fill, from back to front. DrawGlyphs
 * walks down the lines, and DrawGlyph rounds size, outline and position to steps, fetches the
 * matching mask and adds one quad to the batch. The rounding limits how many different masks a
 * text can ask for.
 */
#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/mask_atlas.h"
#include "engine/render/paint_batch.h"
#include "engine/render/painter.h"

namespace Engine {
namespace {

// Up to the exact size, glyphs are rasterised as large as they are drawn and sit on the pixel grid.
// Above it they are stretched from a few sizes, so that a growing countdown does not flood the atlas.
constexpr float kMaxExactPixelSize = 96;
constexpr float kLargeSizeStep = 32;
constexpr float kMaxPixelSize = 320;
constexpr float kMinPixelSize = 1;
/// Small glyphs come in several horizontal positions within a pixel, which keeps their spacing even.
constexpr float kMaxShiftedPixelSize = 40;
constexpr float kShiftStep = 0.25f;
constexpr float kSmallSizeStep = 0.5f;
constexpr float kOutlineStep = 0.25f;
constexpr float kMaxOutlinePixels = 64;
constexpr float kUniformScaleTolerance = 0.01f;

float RoundTo(float value, float step) {
    return std::round(value / step) * step;
}

// Turns 13.3 into 13.5, 50.4 into 50 and 100 into 128. Large sizes round up, so their masks are
// shrunk rather than enlarged until the limit of 320 is reached.
float RasterSize(float pixelSize) {
    if (pixelSize <= kMaxShiftedPixelSize) return RoundTo(pixelSize, kSmallSizeStep);
    if (pixelSize <= kMaxExactPixelSize) return std::round(pixelSize);
    return std::min(std::ceil(pixelSize / kLargeSizeStep) * kLargeSizeStep, kMaxPixelSize);
}

template <class Alignment>
float AlignmentFraction(Alignment alignment) {
    // Needs the enumerators to be numbered 0, 1 and 2 in this order, which gives 0, 0.5 and 1.
    return static_cast<float>(alignment) / 2;  // Start, middle, end.
}

Rect PlaceBlock(const TextLayout& text, const Rect& box) {
    const Vec2 fraction(AlignmentFraction(text.Format.Align), AlignmentFraction(text.Format.VerticalAlign));
    // Text larger than the box makes the difference negative: a centred block of 120 in a box of
    // 100 starts 10 before it and ends 10 after it.
    return Rect::FromSize(box.Min + (box.Size() - text.Size) * fraction, text.Size);
}

}  // namespace

void Painter::DrawText(const TextLayout& text, const Rect& box, const TextStyle& style) {
    const Rect block = PlaceBlock(text, box);
    // The lower limit also keeps RasterSize from returning 0, by which DrawGlyph divides.
    if (text.Format.Size * pixelsPerUnit < kMinPixelSize || !IsVisible(block.Grown(text.Format.Size))) return;
    // The shadow takes the outline's width, so it has the silhouette of the outlined text.
    DrawGlyphs(text, block.Moved(style.ShadowOffset), style.OutlineWidth, style.ShadowColor);
    if (style.OutlineWidth > 0) DrawGlyphs(text, block, style.OutlineWidth, style.OutlineColor);
    DrawGlyphs(text, block, 0, style.Fill);
}

void Painter::DrawGlyphs(const TextLayout& text, const Rect& box, float outline, Color color) {
    const Rgba8 tint = Rgba8::From(Premultiplied(color));
    if (tint.A == 0) return;
    batch->SetMode(PaintMode::Masked);
    float baseline = box.Min.y + text.Baseline;
    for (const TextLayout::Line& line : text.Lines) {
        // The block already sits in its box by the same fraction, so each line ends up where it
        // would if it were aligned in the box directly.
        const float left = box.Min.x + (box.Width() - line.Width) * AlignmentFraction(text.Format.Align);
        for (const TextLayout::Glyph& glyph : std::span(text.Glyphs).subspan(line.FirstGlyph, line.GlyphCount)) {
            DrawGlyph(glyph, {left + glyph.X, baseline}, text.Format.Size, outline, tint);
        }
        baseline += text.Format.LineSpacing * text.Format.Size;
    }
}

void Painter::DrawGlyph(const TextLayout::Glyph& glyph, Vec2 pen, float size, float outline, Rgba8 tint) {
    const float pixelSize = size * pixelsPerUnit;
    const float rasterSize = RasterSize(pixelSize);
    // Snapping to pixels works only without rotation and with the same scale on both axes, to
    // within one percent.
    const bool sitsOnGrid = pixelSize <= kMaxExactPixelSize && transform.IsUpright() &&
                            std::abs(transform.AxisX.x / transform.AxisY.y - 1) < kUniformScaleTolerance;

    // Applied from right to left: texels become text units, move to the pen, and then go through
    // the painter's transform.
    Affine2 texelsToPixels = transform * Affine2::Translation(pen) * Affine2::Scaling(Vec2(size / rasterSize));
    float shift = 0;
    if (sitsOnGrid) {
        // An origin at 10.3 rounds to 10.25, so the glyph is rasterised with a shift of 0.25 and
        // placed at 10. At 10.9 it rounds to 11, with no shift. Above 40 pixels the step is a
        // whole pixel and the shift stays 0.
        const float x = RoundTo(texelsToPixels.Origin.x, pixelSize <= kMaxShiftedPixelSize ? kShiftStep : 1);
        shift = x - std::floor(x);
        // This drops the scaling too, so one texel covers one pixel. The drawn size is then off by
        // at most half a pixel, the rounding done in RasterSize.
        texelsToPixels = Affine2::Translation({std::floor(x), std::round(texelsToPixels.Origin.y)});
    }

    // For text of size 20 rasterised at 40, an outline of 1.1 is 2.2 texels and rounds to 2.25.
    const float outlineTexels = std::clamp(RoundTo(outline * rasterSize / size, kOutlineStep), 0.0f, kMaxOutlinePixels);
    const MaskAtlas::Entry mask = atlas->Glyph(*glyph.Source, glyph.Index, rasterSize, outlineTexels, shift);
    if (mask.Bounds.IsEmpty()) return;
    const auto corner = [&](float x, float y) {
        return PaintVertex{texelsToPixels.Apply(mask.Bounds.At({x, y})), mask.Uv.At({x, y}), tint};
    };
    batch->AddConvexPolygon(std::array{corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)});
}

}  // namespace Engine
