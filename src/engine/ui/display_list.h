#pragma once

#include <span>

#include "engine/render/affine2.h"
#include "engine/ui/element.h"

namespace Engine::Ui {

class Canvas;

/// A shown object, as the layout has placed it.
struct DisplayItem {
    Ref<GameObject> Object;
    Traits Parts;  ///< With the opacity and interactability of its ancestors folded in.
    Affine2 ToPixels;
    Vec2 Size{0};
    Rect Clip;  ///< In pixels.

    /// What can be seen of it, in pixels.
    Rect VisibleRect() const { return ToPixels.Apply(Rect::FromSize({0, 0}, Size)).Intersection(Clip); }
};

/// Everything on screen in painting order: what drawing, touches and automation all go by.
class DisplayList {
public:
    /// That of the current scene.
    static DisplayList& Current();

    /// Lays out all canvases afresh. The items are good until the scene next changes.
    std::span<const DisplayItem> Build();
    /// The topmost item of the last `Build` that takes or blocks a touch at that pixel.
    const DisplayItem* HitTest(Vec2 pixel) const;

    void AddCanvas(const Canvas& canvas);
    void RemoveCanvas(const Canvas& canvas) { std::erase(canvases, &canvas); }

private:
    void AddTree(DisplayItem item);

    std::vector<const Canvas*> canvases;
    std::vector<DisplayItem> items;
};

}  // namespace Engine::Ui
