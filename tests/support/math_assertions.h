#pragma once

#include <gtest/gtest.h>

#include "foundation/quaternion.h"

namespace Brimvale::Math {

inline std::ostream& operator<<(std::ostream& out, Vector3 v) {
    return out << '(' << v.x << ", " << v.y << ", " << v.z << ')';
}

/// For EXPECT_TRUE: the points are no further apart than the tolerance.
inline testing::AssertionResult IsNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    if ((actual - expected).magnitude() <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << actual << " is not near " << expected;
}

/// For EXPECT_TRUE: both turn the axes to the same places, so q matches -q.
inline testing::AssertionResult IsSameRotation(Quaternion actual, Quaternion expected, float tolerance = 1e-4f) {
    const testing::AssertionResult forward = IsNear(actual * Vector3::forward, expected * Vector3::forward, tolerance);
    return forward ? IsNear(actual * Vector3::up, expected * Vector3::up, tolerance) : forward;
}

}  // namespace Brimvale::Math
