#pragma once

#include <optional>

#include "engine/render/rect.h"
#include "engine/scene/game_object.h"

namespace Engine {
class Painter;
}

namespace Engine::Ui {

class Control;
class Layout;
class RectTransform;

/// What the components of one object contribute to the screen.
struct Traits {
    const RectTransform* Placement = nullptr;
    Layout* ChildLayout = nullptr;
    Control* Receiver = nullptr;
    float Opacity = 1;
    float Scale = 1;
    bool Clips = false;
    bool BlocksTouches = false;
    bool Interactable = true;
    bool Draws = false;
    bool IsCanvas = false;

    static Traits Of(const GameObject& object);
};

/// The base of all screen components. A disabled one contributes nothing.
class Element : public Component {
public:
    virtual void Contribute(Traits& /*traits*/) {}
    /// Draws into the rectangle from the origin to `size`.
    virtual void Draw(Painter& /*painter*/, Vec2 /*size*/) {}
    /// The size that the content asks for when it may be at most `maxWidth` wide; none if it has no wish.
    virtual std::optional<Vec2> PreferredSize(float /*maxWidth*/) { return std::nullopt; }
};

/// Calls `visit` with each of the object's screen components that is in effect.
template <class F>
void ForEachElement(const GameObject& object, F&& visit) {
    for (const auto& component : object.Components()) {
        auto* element = dynamic_cast<Element*>(component.get());
        if (element && element->Enabled() && !element->IsDoomed()) visit(*element);
    }
}

}  // namespace Engine::Ui
