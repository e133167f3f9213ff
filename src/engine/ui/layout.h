#pragma once

#include <span>

#include "engine/ui/rect_transform.h"

namespace Engine::Ui {

/// A child that is being placed.
struct Slot {
    GameObject* Object = nullptr;
    Traits Parts;
    Rect Placed;

    /// Its `RectTransform`, or the default one's values.
    const RectTransform::Axis& Axis(int axis) const;
    float Grow() const { return Parts.Placement ? Parts.Placement->Grow : 0; }
    /// Whether the parent's layout places it.
    bool InFlow() const { return !Parts.Placement || !Parts.Placement->Free; }
};

/// The shown children of an object, in memory that is used again from frame to frame.
class ChildSlots {
public:
    /// `alsoHidden` is listed even if it is not shown.
    explicit ChildSlots(const GameObject& parent, const GameObject* alsoHidden = nullptr);
    ChildSlots(const ChildSlots&) = delete;
    ChildSlots& operator=(const ChildSlots&) = delete;
    ~ChildSlots();

    std::span<Slot> All() const { return slots; }
    /// Sets every slot's `Placed`.
    void Arrange(const Traits& parentTraits, Vec2 parentSize) const;

private:
    std::vector<Slot>& slots;
};

/// A component that places its object's children.
class Layout : public Element {
public:
    void Contribute(Traits& traits) override { traits.ChildLayout = this; }
    /// Places the slots that are in the flow.
    virtual void Arrange(std::span<Slot> children, Vec2 size) = 0;
};

/// The size that an object's content asks for: its text, its picture or its children.
Vec2 MeasureContent(const GameObject& object, float maxWidth);
/// The size that a child takes when its parent, `room` large, leaves the choice to it.
Vec2 NaturalSize(const Slot& slot, Vec2 room);
/// Where an object's own edges put it.
Rect Place(const GameObject& object, const Traits& traits, Vec2 parentSize);

}  // namespace Engine::Ui
