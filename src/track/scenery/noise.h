#pragma once

#include "engine/scene/math.h"

namespace Brimvale {

/// A number from 0 to 1 that depends only on the cell and the seed.
float CellNoise(glm::ivec2 cell, int seed);
/// Rolling values from 0 to 1, with features about one unit across.
float SmoothNoise(Engine::Vec2 point, int seed);

}  // namespace Brimvale
