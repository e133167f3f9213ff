#pragma once

#include <bitset>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/math.h"

namespace Engine {

enum class Key { Up, Down, Left, Right, Space, Comma, C, V, B, N, M, Backspace, Enter, Escape, Count };

struct Touch {
    int FingerId = 0;
    Vec2 Position{0};    ///< In pixels from the top left corner of the screen.
    bool Began = false;  ///< This is the first frame that lists it.
    bool Ended = false;  ///< This is the last frame that lists it.
};

/// The keyboard, fingers and mouse, as the game sees them in the current frame.
class Input {
public:
    static constexpr int kMouseFinger = -1;

    /// That of the current scene.
    static Input& Current();

    /// Includes a press that was over before anyone looked, until `ClearKeyEdges`.
    bool IsHeld(Key key) const { return held[Index(key)] || wentDown[Index(key)]; }
    /// These two stay set until `ClearKeyEdges`, since a frame may pass without a logic tick.
    bool WentDown(Key key) const { return wentDown[Index(key)]; }
    bool WentUp(Key key) const { return wentUp[Index(key)]; }
    /// For the logic to call once a tick has seen the keys.
    void ClearKeyEdges();

    /// In the order they began. The held mouse button is one. A touch is listed for at least one frame.
    const std::vector<Touch>& Touches() const { return touches; }
    /// What was typed in this frame, with '\b' for backspace and '\n' for enter.
    const std::string& TypedText() const { return typedText; }
    /// Notches turned in this frame; positive is away from the user.
    float Wheel() const { return wheel; }
    Vec2 MousePosition() const { return mousePosition; }

    Vec2 ScreenSize{1280, 720};  ///< In pixels.
    bool WantsText = false;      ///< A text field has the focus, so the platform should offer its keyboard.

    // The platform and the automation report events through these, and call `EndFrame` after each frame.
    void PressKey(Key key);  ///< Also for a repeat.
    void ReleaseKey(Key key);
    void TypeText(std::string_view text) { typedText += text; }
    void BeginTouch(int fingerId, Vec2 position);
    /// With `kMouseFinger` also while no button is held.
    void MoveTouch(int fingerId, Vec2 position);
    void EndTouch(int fingerId);
    void TurnWheel(float notches) { wheel += notches; }
    /// When the window loses the focus, and so will not hear of releases.
    void ReleaseEverything();
    void EndFrame();

private:
    using Keys = std::bitset<static_cast<size_t>(Key::Count)>;

    static size_t Index(Key key) { return static_cast<size_t>(key); }
    Touch* FindHeld(int fingerId);

    Keys held;
    Keys wentDown;
    Keys wentUp;
    std::vector<Touch> touches;
    std::string typedText;
    float wheel = 0;
    Vec2 mousePosition{0};
};

}  // namespace Engine
