#pragma once

#include "engine/render/affine2.h"
#include "engine/ui/element.h"

namespace Engine::Ui {

/// The top of a tree of screen objects. It covers the window, or follows its object's place in the world.
class Canvas final : public Element {
public:
    static constexpr float kReferenceWidth = 1920;
    static constexpr float kReferenceHeight = 1080;

    int Order = 0;                ///< Higher canvases are drawn later and get touches first.
    bool World = false;           ///< Faces the camera, centred on the object's position.
    Vec2 WorldSize{400, 100};     ///< In layout units.
    float FullSizeDistance = 20;  ///< Metres within which a world canvas has its full size; beyond, it shrinks.
    float MaxDistance = 200;      ///< Metres beyond which a world canvas is not drawn.

    /// At least the reference size in both directions.
    static Vec2 ScreenSizeInUnits();
    static Affine2 UnitsToPixels();

    Vec2 Size() const { return World ? WorldSize : ScreenSizeInUnits(); }
    /// None for a world canvas that is out of sight.
    std::optional<Affine2> ToPixels() const;

    void Describe(Fields& f) override;
    void Contribute(Traits& traits) override { traits.IsCanvas = true; }

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Fades an object with everything below it, and can make the controls there deaf.
class CanvasGroup final : public Element {
public:
    float Alpha = 1;
    bool Interactable = true;

    void Describe(Fields& f) override;
    void Contribute(Traits& traits) override;
};

/// Hides whatever of its children sticks out of the object's rectangle.
class Mask final : public Element {
public:
    void Contribute(Traits& traits) override { traits.Clips = true; }
};

}  // namespace Engine::Ui
