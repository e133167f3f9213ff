/*
 * Starts SDL's video, opens a hidden window with an OpenGL ES 3 context, and shows it once it is
 * set up. What draws is known only when a context exists, so the constructor opens a plain window
 * first and may replace it with a multisampled one. Every attempt begins by closing the last, so
 * the two handles belong to the latest attempt or are null. The video member is declared before
 * them and outlives the destructor's Close.
 */
#include "engine/platform/window.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

#include <algorithm>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/platform/muted_standard_error.h"
#include "engine/render/gl/gpu.h"

namespace Engine {
namespace {

constexpr int kMinWidth = 640;
constexpr int kMinHeight = 360;
constexpr int kChannelBits = 8;
constexpr int kDepthBits = 24;
constexpr int kHardwareSamples = 4;
constexpr std::string_view kOffscreenDriver = "offscreen";

/// With no display to be had, SDL quietly settles for a driver that shows nothing.
bool FellBackToNoDisplay() {
    // Call this only once video has started: before that SDL returns null, which a string_view
    // cannot take.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A driver named in the environment was asked for, so it does not count as a fallback.
    return (driver == kOffscreenDriver || driver == "dummy") && SDL_getenv("SDL_VIDEODRIVER") == nullptr;
}

// SDL reads these attributes while it creates the window and the context, so they must be set
// before both.
void RequestContext(int samples) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, kChannelBits);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, kDepthBits);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
}

/// Keeps the graphics driver's libraries loaded until the process ends. A driver keeps some tables for good; unloaded
/// with each window, it costs the next window its start-up and leaves those tables without a name in leak reports.
void PinGraphicsDriver() {
    static bool pinned = false;
    if (std::exchange(pinned, true)) return;
    std::vector<std::string> names;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* found) {
            const std::string_view name = info->dlpi_name;
            for (const std::string_view part : {"_dri.so", "libgallium", "libEGL_mesa", "libLLVM"}) {
                if (name.find(part) != std::string_view::npos) {
                    static_cast<std::vector<std::string>*>(found)->emplace_back(name);
                    break;
                }
            }
            return 0;
        },
        &names);
    // RTLD_NOLOAD finds only what is loaded already, and RTLD_NODELETE keeps it loaded, so the
    // returned handles need not be stored.
    for (const std::string& name : names) dlopen(name.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
}

}  // namespace

Window::Video::Video(bool offscreen) {
    // Stops SDL from installing its own handlers for SIGINT and SIGTERM.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The input layer makes the mouse a touch itself, and would otherwise see every press twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, kOffscreenDriver.data(), SDL_HINT_OVERRIDE);
    const MutedStandardError muted;
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    // The override must not outlast this start, or a later window meant for the screen would get
    // the offscreen driver too.
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);

    if (started && (offscreen || !FellBackToNoDisplay())) return;
    // No destructor runs for an object whose constructor throws, so the subsystem is stopped here.
    if (started) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error("No display is available to open a window on.");
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(const WindowOptions& options) : video(options.Offscreen) {
    // Only a context tells what draws. Multisampling is almost free on a GPU, and far too slow without one.
    bool isOpen = TryOpen(options, 0);
    if (isOpen && !options.Offscreen && !Gpu::IsSoftware()) {
        // The multisampled attempt has already closed the working window, so if it fails the plain
        // one must be opened again.
        isOpen = TryOpen(options, kHardwareSamples) || TryOpen(options, 0);
    }
    if (!isOpen) {
        // The message is copied before Close, whose own SDL calls could replace it.
        const std::string reason = SDL_GetError();
        Close();
        throw std::runtime_error("The graphics driver gives no OpenGL ES 3 window (" + reason + ").");
    }
    // A window asked for at 320 by 200 gets that as its minimum, instead of being forced up to 640
    // by 360.
    SDL_SetWindowMinimumSize(window, std::min(kMinWidth, options.Width), std::min(kMinHeight, options.Height));
    SDL_GL_SetSwapInterval(Gpu::IsSoftware() ? 0 : 1);
    SDL_ShowWindow(window);
}

Window::~Window() {
    Close();
}

// On failure a window without a context may remain; the next TryOpen or Close removes it.
bool Window::TryOpen(const WindowOptions& options, int samples) {
    Close();
    RequestContext(samples);
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN |
                         (options.Fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    window = SDL_CreateWindow(options.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.Width,
                              options.Height, flags);
    if (window != nullptr) context = SDL_GL_CreateContext(window);
    if (context != nullptr) {
        // The driver's libraries can be found only after a context has made SDL load them.
        PinGraphicsDriver();
        Gpu::OnContextCreated();
    }
    return context != nullptr;
}

// The GPU layer is told while the context still exists, and the context goes before its window.
// Nulling both lets Close be called again, or after a half-finished attempt.
void Window::Close() {
    if (context != nullptr) {
        Gpu::OnContextDestroyed();
        SDL_GL_DeleteContext(context);
    }
    if (window != nullptr) SDL_DestroyWindow(window);
    context = nullptr;
    window = nullptr;
}

glm::ivec2 Window::PixelSize() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(window, &size.x, &size.y);
    // At least 1 by 1, so that an aspect ratio never divides by zero.
    return glm::max(size, 1);
}

float Window::PixelDensity() const {
    int width = 0;
    SDL_GetWindowSize(window, &width, nullptr);
    // A window 1280 units wide with 2560 pixels across gives 2.
    return static_cast<float>(PixelSize().x) / static_cast<float>(std::max(width, 1));
}

Image Window::ReadPixels() const {
    const glm::ivec2 size = PixelSize();
    Image picture(size.x, size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.Data());
    // OpenGL delivers the bottom row first.
    picture.FlipVertically();
    // Blending leaves arbitrary alpha in the framebuffer; each pixel gets the default alpha of
    // Rgba8 instead.
    for (Rgba8& pixel : std::span(picture.Data(), static_cast<std::size_t>(size.x) * size.y)) pixel.A = Rgba8().A;
    return picture;
}

void Window::Present() {
    SDL_GL_SwapWindow(window);
}

}  // namespace Engine
