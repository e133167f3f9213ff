/*
 * Empties SDL's event queue and turns it into calls on Input, plus the requests that concern the
 * window itself. The mouse acts as one more finger with an id of its own, so both kinds of
 * pointing share the same touch calls. Positions reach Input in pixels: the mouse's are scaled by
 * the window's density, the fingers' by the screen size.
 */
#include "engine/platform/window_events.h"

#include <SDL.h>

#include <climits>

#include "engine/input/input.h"
#include "engine/platform/window.h"

namespace Engine {
namespace {

/// By position on the keyboard, so that the row of driving keys stays a row in every layout.
std::optional<Key> ToKey(SDL_Scancode code) {
    switch (code) {
        case SDL_SCANCODE_UP: return Key::Up;
        case SDL_SCANCODE_DOWN: return Key::Down;
        case SDL_SCANCODE_LEFT: return Key::Left;
        case SDL_SCANCODE_RIGHT: return Key::Right;
        case SDL_SCANCODE_SPACE: return Key::Space;
        case SDL_SCANCODE_COMMA: return Key::Comma;
        case SDL_SCANCODE_C: return Key::C;
        case SDL_SCANCODE_V: return Key::V;
        case SDL_SCANCODE_B: return Key::B;
        case SDL_SCANCODE_N: return Key::N;
        case SDL_SCANCODE_M: return Key::M;
        case SDL_SCANCODE_BACKSPACE: return Key::Backspace;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER: return Key::Enter;
        case SDL_SCANCODE_ESCAPE: return Key::Escape;
        default: return std::nullopt;
    }
}

void HandleKey(const SDL_KeyboardEvent& event, Input& input) {
    const std::optional<Key> key = ToKey(event.keysym.scancode);
    if (!key) return;
    // Repeats of a held key are not filtered out, so PressKey can be called many times before one
    // ReleaseKey.
    if (event.state == SDL_PRESSED) {
        input.PressKey(*key);
    } else {
        input.ReleaseKey(*key);
    }
}

void HandleMouseButton(const SDL_MouseButtonEvent& event, float density, Input& input) {
    if (event.button != SDL_BUTTON_LEFT) return;
    const Vec2 position = Vec2(event.x, event.y) * density;
    // EndTouch takes no position, so this move is what places a release where the button came up.
    input.MoveTouch(Input::kMouseFinger, position);
    if (event.state == SDL_PRESSED) {
        input.BeginTouch(Input::kMouseFinger, position);
    } else {
        input.EndTouch(Input::kMouseFinger);
    }
}

void HandleFinger(const SDL_TouchFingerEvent& event, Input& input) {
    // A laptop's pad reports fingers too, but they only move the mouse.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    // SDL's finger ids have 64 bits. The mask keeps the low 31, so the result fits an int and is
    // never negative.
    const auto finger = static_cast<int>(event.fingerId & INT_MAX);
    // SDL gives fingers as fractions of the window: (0.5, 0.25) on 1280 by 720 becomes (640, 180).
    const Vec2 position = Vec2(event.x, event.y) * input.ScreenSize;
    if (event.type == SDL_FINGERDOWN) return input.BeginTouch(finger, position);
    input.MoveTouch(finger, position);
    if (event.type == SDL_FINGERUP) input.EndTouch(finger);
}

void HandleWindow(const SDL_WindowEvent& event, Input& input, WindowRequests& requests) {
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED: requests.Hidden = true; break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_FOCUS_GAINED: requests.Hidden = false; break;
        // The release of a held key or button may go to another window, which would leave it stuck
        // down here.
        case SDL_WINDOWEVENT_FOCUS_LOST: input.ReleaseEverything(); break;
        default: break;
    }
}

// Runs at every poll, so it calls SDL only when the wish differs from the present state.
void OfferKeyboard(bool wanted) {
    if (wanted != (SDL_IsTextInputActive() == SDL_TRUE)) (wanted ? SDL_StartTextInput : SDL_StopTextInput)();
}

}  // namespace

WindowRequests PollWindowEvents(const Window& window, Input& input) {
    OfferKeyboard(input.WantsText);
    // Hidden stays unset when nothing changed, which differs from false. The last event wins:
    // minimised and then restored within one poll gives false.
    WindowRequests requests;
    // Taken before the loop, so one density converts all the mouse positions of this poll.
    const float density = window.PixelDensity();
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        switch (event.type) {
            case SDL_QUIT: requests.Close = true; break;
            case SDL_APP_WILLENTERBACKGROUND: requests.Hidden = true; break;
            case SDL_APP_DIDENTERFOREGROUND: requests.Hidden = false; break;
            case SDL_WINDOWEVENT: HandleWindow(event.window, input, requests); break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: HandleKey(event.key, input); break;
            case SDL_TEXTINPUT: input.TypeText(event.text.text); break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: HandleMouseButton(event.button, density, input); break;
            case SDL_MOUSEMOTION:
                input.MoveTouch(Input::kMouseFinger, Vec2(event.motion.x, event.motion.y) * density);
                break;
            case SDL_MOUSEWHEEL: input.TurnWheel(event.wheel.preciseY); break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: HandleFinger(event.tfinger, input); break;
            default: break;
        }
    }
    // Set after the events, so fingers above were scaled by the size from the previous poll, while
    // the caller goes on with the current one.
    input.ScreenSize = window.PixelSize();
    return requests;
}

}  // namespace Engine
