#pragma once

#include "engine/render/lighting.h"
#include "engine/render/mesh.h"

namespace Engine {

/// A unit dome coloured with the gradient of `light`, with the sun's disc on it. It is seen from inside.
MeshData BuildSky(const Lighting& light);

}  // namespace Engine
