#pragma once

#include <optional>

namespace Engine {

class Input;
class Window;

/// What the user asked of the window itself.
struct WindowRequests {
    bool Close = false;
    std::optional<bool> Hidden;  ///< Set when the window was minimised or restored.
};

/// Hands the keys, text, mouse and fingers that have arrived to `input`.
WindowRequests PollWindowEvents(const Window& window, Input& input);

}  // namespace Engine
