#pragma once

#include "engine/base/event.h"
#include "engine/scene/bound_event.h"
#include "widgets/common/ui_types.h"

namespace Brimvale {

/// A press area that reads the touches itself, so that several can be held at once and a finger can slide into one.
class TouchButton final : public Engine::Component {
public:
    Engine::Event<> TouchStart;
    Engine::Event<> Touching;  ///< Every frame of a hold after the first.
    Engine::Event<> TouchEnd;
    Engine::Event<> NotTouching;       ///< Every frame without a hold.
    Engine::Event<> TouchDraggedLeft;  ///< Every frame in which the finger is far enough to that side.
    Engine::Event<> TouchDraggedRight;

    // In pixels.
    Engine::Vec2 TouchPosition() const { return currentTouchPosition; }
    Engine::Vec2 TouchStartPosition() const { return currentTouchStartPosition; }
    Engine::Vec2 TouchDragOffset() const { return currentTouchPosition - currentTouchStartPosition; }

    void Describe(Engine::Fields& f) override;

private:
    void Start() override;
    void Update() override;
    /// Before the game, so that it acts on a press in the same frame.
    int UpdateOrder() const override { return -1; }
    /// A hidden button would never hear of the finger lifting.
    void OnDisable() override { EndHold(); }
    void AwaitHold();
    void FollowHold();
    void EndHold();
    bool IsInside(const RectRef& area, Engine::Vec2 point) const;

    RectRef enterRect;  ///< Where a hold may begin; the button's own rectangle when unset.
    RectRef exitRect;   ///< Where it must stay; likewise.
    std::vector<RectRef> ignoreElements;
    Engine::BoundEvent onTouchStartEvent;
    Engine::BoundEvent onTouchingEvent;
    Engine::BoundEvent onTouchEndEvent;
    Engine::BoundEvent onNotTouchingEvent;
    Engine::BoundEvent onTouchDraggedLeft;
    Engine::BoundEvent onTouchDraggedRight;
    float sideDragThresholdPercentageOfScreen = 4;

    bool touched = false;
    int currentFingerID = 0;
    Engine::Vec2 currentTouchStartPosition{0};
    Engine::Vec2 currentTouchPosition{0};
};

}  // namespace Brimvale
