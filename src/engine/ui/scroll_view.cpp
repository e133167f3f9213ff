/*
 * Scrolls one child inside a clipped viewport by dragging, gliding and the wheel. `Arrange` stores
 * how far the content can move in `range`, which the drag, the wheel, the glide and the bar then
 * rely on. Between `Grab` and `Release`, `Update` only follows the speed of the drag; afterwards
 * it glides on at that speed and pulls the offset back from beyond an end.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/render/painter.h"
#include "engine/scene/time.h"

namespace Engine::Ui {
namespace {

constexpr float kFriction = 4;           ///< Per second, of a glide.
constexpr float kSpringRate = 14;        ///< Per second, back from beyond an end.
constexpr float kVelocityFollow = 20;    ///< Per second, of the finger's speed.
constexpr float kOverpullShare = 0.35f;  ///< How much of a drag beyond an end moves the content.
constexpr float kUnitsPerNotch = 160;
// In units per second. A touch during a faster glide catches the view instead of pressing what is
// under it.
constexpr float kFlungSpeed = 500;
constexpr float kRestingSpeed = 5;

}  // namespace

void ScrollView::Describe(Fields& f) {
    f("axis", direction);
    f("barColor", barColor);
    f.Shorthand("axis");
}

void ScrollView::Contribute(Traits& traits) {
    // Without this the view would not become `ChildLayout`, and its `Arrange` would not run.
    Layout::Contribute(traits);
    traits.Clips = traits.BlocksTouches = traits.Draws = true;
}

float ScrollView::RangeFor(const Slot& content, Vec2 size) const {
    return std::max(NaturalSize(content, size)[Axis()] - size[Axis()], 0.0f);
}

Vec2 ScrollView::Range() const {
    const Vec2 size = LocalRectOf(Object()).Size();
    Vec2 ranges(0);
    if (Content()) ranges[Axis()] = RangeFor({Content(), Traits::Of(*Content()), {}}, size);
    return ranges;
}

Vec2 ScrollView::NormalizedPosition() const {
    Vec2 position(0);
    if (const float length = Range()[Axis()]; length > 0) position[Axis()] = offset / length;
    return position;
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    // Measured afresh, since the stored range may stem from an older layout or from none.
    range = Range()[Axis()];
    offset = position[Axis()] * range;
    velocity = 0;
}

void ScrollView::Arrange(std::span<Slot> children, Vec2 size) {
    for (Slot& child : children) {
        child.Placed = Rect::FromSize({0, 0}, size);
        if (child.Object != Content()) continue;
        range = RangeFor(child, size);
        child.Placed.Min[Axis()] -= offset;
        // A viewport of 600, a range of 300 and an offset of 100 put the content from -100 to 800,
        // its full 900.
        child.Placed.Max[Axis()] += range - offset;
    }
}

void ScrollView::Grab() {
    held = true;
    velocity = 0;
    // Otherwise the next `Update` would take movement from before the grab for the finger's speed.
    offsetLastFrame = offset;
}

void ScrollView::DragBy(Vec2 distance) {
    if (range > 0) offset -= distance[Axis()] * (offset < 0 || offset > range ? kOverpullShare : 1);
}

void ScrollView::TurnWheel(float notches) {
    // A glide covers its speed divided by the friction; it is aimed so that it stops at an end.
    const float goal = std::clamp(offset + velocity / kFriction - notches * kUnitsPerNotch, 0.0f, range);
    // The goal counts from where the present glide would end, so quick notches add up. From rest
    // at an offset of 200, one notch aims at 40 with a velocity of -640.
    velocity = (goal - offset) * kFriction;
}

bool ScrollView::IsFlung() const {
    return std::abs(velocity) > kFlungSpeed;
}

void ScrollView::OnDisable() {
    held = false;
    velocity = 0;
}

void ScrollView::Update() {
    const float seconds = Time::UnscaledDeltaTime();
    if (seconds <= 0) return;
    if (held) {
        velocity = Lerp(velocity, (offset - offsetLastFrame) / seconds, kVelocityFollow * seconds);
        offsetLastFrame = offset;
        return;
    }

    const float kept = std::exp(-kFriction * seconds);
    // The exact distance under exponential friction, so the frame rate hardly matters: 400 units
    // per second carry the content about 100 units in all.
    offset += velocity * (1 - kept) / kFriction;
    velocity = std::abs(velocity) < kRestingSpeed ? 0 : velocity * kept;

    const float inside = std::clamp(offset, 0.0f, range);
    if (offset == inside) return;
    const float remaining = std::exp(-kSpringRate * seconds);
    // The offset may also be outside because the content got shorter. Decay alone would not quite
    // arrive, so the last half unit is skipped.
    offset = std::abs(offset - inside) < 0.5f ? inside : inside + (offset - inside) * remaining;
    velocity *= remaining * remaining;
}

void ScrollView::Draw(Painter& painter, Vec2 size) {
    constexpr float kThickness = 8;
    if (range <= 0) return;
    const float length = size[Axis()];
    Vec2 barSize(kThickness);
    // The bar is to the viewport as the viewport is to the content: 600 of 900 gives 400.
    barSize[Axis()] = length * length / (length + range);
    Vec2 corner = size - barSize;
    corner[Axis()] *= Clamp01(offset / range);
    painter.DrawPanel(Rect::FromSize(corner, barSize), {.Fill = barColor, .CornerRadius = kThickness});
}

}  // namespace Engine::Ui
