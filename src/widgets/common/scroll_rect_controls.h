#pragma once

#include "engine/animation/keyed_curve.h"
#include "widgets/common/ui_types.h"

namespace Brimvale {

/// Eases a scroll view to one of its elements, in real time.
class ScrollRectControls final : public Engine::Component {
public:
    /// Brings the element's near edge to the start of the view. One near the end overshoots, and springs back.
    void ScrollToView(Engine::GameObject* element);

    void Describe(Engine::Fields& f) override;

private:
    void Awake() override;
    Engine::Coroutine Scroll(Engine::Vec2 start, Engine::Vec2 end);

    Engine::Ref<Engine::Ui::ScrollView> targetRect;  ///< The object's own when unset.
    Engine::KeyedCurve scrollCurve = Engine::KeyedCurve::EaseInOut(0, 0, 1, 1);
    float scrollDuration = 0.3f;  ///< Seconds.
};

}  // namespace Brimvale
