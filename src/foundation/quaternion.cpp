/*
 * Builds rotations from angles, direction pairs and matrices, reads angles back, and blends or
 * scales rotations. Formulas work on half angles in degrees, because a quaternion holds the sine
 * and cosine of half its turn. Where a formula would divide by something near zero, a separate
 * branch picks another route.
 */
#include "foundation/quaternion.h"

#include "foundation/matrix.h"

namespace Brimvale::Math {
namespace {

/// Above this cosine two rotations are so close that dividing by the sine of their angle loses precision.
constexpr float kNearlyParallelCosine = 0.99f;

// Euler unpacks the two fields by position, so the sine must stay declared before the cosine.
struct HalfAngle {
    float Sin;
    float Cos;

    explicit HalfAngle(float degrees) : Sin(Util::Sin(degrees * 0.5f)), Cos(Util::Cos(degrees * 0.5f)) {}
};

/// The unit vector perpendicular to v that lies nearest the z axis, which is vertical in a race.
Vector3 PerpendicularNearestZ(Vector3 v) {
    const Vector3 direction = v.normalized();
    const Vector3 rejection = Vector3::forward - direction * direction.z;
    // When v runs along z almost nothing is left to normalise, so the x axis takes over.
    if (rejection.sqrMagnitude() > Util::kEpsilon) return rejection.normalized();
    return (Vector3::right - direction * direction.x).normalized();
}

}  // namespace

bool Quaternion::IsAlmostZero(Quaternion a) {
    return Util::IsAlmostZero(a.x) && Util::IsAlmostZero(a.y) && Util::IsAlmostZero(a.z) && Util::IsAlmostZero(a.w);
}

Quaternion Quaternion::AngleAxis(float angleDeg, Vector3 axis) {
    const HalfAngle half(angleDeg);
    return {axis.x * half.Sin, axis.y * half.Sin, axis.z * half.Sin, half.Cos};
}

Quaternion Quaternion::Euler(Vector3 eulerAngles) {
    const auto [sx, cx] = HalfAngle(eulerAngles.x);
    const auto [sy, cy] = HalfAngle(eulerAngles.y);
    const auto [sz, cz] = HalfAngle(eulerAngles.z);
    // This is the product z * y * x of three single-axis turns, written out. Euler(90, 0, 0) gives
    // x = w = 0.7071.
    return {cz * sx * cy - sz * cx * sy, sz * sx * cy + cz * cx * sy, sz * cx * cy - cz * sx * sy,
            cz * cx * cy + sz * sx * sy};
}

Vector3 Quaternion::EulerAngles() const {
    const float sinY = 2.0f * (w * y - z * x);
    // Rounding can push sinY slightly past 1, where Asin would give NaN, so y is pinned to 90 or
    // -90 there.
    return {Util::ATan2(2.0f * (w * x + y * z), 1.0f - 2.0f * (x * x + y * y)),
            Util::Abs(sinY) >= 1.0f ? Util::CopySign(90.0f, sinY) : Util::Asin(sinY),
            Util::ATan2(2.0f * (w * z + x * y), 1.0f - 2.0f * (y * y + z * z))};
}

Quaternion Quaternion::FromToRotation(Vector3 v1, Vector3 v2) {
    const float dot = Vector3::Dot(v1, v2);
    const float lengths = Util::Sqrt(v1.sqrMagnitude() * v2.sqrMagnitude());
    const Vector3 cross = Vector3::Cross(v1, v2);
    // True within about 0.8 degrees of opposite. A zero vector makes the ratio NaN, which fails
    // this test, and the zero quaternion is returned below.
    if (Util::IsAlmostZero(dot / lengths + 1.0f)) {
        // Between exactly opposite directions the cross product is zero or rounding noise, and names no axis.
        constexpr float kNoise = 1e-6f;
        const bool hasAxis = cross.magnitude() > kNoise * lengths;
        // A unit axis with w = 0 is a half turn.
        return ToPureQuaternion(hasAxis ? cross.normalized() : PerpendicularNearestZ(v1));
    }
    // The cross product has length L * sin and w is L * (1 + cos), whose ratio is the tangent of
    // the half angle. Normalising therefore needs no trigonometry: unit vectors 90 degrees apart
    // give 1 and 1, then 0.7071 each.
    return Quaternion(cross.x, cross.y, cross.z, dot + lengths).normalized();
}

Quaternion Quaternion::FromBasis(const Matrix3x3& mtx) {
    const auto& [c0, c1, c2] = mtx;
    // Solving for the largest component first keeps the divisor away from zero.
    if (const float trace = c0.x + c1.y + c2.z; trace > 0.0f) {
        // For a rotation, trace + 1 is 4 * w * w, so r is 2w and f is 1 / (4w). The identity has
        // trace 3, giving r = 2 and w = 1. The other branches do the same with z, y or x as the
        // divisor.
        const float r = Util::Sqrt(trace + 1.0f);
        const float f = 0.5f / r;
        return {f * (c1.z - c2.y), f * (c2.x - c0.z), f * (c0.y - c1.x), r * 0.5f};
    }
    if (Util::Max(c0.x, c1.y) < c2.z) {
        const float r = Util::Sqrt(c2.z - c0.x - c1.y + 1.0f);
        const float f = 0.5f / r;
        return {f * (c2.x + c0.z), f * (c2.y + c1.z), r * 0.5f, f * (c0.y - c1.x)};
    }
    if (c0.x < c1.y) {
        const float r = Util::Sqrt(c1.y - c2.z - c0.x + 1.0f);
        const float f = 0.5f / r;
        return {f * (c1.x + c0.y), r * 0.5f, f * (c1.z + c2.y), f * (c2.x - c0.z)};
    }
    const float r = Util::Sqrt(c0.x - c1.y - c2.z + 1.0f);
    const float f = 0.5f / r;
    return {r * 0.5f, f * (c0.y + c1.x), f * (c0.z + c2.x), f * (c1.z - c2.y)};
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    const bool isBZero = b.sqrMagnitude() < Util::kEpsilon;
    // A zero input counts as absent: the other one is returned, or the identity if both are zero.
    if (a.sqrMagnitude() < Util::kEpsilon) return isBZero ? Identity : b;
    if (isBZero) return a;

    float cosine = Dot(a, b);
    // At these limits unit inputs are the same rotation, and the sine below would be zero.
    if (cosine >= 1.0f || cosine <= -1.0f) return a;
    if (cosine < 0.0f) {
        // q and -q rotate alike, so flipping b selects the shorter arc.
        b = -b;
        cosine = -cosine;
    }

    float weightA = 1.0f - t;
    float weightB = t;
    if (cosine < kNearlyParallelCosine) {
        const float angle = Util::Acos(cosine);
        const float inverseSine = 1.0f / Util::Sin(angle);
        // With cosine 0.5 the angle is 60, and t = 0.5 gives both weights sin 30 / sin 60 = 0.577.
        // Closer inputs keep the linear weights, and the final normalisation restores the length.
        weightA = Util::Sin((1.0f - t) * angle) * inverseSine;
        weightB = Util::Sin(t * angle) * inverseSine;
    }
    const Quaternion blend = a * weightA + b * weightB;
    return blend.sqrMagnitude() > 0.0f ? blend.normalized() : Identity;
}

Quaternion Quaternion::Exp(Quaternion q, float exp) {
    const float length = q.magnitude();
    // The half angle is multiplied by exp and the length raised to it. A unit q with w = 0.7071
    // and exp 2 goes from 45 to 90, so a quarter turn becomes a half turn. q must not be zero.
    const float angle = Util::Acos(q.w / length) * exp;
    const float scale = Util::Pow(length, exp);
    const Vector3 axis = Vector3(q.x, q.y, q.z).normalized() * scale * Util::Sin(angle);
    return {axis.x, axis.y, axis.z, scale * Util::Cos(angle)};
}

}  // namespace Brimvale::Math
