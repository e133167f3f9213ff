/*
 * Turns touches and the mouse wheel into calls on controls and scroll views. A finger that goes
 * down on a display item gets a `Gesture`, kept until the finger lifts; a finger that began on
 * nothing is ignored. `Begin` records the control and the scroll view under the finger, `Move`
 * takes the finger from the control once it has gone far enough to scroll, and `End` lets go of
 * whichever it still works.
 */
#include "engine/ui/touch_router.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/display_list.h"
#include "engine/ui/scroll_view.h"

namespace Engine::Ui {
namespace {

/// In layout units: a finger that moves less is still tapping.
constexpr float kDragThreshold = 20;

const DisplayItem* ItemAt(Vec2 pixel) {
    DisplayList& display = DisplayList::Current();
    display.Build();
    return display.HitTest(pixel);
}

/// The nearest scroll view around the item that has anything to scroll.
ScrollView* ScrollerOf(const DisplayItem* item) {
    for (GameObject* object = item ? item->Object.Get() : nullptr; object; object = object->Parent()) {
        auto* scroller = object->GetComponent<ScrollView>();
        if (scroller && scroller->Range() != Vec2(0)) return scroller;
        // A canvas ends the search, after its own scroll view has had its chance.
        if (object->GetComponent<Canvas>()) break;
    }
    return nullptr;
}

Vec2 ToUnits(Vec2 pixels) {
    return Canvas::UnitsToPixels().Inverse().ApplyToVector(pixels);
}

}  // namespace

void TouchRouter::Route(const Input& input) {
    for (const Touch& touch : input.Touches()) {
        LogExceptions([&] {
            if (touch.Began) Begin(touch);
            const auto gesture = std::ranges::find(gestures, touch.FingerId, &Gesture::FingerId);
            if (gesture == gestures.end()) return;
            Move(*gesture, touch.Position);
            if (!touch.Ended) return;
            const Gesture ended = *gesture;
            // Erased before `End`, so an exception from `OnRelease` leaves no gesture behind.
            gestures.erase(gesture);
            End(ended);
        });
    }
    if (input.Wheel() == 0) return;
    if (ScrollView* scroller = ScrollerOf(ItemAt(input.MousePosition()))) scroller->TurnWheel(input.Wheel());
}

void TouchRouter::Begin(const Touch& touch) {
    const DisplayItem* item = ItemAt(touch.Position);
    if (!item) return;
    Gesture gesture{touch.FingerId, touch.Position, touch.Position, nullptr, item->VisibleRect(), ScrollerOf(item)};

    Control* control = item->Parts.Interactable ? item->Parts.Receiver : nullptr;
    // A control answers to one finger at a time; a second finger on it can still scroll.
    const bool taken = std::ranges::any_of(gestures, [&](const Gesture& other) { return other.Pressed == control; });
    if (gesture.Scroller && gesture.Scroller->IsFlung()) {
        gesture.Scrolling = true;
        gesture.Scroller->Grab();
    } else if (control && !taken) {
        gesture.Pressed = control;
        // Without a scroll view in the gesture, `Move` cannot take the finger away from the
        // control.
        if (control->KeepsDrags()) gesture.Scroller = nullptr;
    }
    gestures.push_back(gesture);
    if (gesture.Pressed) control->OnPress(touch.Position);
}

void TouchRouter::Move(Gesture& gesture, Vec2 position) {
    const Vec2 step = position - std::exchange(gesture.Last, position);
    if (step == Vec2(0)) return;
    // The distance counts from the start, but only the latest step is dragged: moves to 15 and
    // then to 25 units scroll by 10, so the content does not jump.
    if (gesture.Scroller && !gesture.Scrolling && glm::length(ToUnits(position - gesture.Start)) > kDragThreshold) {
        gesture.Scrolling = true;
        gesture.Scroller->Grab();
        if (Control* pressed = std::exchange(gesture.Pressed, nullptr)) pressed->OnRelease(false);
    }
    if (gesture.Scrolling && gesture.Scroller) gesture.Scroller->DragBy(ToUnits(step));
    if (gesture.Pressed && gesture.Pressed->IsActiveAndEnabled()) gesture.Pressed->OnDrag(position);
}

void TouchRouter::End(const Gesture& gesture) {
    if (gesture.Scrolling && gesture.Scroller) gesture.Scroller->Release();
    Control* control = gesture.Pressed;
    if (!control) return;
    // A dialog may have opened over the control since it was pressed.
    const DisplayItem* now = ItemAt(gesture.Last);
    // An item that contains the control does not cover it: the finger may be on the panel around a
    // control that shrank when pressed.
    const bool covered = now && !control->Object().IsWithin(*now->Object);
    const bool inside = gesture.PressedRect.Contains(gesture.Last) || (now && now->Parts.Receiver == control);
    // The control may have been switched off or doomed since the press, so its state is asked
    // again. It hears of the release either way.
    control->OnRelease(inside && !covered && control->Interactable && control->IsActiveAndEnabled() &&
                       !control->Object().IsDoomed());
}

}  // namespace Engine::Ui
