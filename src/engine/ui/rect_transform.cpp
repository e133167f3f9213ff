/*
 * Reads placement data and answers where an object is, in its parent's units or in pixels.
 * `LocalRectOf` climbs to the nearest canvas or the root for the sizes, then arranges the parent's
 * children and picks out the object's slot. `ToPixelsOf` climbs the same way and multiplies the
 * `ToParent` transforms. No result is kept here, so a query repeats the work for the ancestors and
 * their children.
 */
#include "engine/ui/rect_transform.h"

#include <charconv>

#include "engine/assets/fields.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"

namespace Engine::Ui {
namespace {

/// The data's one-word forms: the same length or a pair of them, for both axes.
std::array<Length, 2> ReadBothAxes(const DataNode& node) {
    std::array<Length, 2> lengths;
    if (node.IsArray()) {
        ReadValue(node, lengths);
    } else {
        lengths[0].Read(node);
        lengths[1] = lengths[0];
    }
    return lengths;
}

}  // namespace

void Length::Read(const DataNode& node) {
    *this = {};
    if (node.IsNull()) return;
    const std::string_view text = node.IsString() ? std::string_view(node.AsString()) : "";
    if (text == "auto") {
        Kind = Unit::Auto;
    } else if (text.ends_with('%')) {
        // Parsing must stop right at the percent sign, so "5x%" fails, while "50%" becomes a share
        // of 0.5.
        if (std::from_chars(text.begin(), text.end(), Value).ptr != text.end() - 1) node.Fail("expected a percentage");
        *this = {Unit::Share, Value / 100};
    } else {
        *this = Fixed(node.AsFloat());
    }
}

void RectTransform::Describe(Fields& f) {
    auto& [horizontal, vertical] = Axes;
    f("left", horizontal.Start);
    f("right", horizontal.End);
    f("width", horizontal.Size);
    f("minWidth", horizontal.MinSize);
    f("maxWidth", horizontal.MaxSize);
    f("top", vertical.Start);
    f("bottom", vertical.End);
    f("height", vertical.Size);
    f("minHeight", vertical.MinSize);
    f("maxHeight", vertical.MaxSize);
    f("x", Offset.x);
    f("y", Offset.y);
    f("pivot", Pivot);
    f("grow", Grow);
    f("free", Free);
    f.Alias("size", [this](const DataNode& node) {
        const auto sizes = ReadBothAxes(node);
        for (const int axis : {0, 1}) Axes[axis].Size = sizes[axis];
    });
    f.Alias("inset", [this](const DataNode& node) {
        const auto insets = ReadBothAxes(node);
        // Of a pair, the first goes to left and right and the second to top and bottom.
        for (const int axis : {0, 1}) Axes[axis].Start = Axes[axis].End = insets[axis];
    });
}

Rect RectTransform::LocalRect() const {
    return LocalRectOf(Object());
}

Rect RectTransform::ScreenRect() const {
    return ScreenRectOf(Object());
}

Rect LocalRectOf(const GameObject& object) {
    const Traits traits = Traits::Of(object);
    if (traits.IsCanvas) return Rect::FromSize({0, 0}, object.GetComponent<Canvas>()->Size());
    // A root that is no canvas is placed as if the screen were its parent.
    if (!object.Parent()) return Place(object, traits, Canvas::ScreenSizeInUnits());

    const GameObject& parent = *object.Parent();
    const Vec2 parentSize = LocalRectOf(parent).Size();
    // Naming the object gets it a slot even while it is hidden, so the answer is where it would be
    // if shown. Its hidden siblings still take no room.
    const ChildSlots children(parent, &object);
    // This can change state: `ScrollView::Arrange` stores its scroll range.
    children.Arrange(Traits::Of(parent), parentSize);
    for (const Slot& child : children.All()) {
        if (child.Object == &object) return child.Placed;
    }
    return Place(object, traits, parentSize);
}

Affine2 ToPixelsOf(const GameObject& object) {
    const Traits traits = Traits::Of(object);
    if (traits.IsCanvas) return object.GetComponent<Canvas>()->ToPixels().value_or(Affine2());
    const Affine2 outer = object.Parent() ? ToPixelsOf(*object.Parent()) : Canvas::UnitsToPixels();
    return outer * ToParent(object, traits, LocalRectOf(object));
}

Rect ScreenRectOf(const GameObject& object) {
    return ToPixelsOf(object).Apply(Rect::FromSize({0, 0}, LocalRectOf(object).Size()));
}

Affine2 ToParent(const GameObject& object, const Traits& traits, const Rect& localRect) {
    const Vec2 pivot = localRect.Size() * (traits.Placement ? traits.Placement->Pivot : Vec2(0.5f));
    const Vec2 scale = Vec2(object.LocalScale()) * traits.Scale;
    // The scene's y points up and the screen's down, so the turn is mirrored to stay counter-clockwise.
    const Vec3 right = object.LocalRotation() * kRight;
    const Vec3 up = object.LocalRotation() * kUp;
    Affine2 transform{Vec2(right.x, -right.y) * scale.x, Vec2(-up.x, up.y) * scale.y, {0, 0}};
    // Chosen so that the pivot lands on `Min` + position + pivot whatever the turn or scale. An
    // unmoved object of 100 by 40, scaled by 2 around its middle, gets its origin at `Min` - (50,
    // 20). The position's y is not mirrored, so a positive one moves the object down.
    transform.Origin = localRect.Min + Vec2(object.LocalPosition()) + pivot - transform.ApplyToVector(pivot);
    return transform;
}

}  // namespace Engine::Ui
