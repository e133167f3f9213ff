/*
 * Flattens the enabled canvases into one list of placed items, which HitTest then searches. Build
 * goes through the canvases by order, and AddTree goes down each one, handing on transform, clip,
 * opacity and interactability. Build empties the list first, so pointers from an earlier HitTest
 * do not outlive it.
 */
#include "engine/ui/display_list.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"

namespace Engine::Ui {

DisplayList& DisplayList::Current() {
    return Scene::Current().Shared<DisplayList>();
}

void DisplayList::AddCanvas(const Canvas& canvas) {
    // Inserting after equal orders lets the canvas enabled later lie on top.
    canvases.insert(std::ranges::upper_bound(canvases, canvas.Order, {}, &Canvas::Order), &canvas);
}

std::span<const DisplayItem> DisplayList::Build() {
    items.clear();
    const Rect screen = Rect::FromSize({0, 0}, Input::Current().ScreenSize);
    for (const Canvas* canvas : canvases) {
        const auto toPixels = canvas->ToPixels();
        if (!toPixels || canvas->Object().IsDoomed()) continue;
        AddTree({&canvas->Object(), Traits::Of(canvas->Object()), *toPixels, canvas->Size(), screen});
    }
    return items;
}

void DisplayList::AddTree(DisplayItem item) {
    const Traits& traits = item.Parts;
    // A parent goes in before its children and is painted beneath them. `item` is a copy because
    // deeper calls may reallocate `items`.
    items.push_back(item);
    // The narrower clip is for the children; the object itself keeps the one it was given.
    const Rect clip = traits.Clips ? item.VisibleRect() : item.Clip;
    if (item.Object->Children().empty() || clip.IsEmpty()) return;

    const ChildSlots children(*item.Object);
    children.Arrange(traits, item.Size);
    for (Slot& child : children.All()) {
        // Fading multiplies down the tree: 0.5 inside 0.5 shows at 0.25.
        child.Parts.Opacity *= traits.Opacity;
        child.Parts.Interactable &= traits.Interactable;
        const Affine2 toPixels = item.ToPixels * ToParent(*child.Object, child.Parts, child.Placed);
        AddTree({child.Object, child.Parts, toPixels, child.Placed.Size(), clip});
    }
}

const DisplayItem* DisplayList::HitTest(Vec2 pixel) const {
    // Backwards, because the last painted item is on top. Non-interactable receivers are returned
    // too.
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
        if ((item->Parts.Receiver || item->Parts.BlocksTouches) && item->VisibleRect().Contains(pixel)) return &*item;
    }
    return nullptr;
}

}  // namespace Engine::Ui
