/*
 * Draws panels from stretched corner masks. DrawPanel snaps the rectangle, fits radius and border
 * to it, and lays down shadow, fill and border in that order, each over the one before. An upright
 * fill with square corners goes straight to DrawFlat; the rest goes through DrawNineSlice, which
 * has FitCorner choose a mask, fetches it from the atlas and spreads it over a grid of three by
 * three cells. Both set the batch's paint mode just before they add the rectangles it applies to.
 */
#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/mask_atlas.h"
#include "engine/render/paint_batch.h"
#include "engine/render/painter.h"

namespace Engine {
namespace {

/// Larger corners are stretched from a mask of this size.
constexpr float kMaxCornerTexels = 160;
constexpr float kMaxBlurTexels = 24;
// Borders round up to quarter texels, so 1.3 texels become 1.5 and similar widths ask for the same
// mask.
constexpr float kBorderStepsPerTexel = 4;
/// An interior of more pixels than this is worth a draw call of its own, with the cheaper shader.
constexpr float kFlatInteriorPixels = 80 * 80;

// The mask to ask for, measured in texels, and the scale that turns its measures back into the
// panel's units.
struct CornerFit {
    CornerShape Shape;
    float TexelsPerUnit = 1;
};

/// Picks a mask with a whole-numbered radius, and the scale at which that is exactly the radius asked for.
CornerFit FitCorner(float radius, float border, float blur, float pixelsPerUnit) {
    float scale = pixelsPerUnit;
    // At 2 pixels per unit a radius of 100 would need 200 texels, so the scale drops to 160 / 100
    // = 1.6.
    if (const float reach = std::max(radius, border); reach > 0) scale = std::min(scale, kMaxCornerTexels / reach);
    if (blur > 0) scale = std::min(scale, kMaxBlurTexels / blur);

    // A radius of 5.3 at scale 2 is 10.6 texels. It rounds to 11, and the scale becomes 11 / 5.3,
    // so the mask still spans 5.3 units. Border and blur are converted afterwards, because they
    // need the adjusted scale.
    const float radiusTexels = std::round(radius * scale);
    if (radiusTexels > 0) scale = radiusTexels / radius;
    return {{.Radius = static_cast<int>(radiusTexels),
             .Border = std::ceil(border * scale * kBorderStepsPerTexel) / kBorderStepsPerTexel,
             .Blur = static_cast<int>(std::ceil(blur * scale))},
            scale};
}

float HalfOfShorterSide(const Rect& rect) {
    return std::min(rect.Width(), rect.Height()) / 2;
}

}  // namespace

void Painter::DrawPanel(const Rect& rect, const PanelStyle& style, PartialFill fill) {
    const float shadowReach = style.ShadowBlur + glm::length(style.ShadowOffset);
    // The offset's length covers a shadow thrown in whichever direction, so a panel just out of
    // view still casts its shadow into it.
    if (rect.IsEmpty() || !IsVisible(rect.Grown(shadowReach))) return;

    const Rect area = Snapped(rect);
    // Corners may meet but not overlap: a panel of 40 by 10 with a radius of 20 gets 5.
    const float radius = std::clamp(style.CornerRadius, 0.0f, HalfOfShorterSide(area));
    const float border = std::clamp(style.BorderWidth, 0.0f, HalfOfShorterSide(area));
    const Vec4 borderColor = Premultiplied(style.BorderColor);
    // DrawShadow passes no fill amount on, so a partly filled panel would cast the shadow of its
    // whole rectangle. It casts none instead.
    if (fill.Amount >= 1) DrawShadow(area, radius, style);

    const Shading body{area, Premultiplied(style.Fill), Premultiplied(style.GradientTo.value_or(style.Fill)),
                       style.HorizontalGradient, fill};
    if (body.From.a > 0 || body.To.a > 0) {
        // Under a solid border the fill stops short, or it would show through the border's soft edge.
        const float inset = borderColor.a >= 1 ? border / 2 : 0;
        if (radius == 0 && transform.IsUpright()) {
            DrawFlat(area, body);
        } else {
            // The radius shrinks with the inset, which keeps both curves round one centre: a
            // radius of 10 under a border of 4 becomes 8.
            DrawNineSlice({.Area = area.Grown(-inset), .Radius = std::max(radius - inset, 0.0f)}, body);
        }
    }
    if (border > 0 && borderColor.a > 0) {
        DrawNineSlice({.Area = area, .Radius = radius, .Border = border, .DrawCenter = false},
                      {.Area = area, .From = borderColor, .To = borderColor, .Fill = fill});
    }
}

void Painter::DrawShadow(const Rect& rect, float radius, const PanelStyle& style) {
    const Vec4 color = Premultiplied(style.ShadowColor);
    if (color.a <= 0) return;
    const float blur = std::max(style.ShadowBlur, 0.0f);
    const bool isOpaque =
        Premultiplied(style.Fill).a >= 1 && Premultiplied(style.GradientTo.value_or(style.Fill)).a >= 1;
    // The shadow's middle can be left out only where the panel covers it. Both ends of the
    // gradient must be opaque, and a longer offset could move the middle out from under the panel.
    const bool centerIsHidden = isOpaque && glm::length(style.ShadowOffset) <= std::max(radius, blur);
    const Rect area = rect.Moved(style.ShadowOffset);
    // A blurred corner is rounder than the one that casts it.
    const float softRadius = std::min(std::max(radius, blur), HalfOfShorterSide(area));
    DrawNineSlice({.Area = area, .Radius = softRadius, .Blur = blur, .DrawCenter = !centerIsHidden},
                  {.Area = area, .From = color, .To = color});
}

void Painter::DrawNineSlice(const NineSlice& slice, const Shading& shading) {
    if (slice.Area.IsEmpty()) return;
    const auto [shape, texelsPerUnit] = FitCorner(slice.Radius, slice.Border, slice.Blur, pixelsPerUnit);
    const MaskAtlas::Entry mask = atlas->Corner(shape);

    const float margin = static_cast<float>(shape.Margin()) / texelsPerUnit;
    // On a small panel the corner cells end at the middle. `innerUv` follows from the same extent,
    // so the mask is cut off there rather than squeezed.
    const Vec2 extent = glm::min(Vec2(static_cast<float>(shape.Extent()) / texelsPerUnit), slice.Area.Size() * 0.5f);
    const Vec2 innerUv = mask.Uv.At((margin + extent) * texelsPerUnit / mask.Bounds.Size());
    const std::array<Vec2, 4> lines = {slice.Area.Min - margin, slice.Area.Min + extent, slice.Area.Max - extent,
                                       slice.Area.Max + margin};
    // The mask holds a single corner. Running to `innerUv` and back mirrors it for the far sides,
    // and the equal values in between stretch its inner edge along the middle.
    const std::array<Vec2, 4> uvs = {mask.Uv.Min, innerUv, innerUv, mask.Uv.Min};

    const Rect center{lines[1], lines[2]};
    // Measured in pixels: 50 by 40 units at 2 pixels per unit make 8000, which is over the limit
    // of 6400.
    const bool hasFlatCenter = center.Width() * center.Height() * pixelsPerUnit * pixelsPerUnit > kFlatInteriorPixels;
    if (slice.DrawCenter && hasFlatCenter) DrawFlat(center, shading);

    // This has to follow DrawFlat, which sets a mode of its own.
    batch->SetMode(PaintMode::Masked);
    for (std::size_t y = 0; y < 3; ++y) {
        for (std::size_t x = 0; x < 3; ++x) {
            if (x == 1 && y == 1 && (!slice.DrawCenter || hasFlatCenter)) continue;
            AddRect({{lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y}},
                    {{uvs[x].x, uvs[y].y}, {uvs[x + 1].x, uvs[y + 1].y}}, shading);
        }
    }
}

void Painter::DrawFlat(const Rect& rect, const Shading& shading) {
    // One translucent end is enough to need blending across the whole rectangle.
    batch->SetMode(shading.From.a >= 1 && shading.To.a >= 1 ? PaintMode::Opaque : PaintMode::Flat);
    AddRect(rect, {}, shading);
}

}  // namespace Engine
