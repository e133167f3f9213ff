/*
 * Turns an element's place into a normalized scroll position, then runs a coroutine that eases the
 * view there frame by frame. Only one axis is scrolled, the horizontal one if it has any range.
 */
#include "widgets/common/scroll_rect_controls.h"

#include "engine/ui/scroll_view.h"
#include "widgets/common/ui.h"

namespace Brimvale {

void ScrollRectControls::Describe(Engine::Fields& f) {
    f("targetRect", targetRect);
    f("scrollCurve", scrollCurve);
    f("scrollDuration", scrollDuration);
    f.Operation("ScrollToView", this, &ScrollRectControls::ScrollToView);
}

void ScrollRectControls::Awake() {
    if (!targetRect) targetRect = Object().GetComponent<Engine::Ui::ScrollView>();
}

void ScrollRectControls::ScrollToView(Engine::GameObject* element) {
    constexpr float kSmallestRange = 0.001f;
    if (!targetRect || !element) return;
    const Engine::Vec2 start = targetRect->NormalizedPosition();
    const Engine::Vec2 range = targetRect->Range();
    const Engine::Vec2 place = Engine::Ui::LocalRectOf(*element).Min;

    Engine::Vec2 end = start;
    if (range.x >= kSmallestRange) {
        // With a range of 400, an edge at 100 gives 0.25 and one at 500 gives 1.25, as nothing is
        // clamped here. The range check keeps a view with nothing to scroll from dividing by
        // almost zero.
        end.x = place.x / range.x;
    } else if (range.y >= kSmallestRange) {
        end.y = place.y / range.y;
    }
    StartCoroutine(Scroll(start, end));
}

Engine::Coroutine ScrollRectControls::Scroll(Engine::Vec2 start, Engine::Vec2 end) {
    for (float elapsed = 0; elapsed < scrollDuration; elapsed += Engine::Time::UnscaledDeltaTime()) {
        targetRect->SetNormalizedPosition(Engine::Lerp(start, end, scrollCurve.Evaluate(elapsed / scrollDuration)));
        co_await Engine::NextFrame();
    }
    // The loop stops short of the curve's end, so the exact end is set here. A duration of 0 skips
    // the loop and jumps.
    targetRect->SetNormalizedPosition(end);
}

}  // namespace Brimvale
