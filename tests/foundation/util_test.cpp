/*
 * Pins the scalar helpers, angles, interpolation, plane geometry and random numbers that the rest
 * of the maths relies on. Several expectations differ on purpose from the standard library or
 * settle what C++ leaves undefined, so a plain standard call is not always a fair replacement. The
 * segment test is the odd one out: it compares two ways of reaching a distance on random input,
 * where the others use fixed numbers.
 */
#include <algorithm>

#include "foundation/math.h"
#include "foundation/seeded_random.h"
#include "support/math_assertions.h"

namespace Brimvale::Math::Util {
namespace {

// Casting NaN or a float out of range to int is undefined in C++. Here NaN gives 0 and the rest
// stop at the nearest limit.
TEST(Scalar, ConversionsToIntAreDefinedForEveryFloat) {
    EXPECT_EQ(TruncateToInt(NAN), 0);
    EXPECT_EQ(FloorToInt(INFINITY), INT32_MAX);
    EXPECT_EQ(CeilToInt(-1e20f), INT32_MIN);
    EXPECT_EQ(FloorToInt(-1.5f), -2);
    // Halves go to the even neighbour, so 2.5 rounds down and 3.5 rounds up.
    EXPECT_EQ(RoundToInt(2.5f), 2);
    EXPECT_EQ(RoundToInt(3.5f), 4);
}

TEST(Scalar, DiffersFromTheStandardLibraryWhereCallersRelyOnIt) {
    // The bounds are the wrong way round, for which std::clamp is undefined; here the lower bound
    // wins.
    EXPECT_EQ(Clamp(5.0f, 10.0f, 0.0f), 10.0f);
    EXPECT_EQ(CopySign(-3, 2), 3);
    // A zero sign gives zero, where std::copysign would give 3.
    EXPECT_EQ(CopySign(3, 0), 0);
    EXPECT_EQ(Sign(NAN), 0);
    // 13! is 6227020800, which wraps to this value in 32 bits.
    EXPECT_EQ(Fact(13), 1932053504);
}

TEST(Angles, WrapTheShortWayRound) {
    EXPECT_EQ(AngularDistance(350, 10), 20);
    // Half a turn is reported as -180, never as 180.
    EXPECT_EQ(AngularDistance(0, 180), -180);
    // The result runs on past 350 and is not wrapped back to 0.
    EXPECT_EQ(AngleLerp(350, 10, 0.5f), 360);
    EXPECT_NEAR(DirectionToAngle(AngleToDirection(-90)), 270, 1e-3);
    const std::pair<Vector3, float> clockwise[] = {
        {Vector3::forward, 0}, {Vector3::right, 90}, {-Vector3::forward, 180}, {-Vector3::right, 270}};
    for (const auto& [b, angle] : clockwise)
        EXPECT_NEAR(GetCWAngleFromAFromAbove(Vector3::forward, b, Vector3::up), angle, 1e-3);
}

TEST(Tables, HoldTheLastValueAndExtrapolateTheFirstStep) {
    const float values[] = {0, 10, 20};
    const float cases[][2] = {{0.75f, 15}, {1, 20}, {1e30f, 20}, {-0.25f, -5}};
    // Three values make two steps of 0.5, so 0.75 lies midway between 10 and 20. Before the start
    // the first slope goes on; past the end the last value holds, even for a position too large
    // for an int.
    for (const auto& [t, expected] : cases) EXPECT_EQ(LerpFixedStepArray(values, t), expected);
    EXPECT_EQ(LerpFixedStepArray(std::span(values).last(1), -3), 20);
}

TEST(Cubics, MatchHandWorkedMidpoints) {
    // The weights at the middle are 1, 3, 3 and 1 eighths: (3 * 8 + 3 * 16) / 8 = 9.
    EXPECT_EQ(CubicBezierInterpolate1D(0, 8, 16, 0, 0.5f), 9);
    EXPECT_EQ(CubicCatmullRomInterpolate1D(0, 16, 16, 0, 0.5f), 18);
    EXPECT_EQ(CubicInterpolate2D({0, 0}, {16, 1}, {16, 2}, {0, 3}, 0.5f), Vector2(20, 1.5f));
}

TEST(Segments, CrossOnlyWithinTheirEnds) {
    const Line base{{0, 0}, {2, 0}};
    Vector2 at;
    // Touching at an end counts as crossing, while overlapping on the same line below does not.
    EXPECT_TRUE(LineSegmentIntersect(base, {{2, 0}, {2, 1}}, at));
    EXPECT_EQ(at, Vector2(2, 0));
    EXPECT_FALSE(LineSegmentIntersect(base, {{1, 0}, {3, 0}}, at));
    EXPECT_FALSE(LineSegmentIntersect(base, {{1, 1}, {1, 2}}, at));
    EXPECT_FALSE(LineSegmentIntersect(base, {{3, -1}, {3, 1}}, at));
    EXPECT_EQ(PointLineDistance(base, Vector2(5, 4)), 4);
    // The nearest point is the end at (2, 0), which is 3 across and 4 down. The unclamped distance
    // above goes to the endless line.
    EXPECT_EQ(PointLineDistanceClamped(base, Vector2(5, 4)), 5);
}

TEST(Segments, ShortestDistanceAgreesWithTheEndPoints) {
    SeededRandom random(3);
    const auto point = [&] {
        return Vector2{static_cast<float>(random.NextDouble() * 20), static_cast<float>(random.NextDouble() * 20)};
    };
    for (int i = 0; i < 300; ++i) {
        const Line a{point(), point()};
        // Every tenth pair is parallel, a shifted copy that random points would hardly ever
        // produce.
        const Line b = i % 10 == 0 ? Line{a.start + Vector2(1, 2), a.end + Vector2(1, 2)} : Line{point(), point()};
        Vector2 at;
        // Two segments that do not cross are nearest at an end of one of them, so four distances
        // from a point to a segment are enough.
        const float nearestEnd = std::min({PointLineDistanceClamped(a, b.start), PointLineDistanceClamped(a, b.end),
                                           PointLineDistanceClamped(b, a.start), PointLineDistanceClamped(b, a.end)});
        EXPECT_NEAR(ShortestDistanceBetweenLines(a, b), LineSegmentIntersect(a, b, at) ? 0 : nearestEnd, 2e-3) << i;
    }
}

TEST(Triangles, ProjectAlongTheirNormal) {
    const Vector3 a(0, 0, 0), b(3, 0, 0), c(0, 0, 3);
    EXPECT_TRUE(IsNear(CartesianToBarycentric({1.5f, 5, 0.75f}, a, b, c), {0.25f, 0.5f, 0.25f}));
    // The corners in this order have a normal that points down, so a point 5 above counts as -5.
    EXPECT_EQ(PointTriangleDistanceCCW({1, 5, 1}, a, b, c), -5);
    // The point is beyond the slanted side, where x + z = 3. The fourth corner of the quad below
    // brings it inside.
    EXPECT_FALSE(PointOverTriangle({2.7f, 3, 2.7f}, a, b, c));
    EXPECT_TRUE(PointOverQuad({a, b, c, {3, 0, 3}}, {2.7f, 3, 2.7f}));
    EXPECT_TRUE(PointInsideQuadCCW({{0, 1}, {1, 1}, {1, 0}, {0, 0}}, {0.5f, 0.5f}));
    EXPECT_FALSE(PointInsideQuadCCW({{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {1, 0.5f}));
}

// The exact numbers matter, as another sequence would change whatever is generated from a stored
// seed.
TEST(SeededRandom, SequencesNeverChange) {
    SeededRandom zero(0);
    for (const int expected : {1559595546, 1755192844, 1649316166}) EXPECT_EQ(zero.Next(), expected);
    // INT32_MIN has no positive counterpart in an int, and it must give the same sequence as
    // INT32_MAX.
    SeededRandom lowest(INT32_MIN), highest(INT32_MAX);
    for (int i = 0; i < 200; ++i) {
        const double sample = lowest.NextDouble();
        ASSERT_EQ(sample, highest.NextDouble());
        ASSERT_TRUE(sample >= 0 && sample < 1);
    }
}

}  // namespace
}  // namespace Brimvale::Math::Util
