#pragma once

#include "engine/ui/layout.h"

namespace Engine::Ui {

/// Shows a part of its first child, the content, which is as long as it needs to be along the scrolling axis.
/// The object itself is the viewport.
class ScrollView final : public Layout {
public:
    enum class Direction { Horizontal, Vertical };

    GameObject* Content() const { return Object().Children().empty() ? nullptr : Object().Children().front(); }
    /// How much longer the content is than the viewport; 0 across the axis.
    Vec2 Range() const;
    /// 0 shows the content's left or top end and 1 its other end. A value beyond that springs back.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);

    // For the touch router. Distances are in layout units.
    void Grab();
    void DragBy(Vec2 distance);
    void Release() { held = false; }
    void TurnWheel(float notches);
    /// Still gliding fast, so a touch is meant to stop it rather than to tap.
    bool IsFlung() const;

    void Describe(Fields& f) override;
    void Contribute(Traits& traits) override;
    void Arrange(std::span<Slot> children, Vec2 size) override;
    void Draw(Painter& painter, Vec2 size) override;

private:
    void OnDisable() override;
    void Update() override;
    int Axis() const { return direction == Direction::Horizontal ? 0 : 1; }
    float RangeFor(const Slot& content, Vec2 size) const;

    Direction direction = Direction::Vertical;
    Color barColor{1, 1, 1, 0.25f};

    float offset = 0;
    float velocity = 0;
    float range = 0;  ///< As of the last layout.
    float offsetLastFrame = 0;
    bool held = false;
};

}  // namespace Engine::Ui
