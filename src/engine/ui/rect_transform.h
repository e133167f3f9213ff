#pragma once

#include <array>
#include <limits>

#include "engine/render/affine2.h"
#include "engine/ui/element.h"

namespace Engine::Ui {

/// A distance in layout units, a share of the parent ("50%"), the size of the content ("auto"), or not given (null).
struct Length {
    enum class Unit { Unset, Fixed, Share, Auto };
    Unit Kind = Unit::Unset;
    float Value = 0;

    static Length Fixed(float units) { return {Unit::Fixed, units}; }
    bool IsSet() const { return Kind != Unit::Unset; }
    bool IsDefinite() const { return Kind == Unit::Fixed || Kind == Unit::Share; }
    /// 0 unless definite.
    float In(float parentSize) const { return Kind == Unit::Share ? Value * parentSize : Value; }

    void Read(const DataNode& node);
};

/// Where an object sits in its parent. An object without one fills its parent.
///
/// Layout is worked out when asked for, so every query is right at any time, for hidden and new objects too.
class RectTransform final : public Element {
public:
    struct Axis {
        Length Start;  ///< From the parent's left or top edge.
        Length End;    ///< From its right or bottom edge.
        Length Size;
        float MinSize = 0;
        float MaxSize = std::numeric_limits<float>::infinity();
    };

    std::array<Axis, 2> Axes;
    Vec2 Offset{0};     ///< Moves the placed rectangle.
    Vec2 Pivot{0.5f};   ///< The share of the size around which the object is scaled and turned.
    float Grow = 0;     ///< In a row or column: this object's weight in sharing the spare room.
    bool Free = false;  ///< Placed by its own edges even though the parent has a layout.

    void SetWidth(float width) { Axes[0].Size = Length::Fixed(width); }
    void SetHeight(float height) { Axes[1].Size = Length::Fixed(height); }

    /// In the parent's units, from the parent's top left corner.
    Rect LocalRect() const;
    Vec2 Size() const { return LocalRect().Size(); }
    /// In pixels.
    Rect ScreenRect() const;
    bool ContainsScreenPoint(Vec2 pixel) const { return ScreenRect().Contains(pixel); }

    void Describe(Fields& f) override;
    void Contribute(Traits& traits) override { traits.Placement = this; }
};

// The same queries for any object, with or without a `RectTransform`.
Rect LocalRectOf(const GameObject& object);
Rect ScreenRectOf(const GameObject& object);
/// Takes the object's own units, from its top left corner, to pixels.
Affine2 ToPixelsOf(const GameObject& object);

/// From an object's own units to its parent's, given where the layout put it.
Affine2 ToParent(const GameObject& object, const Traits& traits, const Rect& localRect);

}  // namespace Engine::Ui
