/*
 * Finds how far a box can move, or a ray can run, before it meets something solid. A box sweep
 * works out, for each axis, the part of the move in which the boxes overlap, and a hit needs both
 * parts to coincide. The grid sweep repeats that test on the solid cells around the whole move and
 * keeps the earliest hit. Rays jump from cell edge to cell edge and ask the callback about one
 * cell at a time.
 */
#include "foundation/collision.h"

namespace Brimvale::Math::Collision {
namespace {

constexpr float kNever = std::numeric_limits<float>::max();
/// How far a ray is pushed past the edge of a cell, so that it is clearly inside the next.
constexpr float kStepIntoCell = 0.01f;

/// The fractions of a move between which two boxes overlap along one axis.
struct Overlap {
    float Entry;
    float Exit;
    float NormalSign;
};

// With a box from -0.5 to 0.5, a static one from 2.5 to 3.5 and a speed of 4, the gaps are 2 and
// 4, which gives entry 0.5, exit 1 and normal sign -1.
Overlap SweepAxis(const AABox& box, Vector2 velocity, const AABox& staticBox, int axis) {
    const float min = box.center[axis] - box.extents[axis] * 0.5f;
    const float staticMin = staticBox.center[axis] - staticBox.extents[axis] * 0.5f;
    const float toLowerSide = staticMin - (min + box.extents[axis]);
    const float toUpperSide = staticMin + staticBox.extents[axis] - min;
    const float speed = velocity[axis];
    const float near = speed > 0.0f ? toLowerSide : toUpperSide;
    const float far = speed > 0.0f ? toUpperSide : toLowerSide;
    const float normalSign = near < 0.0f ? 1.0f : -1.0f;
    if (speed != 0.0f) return {near / speed, far / speed, normalSign};
    // Without speed the axis either rules out a hit, through an entry beyond 1, or leaves the
    // decision to the other axis. Touching sides are not apart.
    const bool isApart = toLowerSide > 0.0f || toUpperSide < 0.0f;
    return {isApart ? kNever : -kNever, kNever, normalSign};
}

/// How many steps of `speed` take `position` out of its cell.
float StepsToEdge(float position, float speed) {
    if (speed == 0.0f) return kNever;
    const float withinCell = position - std::floor(position);
    return speed < 0.0f ? withinCell / -speed : (1.0f - withinCell) / speed;
}

// Only sides the ray is heading for count, so a ray that starts outside can still enter.
bool HasLeft(const Rect& extents, Vector2 point, Vector2 dir) {
    const auto hasLeftAlong = [&](int axis) {
        return (dir[axis] < 0.0f && point[axis] < static_cast<float>(extents.min[axis])) ||
               (dir[axis] > 0.0f && point[axis] >= static_cast<float>(extents.max[axis]));
    };
    return hasLeftAlong(0) || hasLeftAlong(1);
}

}  // namespace

float SweepAABox(const AABox& box, Vector2 velocity, const AABox& staticBox, Vector2& normal) {
    const Overlap x = SweepAxis(box, velocity, staticBox, 0);
    const Overlap y = SweepAxis(box, velocity, staticBox, 1);
    const float entry = Util::Max(x.Entry, y.Entry);
    // A negative entry means the contact lies behind the start of the move. An entry of exactly 1
    // passes and returns 1 with a normal set.
    if (entry > Util::Min(x.Exit, y.Exit) || entry > 1.0f || entry < 0.0f) {
        normal = Vector2::zero;
        return 1.0f;
    }
    normal = x.Entry > y.Entry ? Vector2(x.NormalSign, 0.0f) : Vector2(0.0f, y.NormalSign);
    return entry;
}

float SweepAABoxBlocks(const AABox& box, Vector2 velocity, const CheckBlockExists& checkBlockExists, Vector2& normal) {
    const Vector2 low = Vector2::Min(box.center, box.center + velocity) - box.extents * 0.5f;
    const Vector2 high = Vector2::Max(box.center, box.center + velocity) + box.extents * 0.5f;
    normal = Vector2::zero;
    float earliest = 1.0f;
    for (std::int64_t row = Util::FloorToInt(low.y); row <= Util::FloorToInt(high.y); ++row) {
        for (std::int64_t column = Util::FloorToInt(low.x); column <= Util::FloorToInt(high.x); ++column) {
            const Vector2 corner(static_cast<float>(column), static_cast<float>(row));
            if (checkBlockExists(corner) == 0) continue;
            Vector2 cellNormal;
            const float fraction = SweepAABox(box, velocity, {corner + Vector2::one * 0.5f, Vector2::one}, cellNormal);
            if (fraction < earliest) {
                earliest = fraction;
                normal = cellNormal;
            }
        }
    }
    return earliest;
}

Vector2 RaycastEdges(Vector2 origin, Vector2 dir) {
    if (dir.sqrMagnitude() == 0.0f) return origin;
    return origin + dir * Util::Min(StepsToEdge(origin.x, dir.x), StepsToEdge(origin.y, dir.y));
}

bool RaycastBlocks(const Rect& extents, Vector2 origin, Vector2 dir, Vector2& hitPosition,
                   const CheckBlockExists& checkBlockExists) {
    hitPosition = origin;
    if (dir.sqrMagnitude() != 1.0f) return false;
    // From (0.5, 0.5) along (1, 0) the tested x values are 0.5, 1.01, 2.01 and so on. Without the
    // push, a ray heading down an axis would stall on an edge, which is 0 steps away.
    for (Vector2 point = origin; !HasLeft(extents, point, dir);
         point = RaycastEdges(point, dir) + dir * kStepIntoCell) {
        if (checkBlockExists(point) != 0) {
            hitPosition = point;
            return true;
        }
    }
    return false;
}

}  // namespace Brimvale::Math::Collision
