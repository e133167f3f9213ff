#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/affine2.h"
#include "engine/render/font.h"
#include "engine/render/image.h"

namespace Engine {

class MaskAtlas;
class PaintBatch;
class Sprite;
class Texture;

/// A rounded rectangle. Lengths are in the painter's current units.
struct PanelStyle {
    Color Fill{1, 1, 1, 1};
    std::optional<Color> GradientTo;  ///< The fill fades to this at the bottom, or at the right.
    bool HorizontalGradient = false;
    float CornerRadius = 0;  ///< Limited to half the shorter side, so a large value gives a pill or a disc.
    float BorderWidth = 0;   ///< Drawn inside the rectangle.
    Color BorderColor{1, 1, 1, 1};
    Color ShadowColor{0, 0, 0, 0};  ///< Transparent for no shadow; a bright colour without offset is a glow.
    float ShadowBlur = 0;           ///< How far the shadow fades out, to either side of the edge.
    Vec2 ShadowOffset{0, 0};
};

/// Which way a partly filled shape grows. The radial ones start at twelve o'clock.
enum class FillMethod { LeftToRight, RightToLeft, BottomToTop, TopToBottom, Clockwise, CounterClockwise };

/// The part of a shape that is drawn.
struct PartialFill {
    float Amount = 1;
    FillMethod Method = FillMethod::LeftToRight;
};

struct TextStyle {
    Color Fill{1, 1, 1, 1};
    float OutlineWidth = 0;
    Color OutlineColor{0, 0, 0, 1};
    Color ShadowColor{0, 0, 0, 0};  ///< Transparent for no shadow.
    Vec2 ShadowOffset{0, 0};
};

/// Draws the UI in painting order, with as few draw calls as it can. Without a transform the units are pixels,
/// with the origin at the top left and y down.
class Painter {
public:
    Painter();
    ~Painter();

    /// Starts drawing over the bound target. The frame renderer calls this pair around the UI.
    void Begin(int width, int height);
    void End();
    Vec2 TargetSize() const { return targetSize; }

    /// Takes the coordinates of the following shapes to pixels.
    void SetTransform(const Affine2& toPixels);
    const Affine2& Transform() const { return transform; }
    /// Multiplies the alpha of the following shapes.
    void SetOpacity(float value) { opacity = value; }
    float Opacity() const { return opacity; }

    /// Limits drawing to `rect`, given in current units, within the limits already in force.
    void PushClip(const Rect& rect);
    void PopClip();

    void DrawPanel(const Rect& rect, const PanelStyle& style, PartialFill fill = {});
    /// Stretches the picture over `rect`.
    void DrawSprite(const Sprite& sprite, const Rect& rect, Color tint = {1, 1, 1, 1}, PartialFill fill = {});
    void DrawTexture(const Texture& texture, const Rect& rect, Color tint = {1, 1, 1, 1}, PartialFill fill = {});
    /// Aligns the lines within `box` as their format says. They may stick out of it.
    void DrawText(const TextLayout& text, const Rect& box, const TextStyle& style = {});

private:
    /// The colours of one shape and how much of it shows. Both are measured across `Area`.
    struct Shading {
        Rect Area;
        Vec4 From;  ///< Premultiplied.
        Vec4 To;
        bool Horizontal = false;
        PartialFill Fill{};
    };
    /// A rounded rectangle, drawn as four mirrored corner masks with their edges stretched between them.
    struct NineSlice {
        Rect Area;
        float Radius = 0;
        float Border = 0;
        float Blur = 0;
        bool DrawCenter = true;
    };

    bool IsVisible(const Rect& rect) const;
    Vec4 Premultiplied(Color color) const;
    /// Moves the edges onto whole pixels when that is possible, which keeps them sharp.
    Rect Snapped(const Rect& rect) const;

    void DrawShadow(const Rect& rect, float radius, const PanelStyle& style);
    void DrawNineSlice(const NineSlice& slice, const Shading& shading);
    void DrawFlat(const Rect& rect, const Shading& shading);
    void DrawGlyphs(const TextLayout& text, const Rect& box, float outline, Color color);
    void DrawGlyph(const TextLayout::Glyph& glyph, Vec2 pen, float size, float outline, Rgba8 tint);
    /// Emits the part of a textured rectangle that the shading's fill leaves.
    void AddRect(const Rect& rect, const Rect& uv, const Shading& shading);
    void AddPolygon(std::span<const Vec2> corners, const Rect& rect, const Rect& uv, const Shading& shading);

    std::unique_ptr<PaintBatch> batch;
    std::unique_ptr<MaskAtlas> atlas;
    std::vector<Rect> clips;  ///< In pixels. The first is the whole target.
    Affine2 transform;
    float pixelsPerUnit = 1;
    float opacity = 1;
    Vec2 targetSize{0, 0};
};

}  // namespace Engine
