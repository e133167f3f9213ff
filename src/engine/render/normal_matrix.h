#pragma once

#include "engine/scene/math.h"

namespace Engine {

inline bool IsMirrored(const Mat4& transform) {
    return glm::determinant(glm::mat3(transform)) < 0;
}

/// Turns normals along with `transform`, but does not keep their length. Unlike the inverse transpose,
/// it exists for a transform that flattens things.
inline glm::mat3 NormalMatrix(const Mat4& transform) {
    const glm::mat3 axes(transform);
    const glm::mat3 cofactors(glm::cross(axes[1], axes[2]), glm::cross(axes[2], axes[0]), glm::cross(axes[0], axes[1]));
    return IsMirrored(transform) ? -cofactors : cofactors;
}

}  // namespace Engine
