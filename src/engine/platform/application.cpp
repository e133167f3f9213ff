/*
 * Owns the window, the scene and the clock, and drives them frame by frame. `Run` paces calls of
 * `Step` until the window or a signal asks to quit; without a real window a caller can step by
 * hand, on virtual time.
 */
#include "engine/platform/application.h"

#include <stdexcept>

#include "engine/engine_components.h"
#include "engine/input/input.h"
#include "engine/platform/frame_pacer.h"
#include "engine/platform/quit_signals.h"
#include "engine/platform/window_events.h"
#include "engine/render/frame_renderer.h"
#include "engine/ui/ui_system.h"

namespace Engine {
namespace {

/// Often enough to notice that the window is back.
constexpr int kPausedFrameRate = 10;

std::unique_ptr<Window> OpenWindow(const ApplicationOptions& options) {
    if (options.Display == DisplayMode::None) return nullptr;
    return std::make_unique<Window>(WindowOptions{options.Title, options.Width, options.Height, options.Fullscreen,
                                                  options.Display == DisplayMode::Offscreen});
}

}  // namespace

Application::Application(const ApplicationOptions& options)
    : hasRealWindow(options.Display == DisplayMode::Window), window(OpenWindow(options)), audio(options.Audio) {
    RegisterEngineComponents();
    Input::Current().ScreenSize = window ? Vec2(window->PixelSize()) : Vec2(options.Width, options.Height);
    // Only a run without a real window gets the virtual clock, and has its links recorded instead
    // of opened.
    if (hasRealWindow) return;
    scopedClock.emplace(virtualClock);
    urlRecorder.emplace([this](const std::string& url) { openedUrls.push_back(url); });
}

Application::~Application() {
    CloseScene();
}

void Application::CloseScene() {
    // The scene hears of the end while it is still whole. A second call finds no scene and does
    // nothing.
    if (scene) scene->NotifyQuit();
    scene.reset();
}

void Application::Step(float seconds) {
    if (hasRealWindow) HandleWindowEvents();
    // Events were still polled above, which is how a pause ends; the scene, its clock and the
    // drawing stand still.
    if (paused) return;
    virtualClock.Advance(seconds);
    // The interface sees the input before the scene runs, and `EndFrame` clears it only after
    // both.
    Ui::ProcessInput();
    scene->RunFrame(seconds);
    if (hasRealWindow) {
        Draw();
        window->Present();
    }
    Input::Current().EndFrame();
}

void Application::Run() {
    const QuitSignals signals;
    FramePacer pacer;
    while (!quitRequested && !signals.Received()) {
        Step(pacer.WaitForNextFrame(paused ? kPausedFrameRate : Time::TargetFrameRate()));
    }
}

void Application::HandleWindowEvents() {
    const WindowRequests requests = PollWindowEvents(*window, Input::Current());
    quitRequested |= requests.Close;
    // No news of the window counts as no change, so the audio and the scene are told only when the
    // state flips.
    if (requests.Hidden.value_or(paused) == paused) return;
    paused = !paused;
    audio.SetPaused(paused);
    scene->NotifyPause(paused);
}

void Application::Draw() {
    FrameRenderer::Current().DrawFrame();
}

Image Application::Screenshot() {
    if (!window) throw std::runtime_error("There is no picture to take: the game runs without drawing.");
    // `Step` draws only to a real window, so an offscreen picture has to be drawn here before it
    // is read.
    Draw();
    return window->ReadPixels();
}

}  // namespace Engine
