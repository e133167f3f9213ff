/*
 * Turns UI shapes into coloured, textured polygons for the paint batch. A draw call checks
 * visibility, sets the batch's mode and passes its rectangle to AddRect, which cuts it to the
 * partial fill; AddPolygon then works out pixel position, texture coordinate and colour for each
 * corner. Transform, opacity and the innermost clip are state that affects the shapes drawn after
 * they are set, and Begin resets all three.
 */
#include "engine/render/painter.h"

#include <array>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/render/mask_atlas.h"
#include "engine/render/paint_batch.h"
#include "engine/render/sprite.h"

namespace Engine {
namespace {

constexpr Rect kWholeTexture{{0, 0}, {1, 1}};

/// A rectangle after at most two cuts.
struct Polygon {
    // A cut adds at most one corner to a convex shape, so a rectangle has at most 6 after two.
    static constexpr std::size_t kMaxCorners = 8;
    std::array<Vec2, kMaxCorners> Corners{};
    std::size_t Count = 0;

    static Polygon From(const Rect& rect) {
        return {{rect.Min, Vec2(rect.Max.x, rect.Min.y), rect.Max, Vec2(rect.Min.x, rect.Max.y)}, 4};
    }
    std::span<const Vec2> View() const { return {Corners.data(), Count}; }

    /// The part on the side of a line through `origin` that `normal` points to.
    Polygon Cut(Vec2 origin, Vec2 normal) const {
        Polygon kept;
        for (std::size_t i = 0; i < Count; ++i) {
            const Vec2 from = Corners[i];
            const Vec2 to = Corners[(i + 1) % Count];
            const float fromSide = glm::dot(from - origin, normal);
            const float toSide = glm::dot(to - origin, normal);
            // A corner exactly on the line is kept here, and its zero product below adds no
            // crossing, so it is not doubled.
            if (fromSide >= 0) kept.Corners[kept.Count++] = from;
            // With sides 3 and -1 the crossing lies 3/4 of the way along the edge.
            if (fromSide * toSide < 0) kept.Corners[kept.Count++] = glm::mix(from, to, fromSide / (fromSide - toSide));
        }
        return kept;
    }
};

bool IsRadial(FillMethod method) {
    return method == FillMethod::Clockwise || method == FillMethod::CounterClockwise;
}

// For the straight fills. An amount of 0.25 from right to left starts at 0.75 of the width; y runs
// down, so growing from the bottom moves the top edge.
Rect FilledPart(const Rect& area, PartialFill fill) {
    switch (fill.Method) {
        case FillMethod::RightToLeft: return {area.At({1 - fill.Amount, 0}), area.Max};
        case FillMethod::BottomToTop: return {area.At({0, 1 - fill.Amount}), area.Max};
        case FillMethod::TopToBottom: return {area.Min, area.At({1, fill.Amount})};
        default: return {area.Min, area.At({fill.Amount, 1})};
    }
}

/// A sector wider than half a turn is not convex, so it comes as two halves.
std::array<Polygon, 2> FilledSector(const Polygon& shape, Vec2 center, PartialFill fill) {
    const float side = fill.Method == FillMethod::Clockwise ? 1 : -1;
    const float angle = fill.Amount * glm::two_pi<float>();
    // Points from the hand back over the area it has swept. Clockwise at 0.25 this is (0, -1), up,
    // which together with the right half leaves the top right quarter.
    const Vec2 behindHand(-side * std::cos(angle), -std::sin(angle));
    const Polygon firstHalf = shape.Cut(center, {side, 0});
    if (fill.Amount <= 0.5f) return {firstHalf.Cut(center, behindHand), Polygon{}};
    // Past half a turn the first half is whole and the hand cuts the other one. Clockwise at 0.75
    // the second piece is the lower left quarter.
    return {firstHalf, shape.Cut(center, {-side, 0}).Cut(center, behindHand)};
}

}  // namespace

Painter::Painter() : batch(std::make_unique<PaintBatch>()), atlas(std::make_unique<MaskAtlas>(*batch)) {}

Painter::~Painter() = default;

void Painter::Begin(int width, int height) {
    targetSize = Vec2(width, height);
    clips.assign(1, Rect{{0, 0}, targetSize});
    opacity = 1;
    SetTransform({});
    batch->Begin(width, height);
    atlas->Begin();
}

void Painter::End() {
    batch->End();
}

void Painter::SetTransform(const Affine2& toPixels) {
    transform = toPixels;
    // The square root of the area scale, so stretching by 4 and 1 counts as 2. At zero nothing is
    // visible.
    pixelsPerUnit = std::sqrt(std::abs(toPixels.Determinant()));
}

void Painter::PushClip(const Rect& rect) {
    // Stored in pixels, so a later SetTransform does not move it. Intersecting with the last clip
    // means that nesting can only narrow the area.
    clips.push_back(clips.back().Intersection(transform.Apply(rect)));
    batch->SetClip(clips.back());
}

void Painter::PopClip() {
    // The whole-target clip stays, so clips.back() remains valid even after one pop too many.
    if (clips.size() > 1) clips.pop_back();
    batch->SetClip(clips.back());
}

void Painter::DrawSprite(const Sprite& sprite, const Rect& rect, Color tint, PartialFill fill) {
    // The texture is chosen by its size in pixels: 32 units at a scale of 2 ask for 64. Checking
    // visibility first spares hidden sprites that request.
    if (IsVisible(rect)) DrawTexture(*sprite.TextureFor(rect.Size() * pixelsPerUnit), rect, tint, fill);
}

void Painter::DrawTexture(const Texture& texture, const Rect& rect, Color tint, PartialFill fill) {
    const Vec4 color = Premultiplied(tint);
    if (!IsVisible(rect) || color.a <= 0) return;
    batch->SetMode(PaintMode::Picture, &texture);
    AddRect(rect, kWholeTexture, {.Area = rect, .From = color, .To = color, .Fill = fill});
}

bool Painter::IsVisible(const Rect& rect) const {
    return opacity > 0 && pixelsPerUnit > 0 && !rect.IsEmpty() &&
           !clips.back().Intersection(transform.Apply(rect)).IsEmpty();
}

Vec4 Painter::Premultiplied(Color color) const {
    const Vec4 channels = color.Rgba();
    // Half-transparent red at opacity 0.5 becomes (0.25, 0, 0, 0.25).
    return Vec4(Vec3(channels), 1) * (channels.a * opacity);
}

Rect Painter::Snapped(const Rect& rect) const {
    if (!transform.IsUpright()) return rect;
    const Vec2 min = glm::round(transform.Apply(rect.Min));
    // Keeps at least one pixel, so thin lines do not vanish: 10.1 to 10.4 becomes 10 to 11.
    const Vec2 max = glm::max(glm::round(transform.Apply(rect.Max)), min + 1.0f);
    const Affine2 toUnits = transform.Inverse();
    // Back to units, because AddPolygon applies the transform itself.
    return {toUnits.Apply(min), toUnits.Apply(max)};
}

void Painter::AddRect(const Rect& rect, const Rect& uv, const Shading& shading) {
    // Written as a negation so that a NaN amount draws nothing as well.
    if (rect.IsEmpty() || !(shading.Fill.Amount > 0)) return;
    if (shading.Fill.Amount >= 1) return AddPolygon(Polygon::From(rect).View(), rect, uv, shading);

    if (IsRadial(shading.Fill.Method)) {
        // The centre is that of the shading's area, not of this rectangle, so several rectangles
        // of one shape are swept by the same hand. An unused second half has no corners and adds
        // nothing.
        for (const Polygon& half : FilledSector(Polygon::From(rect), shading.Area.Center(), shading.Fill)) {
            AddPolygon(half.View(), rect, uv, shading);
        }
    } else if (const Rect part = rect.Intersection(FilledPart(shading.Area, shading.Fill)); !part.IsEmpty()) {
        AddPolygon(Polygon::From(part).View(), rect, uv, shading);
    }
}

void Painter::AddPolygon(std::span<const Vec2> corners, const Rect& rect, const Rect& uv, const Shading& shading) {
    std::array<PaintVertex, Polygon::kMaxCorners> vertices;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        // The rectangle may reach beyond the area; clamping holds the end colours there.
        const Vec2 across = glm::clamp((corners[i] - shading.Area.Min) / shading.Area.Size(), 0.0f, 1.0f);
        // Texture coordinates are measured across the uncut rectangle, so a partial fill crops the
        // picture instead of squeezing it. Half filled from the left, u runs from 0 to 0.5.
        vertices[i] = {transform.Apply(corners[i]), uv.At((corners[i] - rect.Min) / rect.Size()),
                       Rgba8::From(glm::mix(shading.From, shading.To, shading.Horizontal ? across.x : across.y))};
    }
    batch->AddConvexPolygon({vertices.data(), corners.size()});
}

}  // namespace Engine
