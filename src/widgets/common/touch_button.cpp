/*
 * Runs a two-state machine once a frame: without a hold it looks for a touch inside the enter
 * area, and with one it follows that finger by its id until it lifts or leaves the exit area.
 * Code-side events are raised from here, and Start chains the authored events onto them.
 */
#include "widgets/common/touch_button.h"

#include "engine/input/input.h"
#include "widgets/common/ui.h"

namespace Brimvale {

void TouchButton::Describe(Engine::Fields& f) {
    f("enterRect", enterRect);
    f("exitRect", exitRect);
    f("ignoreElements", ignoreElements);
    f("onTouchStartEvent", onTouchStartEvent);
    f("onTouchingEvent", onTouchingEvent);
    f("onTouchEndEvent", onTouchEndEvent);
    f("onNotTouchingEvent", onNotTouchingEvent);
    f("onTouchDraggedLeft", onTouchDraggedLeft);
    f("onTouchDraggedRight", onTouchDraggedRight);
    f("sideDragThresholdPercentageOfScreen", sideDragThresholdPercentageOfScreen);
}

void TouchButton::Start() {
    // The reference wrapper makes the event call this object's own field, not a copy of it.
    TouchStart.Add(std::cref(onTouchStartEvent));
    Touching.Add(std::cref(onTouchingEvent));
    TouchEnd.Add(std::cref(onTouchEndEvent));
    NotTouching.Add(std::cref(onNotTouchingEvent));
    TouchDraggedLeft.Add(std::cref(onTouchDraggedLeft));
    TouchDraggedRight.Add(std::cref(onTouchDraggedRight));
}

void TouchButton::Update() {
    if (touched) {
        FollowHold();
    } else {
        AwaitHold();
    }
}

void TouchButton::AwaitHold() {
    for (const Engine::Touch& touch : Engine::Input::Current().Touches()) {
        if (!IsInside(enterRect, touch.Position)) continue;
        // Both positions are set before the event, so its handlers read a drag offset of zero.
        currentTouchStartPosition = currentTouchPosition = touch.Position;
        TouchStart();
        touched = true;
        currentFingerID = touch.FingerId;
        return;
    }
    NotTouching();
}

void TouchButton::FollowHold() {
    const Engine::Input& input = Engine::Input::Current();
    // Looking up the id keeps other fingers from moving or ending this hold.
    const auto touch = std::ranges::find(input.Touches(), currentFingerID, &Engine::Touch::FingerId);
    const bool stillDown = touch != input.Touches().end();
    if (stillDown) currentTouchPosition = touch->Position;
    if (!stillDown || !IsInside(exitRect, currentTouchPosition)) return EndHold();

    Touching();
    // At 4 percent, a screen 1000 pixels wide needs a drag of 40 pixels from where the hold began.
    const float threshold = sideDragThresholdPercentageOfScreen * input.ScreenSize.x * 0.01f;
    if (TouchDragOffset().x <= -threshold) {
        TouchDraggedLeft();
    } else if (TouchDragOffset().x >= threshold) {
        TouchDraggedRight();
    }
}

void TouchButton::EndHold() {
    // The flag is cleared before the event, so a handler that disables the button does not raise
    // the end twice.
    if (std::exchange(touched, false)) TouchEnd();
}

bool TouchButton::IsInside(const RectRef& area, Engine::Vec2 point) const {
    const auto covers = [point](const RectRef& element) { return element && element->ContainsScreenPoint(point); };
    // Ignored elements apply to both areas, so sliding onto one also ends a hold.
    return std::ranges::none_of(ignoreElements, covers) &&
           Engine::Ui::ScreenRectOf(area ? area->Object() : Object()).Contains(point);
}

}  // namespace Brimvale
