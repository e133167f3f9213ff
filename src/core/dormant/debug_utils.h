#pragma once

#include "engine/scene/math.h"
#include "foundation/vector3.h"

namespace Brimvale::DebugUtils {

/// From the race frame to the scene's.
Engine::Vec3 SwizzleBrimvaleToHost(Math::Vector3 v);

/// Shows a circle in the scene for five seconds, in the plane into which `rotation` turns the x-z plane.
void DrawCircle(Engine::Quat rotation, Engine::Vec3 center, float radius, Engine::Color color);

}  // namespace Brimvale::DebugUtils
