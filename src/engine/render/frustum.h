#pragma once

#include <algorithm>
#include <array>

#include "engine/scene/math.h"

namespace Engine {

/// The space that a camera sees.
class Frustum {
public:
    explicit Frustum(const Mat4& worldToClip) {
        const Mat4 rows = glm::transpose(worldToClip);
        planes = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[2],
                  rows[3] - rows[2], rows[3] + rows[1], rows[3] - rows[1]};
    }

    /// May say yes for a box just outside a corner, but never says no for one that can be seen.
    bool Intersects(const Bounds& box) const {
        const Vec4 center(box.Center(), 1);
        const Vec3 extents = box.Extents();
        return std::ranges::all_of(planes, [&](const Vec4& plane) {
            return glm::dot(plane, center) + glm::dot(glm::abs(Vec3(plane)), extents) >= 0;
        });
    }

private:
    std::array<Vec4, 6> planes;  ///< They face inwards.
};

}  // namespace Engine
