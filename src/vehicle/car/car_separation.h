#pragma once

#include <span>

namespace Brimvale {

class BulletCarPhysics;

/// Keeps cars from passing through one another. A chassis is a thin slab, so two cars at slightly different heights,
/// or leaning into each other, would otherwise slide slab over slab until one sits inside the other, and the physics
/// world cannot part cars whose speed a track's events keep taking away. Each pair of cars that may touch and whose
/// outlines on the road overlap within a body's height is pushed apart along the shallowest way out, the lighter one
/// further, and loses the speed with which they close. Run it after each physics step.
void SeparateCars(std::span<BulletCarPhysics* const> cars);

}  // namespace Brimvale
