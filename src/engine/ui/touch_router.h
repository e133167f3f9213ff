#pragma once

#include "engine/input/input.h"
#include "engine/render/rect.h"
#include "engine/scene/ref.h"

namespace Engine::Ui {

class Control;
class ScrollView;

/// Decides which control or scroll view each finger is working.
class TouchRouter {
public:
    void Route(const Input& input);

private:
    struct Gesture {
        int FingerId = 0;
        Vec2 Start{0};
        Vec2 Last{0};
        Ref<Control> Pressed;
        Rect PressedRect;  ///< In pixels, before the control gave way.
        Ref<ScrollView> Scroller;
        bool Scrolling = false;
    };

    void Begin(const Touch& touch);
    static void Move(Gesture& gesture, Vec2 position);
    static void End(const Gesture& gesture);

    std::vector<Gesture> gestures;
};

}  // namespace Engine::Ui
