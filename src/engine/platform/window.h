#pragma once

#include <string>

#include "engine/render/image.h"

struct SDL_Window;

namespace Engine {

struct WindowOptions {
    std::string Title;
    int Width = 1280;
    int Height = 720;
    bool Fullscreen = false;
    bool Offscreen = false;  ///< Draws into memory, and needs no display.
};

/// The surface that the game draws on, with its OpenGL context. There is at most one at a time.
class Window {
public:
    /// Throws `std::runtime_error` with a sentence for the player when there is no display or no OpenGL ES 3.
    explicit Window(const WindowOptions& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    glm::ivec2 PixelSize() const;
    /// Pixels to one unit of the pointer's position; above 1 on a dense display.
    float PixelDensity() const;

    /// What has been drawn since the last `Present`.
    Image ReadPixels() const;
    void Present();

private:
    /// Keeps the video subsystem running.
    struct Video {
        explicit Video(bool offscreen);
        ~Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
    };

    bool TryOpen(const WindowOptions& options, int samples);
    void Close();

    Video video;
    SDL_Window* window = nullptr;
    void* context = nullptr;
};

}  // namespace Engine
