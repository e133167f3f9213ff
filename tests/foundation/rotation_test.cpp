/*
 * Fixes the conventions that the rotation code follows: which way a positive angle turns, in what
 * order Euler angles and products apply, and how matrices relate to quaternions. Results are
 * mostly compared as rotations or within a tolerance, since a quaternion and its negative mean the
 * same turn. The rest covers inputs without a clear answer, such as opposite vectors, zeroes and
 * indexes out of range.
 */
#include "foundation/math.h"
#include "support/math_assertions.h"

namespace Brimvale::Math {
namespace {

Quaternion Yaw(float degrees) {
    return Quaternion::AngleAxis(degrees, Vector3::up);
}

// A positive quarter turn takes forward to right about up, up to forward about right, and right to
// up about forward. A changed sign in any of them would mirror what is built on it.
TEST(Quaternion, TurnsTheAxesInCyclicOrder) {
    EXPECT_EQ(Vector3::Cross(Vector3::right, Vector3::up), Vector3::forward);
    EXPECT_TRUE(IsNear(Yaw(90) * Vector3::forward, Vector3::right));
    EXPECT_TRUE(IsNear(Quaternion::Euler(90, 0, 0) * Vector3::up, Vector3::forward));
    EXPECT_TRUE(IsNear(Quaternion::Euler(0, 0, 90) * Vector3::right, Vector3::up));
}

TEST(Quaternion, EulerTurnsAboutXThenYThenZAndReadsBack) {
    const Quaternion q = Quaternion::Euler(10, 20, 30);
    // The right factor acts first, so the product reads backwards: X stands last and Z first.
    EXPECT_TRUE(IsSameRotation(
        q, Quaternion::AngleAxis(30, Vector3::forward) * Yaw(20) * Quaternion::AngleAxis(10, Vector3::right)));
    EXPECT_TRUE(IsNear(q.EulerAngles(), {10, 20, 30}, 1e-3f));
    // The middle angle is read back within 90 degrees either way, so a yaw of 95 returns as 85
    // with half turns about the other two axes. It is the same rotation in other numbers.
    EXPECT_TRUE(IsNear(Quaternion::Euler(0, 95, 0).EulerAngles(), {180, 85, 180}, 1e-2f));
    // The rounded parts make the sine 2 * 0.71 * 0.71 = 1.0082, just out of range. Without a clamp
    // the arcsine would give NaN instead of -90.
    EXPECT_EQ(Quaternion(0, -0.71f, 0, 0.71f).EulerAngles().y, -90.0f);
}

TEST(Quaternion, FromToRotationReachesItsTargetEvenWhenOpposite) {
    // Parallel and opposite pairs have a cross product of zero and so give no axis to turn about.
    // The last pair is opposite only up to rounding, and the lengths differ to show that only
    // directions count.
    const Vector3 cases[][2] = {{Vector3::forward, Vector3::right},
                                {{1, 2, 3}, {2, 4, 6}},
                                {{1, 2, 0}, {-1, -2, 0}},
                                {Vector3::forward, -Vector3::forward},
                                {{0.3f, 0.7f, 0.1f}, {-0.9f, -2.1f, -0.3f}}};
    for (const auto& [from, to] : cases)
        EXPECT_TRUE(IsNear(Quaternion::FromToRotation(from, to) * from.normalized(), to.normalized()));
    // A car that turns right round on a level road stays on its wheels.
    EXPECT_TRUE(
        IsNear(Quaternion::FromToRotation(Vector3::right, -Vector3::right) * Vector3::forward, Vector3::forward));
}

TEST(Quaternion, SlerpTakesTheShorterArcAndSurvivesZeroes) {
    EXPECT_TRUE(IsSameRotation(Quaternion::Slerp(Yaw(0), Yaw(120), 0.25f), Yaw(30)));
    // The negated quaternion is the same turn, but blending towards it unchanged would go the long
    // way round.
    EXPECT_TRUE(IsSameRotation(Quaternion::Slerp(Yaw(0), -Yaw(120), 0.25f), Yaw(30)));
    // The factor is not clamped: 1.5 of the way to 4 degrees is 6.
    EXPECT_TRUE(IsSameRotation(Quaternion::Slerp(Yaw(0), Yaw(4), 1.5f), Yaw(6)));
    EXPECT_EQ(Quaternion::Slerp({}, {0, 0, 0, 2}, 0.5f), Quaternion(0, 0, 0, 2));
    EXPECT_EQ(Quaternion::Slerp({}, {}, 0.5f), Quaternion::Identity);
    EXPECT_EQ(Quaternion().normalized(), Quaternion());
    EXPECT_TRUE(IsSameRotation(Quaternion::Exp(Yaw(40), 2.5f), Yaw(100)));
}

TEST(Matrix, ProductIsTheInverseRotationAndConvertsBackOnEveryBranch) {
    const Vector3 v(1, 2, 3);
    // The first triple is a small turn. Each of the others is nearly a half turn about a different
    // axis, which makes the trace negative and a different component the largest when converting
    // back.
    for (const Vector3 angles : {Vector3(10, 20, 30), Vector3(170, 10, 5), Vector3(10, 170, 5), Vector3(5, 10, 170)}) {
        const Quaternion q = Quaternion::Euler(angles);
        // The doubled quaternion shows that the conversion does not depend on its length.
        const Matrix3x3 m = Matrix3x3::FromRotation(q * 2.0f);
        EXPECT_TRUE(IsNear(m * v, q.Inverse() * v));
        EXPECT_TRUE(IsNear(m.transposed() * v, q * v));
        EXPECT_TRUE(IsSameRotation(Quaternion::FromBasis(m), q));
    }
}

TEST(Matrix, ProductsApplyTheRightOperandFirst) {
    const Matrix3x4 a(Matrix3x3::FromRotation(Quaternion::Euler(10, 20, 30)), {4, 5, 6});
    const Matrix3x4 b(Matrix3x3::FromRotation(Quaternion::Euler(70, 0, -15)), {-1, 0, 2});
    // Both matrices also move the point, so a wrong order would show in the offset as well as in
    // the turn.
    EXPECT_TRUE(IsNear((a * b) * Vector3(1, 2, 3), a * (b * Vector3(1, 2, 3))));
}

TEST(Indexers, IgnoreIndexesOutOfRange) {
    Matrix3x4 m(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12);
    const Matrix3x4 before = m;
    // Three is past the last row and -1 is before the first column; both writes must change
    // nothing.
    m.Set(3, 0, 99);
    m.Set(0, -1, 99);
    EXPECT_EQ(m, before);
    m.Set(2, 1, 99);
    // Row 2 is the forward axis and column 1 its y, while the constructor takes its values row by
    // row, so (1, 3) is the eighth.
    EXPECT_EQ(m.forward().y, 99);
    EXPECT_EQ(m(1, 3), 8);
    EXPECT_EQ(m(3, 0), 0);
    EXPECT_EQ(Vector2(1, 2)[2], 0);
}

}  // namespace
}  // namespace Brimvale::Math
