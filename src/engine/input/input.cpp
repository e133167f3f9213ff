/*
 * Turns reported events into the state that a frame reads. Touches, typed text and the wheel are
 * cleared by `EndFrame`, but key edges last until `ClearKeyEdges`.
 */
#include "engine/input/input.h"

#include "engine/scene/scene.h"

namespace Engine {

Input& Input::Current() {
    return Scene::Current().Shared<Input>();
}

void Input::ClearKeyEdges() {
    wentDown.reset();
    wentUp.reset();
}

void Input::PressKey(Key key) {
    if (key == Key::Backspace) typedText += '\b';
    if (key == Key::Enter) typedText += '\n';
    // A repeat finds the key already held and sets no new edge, though it types again above.
    if (!held[Index(key)]) wentDown.set(Index(key));
    held.set(Index(key));
}

void Input::ReleaseKey(Key key) {
    if (held[Index(key)]) wentUp.set(Index(key));
    held.reset(Index(key));
}

Touch* Input::FindHeld(int fingerId) {
    for (Touch& touch : touches) {
        if (touch.FingerId == fingerId && !touch.Ended) return &touch;
    }
    return nullptr;
}

void Input::BeginTouch(int fingerId, Vec2 position) {
    // Ends a touch of the same finger whose release was never reported, so that at most one is
    // held per finger.
    EndTouch(fingerId);
    touches.push_back({.FingerId = fingerId, .Began = true});
    MoveTouch(fingerId, position);
}

void Input::MoveTouch(int fingerId, Vec2 position) {
    if (fingerId == kMouseFinger) mousePosition = position;
    if (Touch* touch = FindHeld(fingerId)) touch->Position = position;
}

void Input::EndTouch(int fingerId) {
    if (Touch* touch = FindHeld(fingerId)) touch->Ended = true;
}

void Input::ReleaseEverything() {
    // Must precede the reset, which forgets which keys were down.
    wentUp |= held;
    held.reset();
    for (Touch& touch : touches) touch.Ended = true;
}

void Input::EndFrame() {
    // A touch that began and ended within one frame was listed with both flags and goes now.
    std::erase_if(touches, [](const Touch& touch) { return touch.Ended; });
    for (Touch& touch : touches) touch.Began = false;
    typedText.clear();
    wheel = 0;
}

}  // namespace Engine
