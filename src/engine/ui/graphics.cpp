/*
 * Draws panels, sprites and textures into the rectangle that layout has given their object. The
 * shared base marks the object as drawn and supplies tint and partial fill; both picture types use
 * DrawFitted to reconcile the picture's shape with the rectangle. Only sprites report a preferred
 * size, so a texture leaves its size to the layout.
 */
#include "engine/ui/graphics.h"

#include "engine/assets/fields.h"
#include "engine/render/sprite.h"

namespace Engine::Ui {
namespace {

/// Calls `draw` with the rectangle that the picture takes.
template <class F>
void DrawFitted(Painter& painter, Vec2 size, Vec2 pictureSize, ImageFit fit, F&& draw) {
    const Rect box = Rect::FromSize({0, 0}, size);
    if (fit == ImageFit::Stretch) return draw(box);
    // The lower limit of 1 avoids dividing by an empty picture's size. A 100x100 picture in a
    // 200x100 box has ratios 2 and 1: Contain draws it at 100x100, Cover at 200x200.
    const Vec2 ratios = size / glm::max(pictureSize, 1.0f);
    if (fit == ImageFit::Contain)
        return draw(Rect::FromCenter(box.Center(), pictureSize * std::min(ratios.x, ratios.y)));
    // Cover reaches past the box in one direction, so the excess is clipped.
    painter.PushClip(box);
    draw(Rect::FromCenter(box.Center(), pictureSize * std::max(ratios.x, ratios.y)));
    painter.PopClip();
}

}  // namespace

void Graphic::Describe(Fields& f) {
    f("color", Tint);
    f("fill", FillAmount);
    f("fillMethod", Fill);
    f("blocks", BlocksTouches);
}

void Graphic::Contribute(Traits& traits) {
    traits.Draws = true;
    // Or-ing keeps a block that another component of the object has already set.
    traits.BlocksTouches |= BlocksTouches;
}

void Panel::Describe(Fields& f) {
    Graphic::Describe(f);
    f("gradientTo", Style.GradientTo);
    f("shade", Shade);
    f("horizontal", Style.HorizontalGradient);
    f("radius", Style.CornerRadius);
    f("border", Style.BorderWidth);
    f("borderColor", Style.BorderColor);
    f("shadow", Style.ShadowColor);
    f("shadowBlur", Style.ShadowBlur);
    f("shadowOffset", Style.ShadowOffset);
    f.Shorthand("color");
}

void Panel::Draw(Painter& painter, Vec2 size) {
    PanelStyle style = Style;
    style.Fill = Tint;
    // Overrides the gradient colour unless Shade is exactly 1. A channel of 0.8 with Shade 1.5
    // gives 1.2 and is capped at 1. Working on a copy leaves `Style` as it was set.
    if (Shade != 1) style.GradientTo = Color::FromRgba({glm::min(Tint.Rgb() * Shade, 1.0f), Tint.a});
    painter.DrawPanel(Rect::FromSize({0, 0}, size), style, CurrentFill());
}

void Image::Describe(Fields& f) {
    Graphic::Describe(f);
    f("sprite", Picture);
    f("fit", Fit);
    f.Shorthand("sprite");
}

void Image::Draw(Painter& painter, Vec2 size) {
    if (!Picture) return;
    DrawFitted(painter, size, Picture->Size(), Fit,
               [&](const Rect& rect) { painter.DrawSprite(*Picture, rect, Tint, CurrentFill()); });
}

std::optional<Vec2> Image::PreferredSize(float /*maxWidth*/) {
    // The sprite's own size, whatever the width limit; without a sprite there is no wish.
    return Picture ? std::optional(Picture->Size()) : std::nullopt;
}

void RawImage::Describe(Fields& f) {
    Graphic::Describe(f);
    f("texture", Picture);
    f("fit", Fit);
}

void RawImage::Draw(Painter& painter, Vec2 size) {
    if (!Picture) return;
    DrawFitted(painter, size, Vec2(Picture->Width(), Picture->Height()), Fit,
               [&](const Rect& rect) { painter.DrawTexture(*Picture, rect, Tint, CurrentFill()); });
}

}  // namespace Engine::Ui
