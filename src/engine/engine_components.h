#pragma once

namespace Engine {

/// Lets data files name the engine's own components. `Application` does this itself.
void RegisterEngineComponents();

}  // namespace Engine
