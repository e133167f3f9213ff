#pragma once

namespace Engine {
class Painter;
}

namespace Engine::Ui {

/// Hands this frame's touches and wheel turns to the controls. Call it before the scene's frame.
void ProcessInput();

/// Lays out and draws all canvases.
void Draw(Painter& painter);

/// Makes the screen components and the animator known to data files.
void RegisterComponents();

}  // namespace Engine::Ui
