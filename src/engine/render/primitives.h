#pragma once

#include <memory>

#include "engine/render/mesh.h"

/// Simple white meshes, one unit across and centred on the origin. All users share them.
namespace Engine::Primitives {

const std::shared_ptr<Mesh>& Sphere();
const std::shared_ptr<Mesh>& Cube();
/// In the XZ plane, facing up, with the top of a texture towards +Z.
const std::shared_ptr<Mesh>& Plane();

}  // namespace Engine::Primitives
