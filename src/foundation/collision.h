#pragma once

#include <cstdint>
#include <functional>

#include "foundation/integer_vectors.h"
#include "foundation/shapes.h"

/// Sweeps boxes and casts rays through a 2D grid of unit cells.
namespace Brimvale::Math::Collision {

/// Non-zero when the cell at the given point is solid.
using CheckBlockExists = std::function<std::uint8_t(Vector2)>;

/// The fraction of `velocity` at which `box` first touches `staticBox`; 1 and a zero normal when it does not.
float SweepAABox(const AABox& box, Vector2 velocity, const AABox& staticBox, Vector2& normal);
/// The same against every solid cell within reach. Cells are asked for by their lower corner.
float SweepAABoxBlocks(const AABox& box, Vector2 velocity, const CheckBlockExists& checkBlockExists, Vector2& normal);
/// Where a ray leaves the cell that holds its origin.
Vector2 RaycastEdges(Vector2 origin, Vector2 dir);
/// Walks a ray to the first solid cell inside `extents`. `dir` must be of exactly unit length, or nothing is hit.
bool RaycastBlocks(const Rect& extents, Vector2 origin, Vector2 dir, Vector2& hitPosition,
                   const CheckBlockExists& checkBlockExists);

}  // namespace Brimvale::Math::Collision
