#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/audio/audio_device.h"
#include "engine/base/clock.h"
#include "engine/platform/url_opener.h"
#include "engine/platform/window.h"
#include "engine/scene/scene.h"

namespace Engine {

enum class DisplayMode {
    Window,
    Offscreen,  ///< Draws into memory, and only when asked to.
    None,       ///< No GL context: nothing is ever drawn.
};

/// The defaults suit tests and tools.
struct ApplicationOptions {
    DisplayMode Display = DisplayMode::None;
    int Width = 1280;
    int Height = 720;
    bool Fullscreen = false;
    std::string Title;
    AudioOutput Audio = AudioOutput::Silent;
};

/// Hosts one scene, with its window, sound and frame loop. Without a real window it is sealed off from the machine:
/// the clock moves only with `Step`, and links are recorded instead of opened.
class Application {
public:
    static constexpr float kFrameSeconds = 1.0f / 60;

    /// Throws `std::runtime_error`, with a sentence for the player, when the display cannot be had.
    explicit Application(const ApplicationOptions& options = {});
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    /// One frame: the window's events, the scene, and in a real window its picture.
    void Step(float seconds = kFrameSeconds);
    /// Steps in real time, at the scene's target frame rate, until the window is closed or a signal arrives.
    void Run();

    /// Tells the scene's components that the program quits, then destroys them, while the clock, the window and the
    /// sound device are still there. Nothing can be stepped afterwards. The destructor does this too.
    void CloseScene();

    /// Draws the scene as it is, without showing it.
    void Draw();
    /// Draws the scene as it is. Throws `std::runtime_error` in the mode that does not draw.
    Image Screenshot();

    AudioDevice& Audio() { return audio; }
    /// Only without a real window.
    VirtualClock& SimulatedClock() { return virtualClock; }
    const std::vector<std::string>& OpenedUrls() const { return openedUrls; }

private:
    void HandleWindowEvents();

    bool hasRealWindow;
    bool quitRequested = false;
    bool paused = false;
    VirtualClock virtualClock;
    std::optional<ScopedClock> scopedClock;
    std::vector<std::string> openedUrls;
    std::optional<ScopedUrlHandler> urlRecorder;
    std::unique_ptr<Window> window;
    AudioDevice audio;
    std::unique_ptr<Scene> scene = std::make_unique<Scene>();
};

}  // namespace Engine
