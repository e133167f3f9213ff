/*
 * Works out where the children of a UI object go and how large its content is. `ChildSlots` lists
 * the shown children; its `Arrange` lets the parent's layout place those in the flow, and `Place`
 * puts the others by their own edges. `SizeWithin` asks `MeasureContent` when an axis needs its
 * content's size, and that measures the children in turn, so the two recurse down the tree. Each
 * level borrows a list from the shared `slotLists`, and the lists must be given back in reverse
 * order.
 */
#include "engine/ui/layout.h"

#include <deque>

namespace Engine::Ui {
namespace {

using Axis = RectTransform::Axis;

/// One list for each level of nesting.
std::deque<std::vector<Slot>> slotLists;
size_t slotListsInUse = 0;

std::vector<Slot>& TakeSlotList() {
    // A deque keeps its elements in place when it grows at the end, so the references held by
    // outer levels stay valid.
    if (slotListsInUse == slotLists.size()) slotLists.emplace_back();
    return slotLists[slotListsInUse++];
}

const Axis& AxisOf(const Traits& traits, int axis) {
    static const Axis kFill;
    return traits.Placement ? traits.Placement->Axes[axis] : kFill;
}

float Limited(const Axis& axis, float size) {
    // The minimum wins if it is above the maximum.
    return std::max(axis.MinSize, std::min(size, axis.MaxSize));
}

float Margins(const Axis& axis, float parentSize) {
    return axis.Start.In(parentSize) + axis.End.In(parentSize);
}

/// With `stretch`, an axis without a size takes all the room; otherwise it takes its content's size.
Vec2 SizeWithin(const GameObject& object, const Traits& traits, Vec2 room, bool stretch) {
    Vec2 size(0);
    // Width goes first, because the content's height is measured at the width just found.
    for (const int index : {0, 1}) {
        const Axis& axis = AxisOf(traits, index);
        const float available = Limited(axis, room[index] - Margins(axis, room[index]));
        if (axis.Size.IsDefinite()) {
            size[index] = Limited(axis, axis.Size.In(room[index]));
        } else if (stretch && !axis.Size.IsSet()) {
            size[index] = available;
        } else {
            size[index] = Limited(axis, MeasureContent(object, index == 0 ? available : size.x)[index]);
        }
    }
    return size;
}

float StartOf(const Axis& axis, float size, float parentSize) {
    const float start = axis.Start.In(parentSize);
    const float end = parentSize - axis.End.In(parentSize);
    // With both edges or neither given, the object is centred between them: a size of 40 in a
    // parent of 100 starts at 30. With only an end of 10 it starts at 50.
    if (axis.Start.IsSet() == axis.End.IsSet()) return (start + end - size) / 2;
    return axis.Start.IsSet() ? start : end - size;
}

Vec2 OffsetOf(const Traits& traits) {
    return traits.Placement ? traits.Placement->Offset : Vec2(0);
}

}  // namespace

const RectTransform::Axis& Slot::Axis(int axis) const {
    return AxisOf(Parts, axis);
}

ChildSlots::ChildSlots(const GameObject& parent, const GameObject* alsoHidden) : slots(TakeSlotList()) {
    slots.clear();
    for (GameObject* child : parent.Children()) {
        if (child != alsoHidden && (!child->ActiveSelf() || child->IsDoomed())) continue;
        const Traits traits = Traits::Of(*child);
        if (!traits.IsCanvas) slots.push_back({child, traits, {}});
    }
}

ChildSlots::~ChildSlots() {
    --slotListsInUse;
}

void ChildSlots::Arrange(const Traits& parentTraits, Vec2 parentSize) const {
    Layout* layout = parentTraits.ChildLayout;
    if (layout) layout->Arrange(slots, parentSize);
    for (Slot& slot : slots) {
        const bool arranged = layout && slot.InFlow();
        // Layouts leave `Offset` out, so it is added here; `Place` has already added it.
        slot.Placed = arranged ? slot.Placed.Moved(OffsetOf(slot.Parts)) : Place(*slot.Object, slot.Parts, parentSize);
    }
}

Vec2 MeasureContent(const GameObject& object, float maxWidth) {
    std::optional<Vec2> wish;
    ForEachElement(object, [&](Element& element) {
        if (!wish) wish = element.PreferredSize(maxWidth);
    });
    if (wish) return *wish;

    Vec2 size(0);
    const ChildSlots children(object);
    for (const Slot& child : children.All()) {
        // Against a parent size of 0, a margin given as a share counts as nothing, since the
        // parent's size is still being worked out.
        const Vec2 margins(Margins(child.Axis(0), 0), Margins(child.Axis(1), 0));
        if (child.InFlow()) size = glm::max(size, NaturalSize(child, {maxWidth, 0}) + margins);
    }
    return size;
}

Vec2 NaturalSize(const Slot& slot, Vec2 room) {
    return SizeWithin(*slot.Object, slot.Parts, room, false);
}

Rect Place(const GameObject& object, const Traits& traits, Vec2 parentSize) {
    const Vec2 size = SizeWithin(object, traits, parentSize, true);
    const Vec2 start(StartOf(AxisOf(traits, 0), size.x, parentSize.x),
                     StartOf(AxisOf(traits, 1), size.y, parentSize.y));
    return Rect::FromSize(start + OffsetOf(traits), size);
}

}  // namespace Engine::Ui
