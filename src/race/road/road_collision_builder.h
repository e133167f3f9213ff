#pragma once

#include <vector>

namespace Brimvale {

class ICollisionObject;
class IPhysics;
struct RoadPiece;

/// Adds the road surface and its gravel shoulders to the physics world as static meshes, a few dozen pieces to a
/// mesh, and returns them. Walls get no meshes: cars keep themselves inside them.
std::vector<ICollisionObject*> CreateRoadCollisionObjects(IPhysics& physics, const std::vector<RoadPiece>& roadPieces);

}  // namespace Brimvale
