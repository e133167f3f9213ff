#pragma once

/// What the renderer knows of the current OpenGL context. The window announces it; see `Window`.
namespace Engine::Gpu {

void OnContextCreated();
void OnContextDestroyed();

/// False while the game runs without drawing.
bool IsAvailable();
/// Whether pixels are shaded by the CPU, in which case the renderer picks its cheaper options.
bool IsSoftware();
/// Differs for every context made in this process; 0 without one.
unsigned ContextId();

}  // namespace Engine::Gpu
