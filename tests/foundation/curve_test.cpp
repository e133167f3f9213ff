/*
 * Pins the easing curves and the road shapes built in the same spirit to values that can be worked
 * out by hand. A curve is a callable from a float, with 0 as its start and 1 as its end; the road
 * shapes return a point in space instead of a number. Most checks sample one telling place, such
 * as the middle or the end, and compare within a tolerance.
 */
#include "foundation/easing.h"
#include "foundation/road_curve.h"
#include "support/math_assertions.h"

namespace Brimvale::Math::Easing {
namespace {

TEST(Easing, CurvesMatchHandWorkedValues) {
    // A fractional power blends its neighbours: SmoothStopN(1.5) at 0.5 lies halfway between 0.5
    // and 0.75. Modifiers work from the inside out: the flip turns 0.25 into 0.75, the line gives
    // 2 * 0.75 + 1 = 2.5, and the scale makes it 7.5.
    const struct {
        Curve Function;
        float T;
        float Expected;
    } cases[] = {
        {CurveLib::SmoothStart3(), 0.5f, 0.125f},
        {CurveLib::SmoothStop4(), 0.5f, 0.9375f},
        {CurveLib::SmoothStep2(), 0.25f, 0.15625f},
        {CurveLib::BellCurve4(), 0.5f, 0.1875f},
        {CurveLib::NormSin(), 0.75f, 0},
        {CurveLib::NormCos(), 0.25f, 0.5f},
        {CurveGen::SmoothStopN(1.5f), 0.5f, 0.625f},
        {CurveGen::SmoothStartN(0), 0.3f, 1},
        {CurveGen::Lerp(445, 310), 0.5f, 377.5f},
        {CurveGen::FauxSigmoid(0, 10), 0.25f, 0.90845f},
        {CurveGen::QuadraticBezier(1, 5, 3), 0.5f, 3.5f},
        {CurveGen::CubicHermite(1, 3, 8, -8), 0.5f, 4},
        {CurveMod::HScale(CurveLib::SmoothStart2(), 2), 1, 0.25f},
        {CurveMod::VScale(CurveMod::HFlip(CurveGen::Line(2, 1)), 3), 0.25f, 7.5f},
    };
    for (const auto& row : cases) EXPECT_NEAR(row.Function(row.T), row.Expected, 1e-4) << "row " << &row - cases;
    // 15 is halfway from 10 to 20, squared that is 0.25, and a quarter of the way from 100 to 200
    // is 125.
    EXPECT_EQ(RangeMap(15, 10, 20, 100, 200, CurveLib::SmoothStart2()), 125);
    // The exact area under t * t from 1 to 4 is (64 - 1) / 3 = 21. The estimate is random, hence
    // the wide tolerance.
    EXPECT_NEAR(MonteCarloIntegration(CurveLib::SmoothStart2(), 1, 4, 20000, 7), 21, 0.3);
}

TEST(Easing, CentripetalSplinePassesThroughRepeatedPoints) {
    // The first point is given twice, so the distance between the first two is zero, which a
    // centripetal spline would otherwise divide by.
    const Vector3 a(1, 2, 3), b(5, 2, 3);
    const Curve3D curve = Curve3DGen::CubicCentripetalCatmullRom(a, a, b, {6, 9, 3});
    EXPECT_TRUE(IsNear(curve(0), a));
    EXPECT_TRUE(IsNear(curve(1), b));
    EXPECT_LT(curve(0.75f).y, 2) << "it swings wide before the bend";
}

TEST(RoadCurve, ShapesReachTheirLandmarks) {
    using namespace RoadCurve;
    // A quarter turn over a length of 100 has the radius 100 / (pi / 2), which is about 63.7.
    const float r = 200 / Util::kPi;
    EXPECT_TRUE(IsNear(CircularRoadCurve(true, 100, 90)(1), {-r, 0, r}));
    EXPECT_TRUE(IsNear(CircularRampCurve(true, 100, 90)(1), {0, r, r}));
    EXPECT_TRUE(IsNear(CircularRampCurve(false, 100, 90)(1), {0, -r, r}));
    EXPECT_TRUE(IsNear(OnRampCurve(false, 20, 6, 180)(0.5f), {20, 3, 20}));
    EXPECT_TRUE(IsNear(LoopCurve(10, 4)(0.5f), {2, 20, 0}));
    EXPECT_TRUE(IsNear(SCurve({10, 2, 100})(0.25f), {0.90845f, 0.18169f, 25}));
    EXPECT_TRUE(IsNear(SpiralCurve(false, 10, 20, 8, 1)(0.5f), {30, 4, 0}));
    EXPECT_TRUE(IsNear(BezierCurveCubic({}, {8, 0, 0}, {0, 8, 0}, {0, 0, 8})(0.5f), {3, 3, 1}));
}

TEST(RoadCurve, ClothoidIsEvenlySpacedAndEndsOnItsHeading) {
    Curve theta;
    const std::vector<Vector3> points = RoadCurve::MonteCarloEulerSpiral(true, 30, 100, theta, 53, 10);
    // 53 points make 52 equal steps. The length of the whole is twice the radius times the angle
    // in radians, about 104.7, so each step is about 2.01.
    ASSERT_EQ(points.size(), 53u);
    const Vector3 lastStep = points[52] - points[51];
    EXPECT_NEAR(lastStep.magnitude(), 2 * 100 * 30 * Util::kDegToRad / 52, 1e-3);
    EXPECT_NEAR(Util::ATan2(lastStep.x, lastStep.z), -30, 1);
    EXPECT_NEAR(theta(1), -30, 1e-3);
    // The heading grows with the square of the distance, so halfway it is a quarter of -30.
    EXPECT_NEAR(theta(0.5f), -7.5, 1e-3);
}

}  // namespace
}  // namespace Brimvale::Math::Easing
