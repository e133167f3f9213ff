#pragma once

#include "foundation/curve.h"

namespace Brimvale::Math::Easing {

/// Where value lies between start (0) and end (1); not clamped.
constexpr float Normalize(float value, float start, float end) {
    return (value - start) / (end - start);
}
/// Maps the input range onto the output range through f; not clamped.
float RangeMap(float inValue, float inStart, float inEnd, float outStart, float outEnd, const Curve& f);
/// Estimates the integral of f over [a, b] from at least one sample. The same seed gives the same estimate.
double MonteCarloIntegration(const Curve& f, float a, float b, int numSamples, int seed);

/// The named curves. They are functions so that other statics can safely be built from them.
namespace CurveLib {

const Curve& Linear();
const Curve& NegativeLinear();
const Curve& SmoothStart2();
const Curve& SmoothStart3();
const Curve& SmoothStart4();
const Curve& SmoothStop2();
const Curve& SmoothStop3();
const Curve& SmoothStop4();
const Curve& SmoothStep2();
const Curve& SmoothStep3();
const Curve& SmoothStep4();
/// One period, scaled into [0, 1].
const Curve& NormSin();
const Curve& NormCos();
/// SmoothStart2 times SmoothStop2. Despite its name it ends at 1.
const Curve& BellCurve4();

}  // namespace CurveLib

/// Curves made from numbers.
namespace CurveGen {

/// t to the power n.
Curve SmoothStartN(int n);
Curve SmoothStopN(int n);
Curve SmoothStepN(int n);
/// A fractional n blends the two neighbouring whole powers.
Curve SmoothStartN(float n);
Curve SmoothStopN(float n);
Curve SmoothStepN(float n);
Curve Lerp(float start, float end);
Curve Line(float slope, float yIntercept);
Curve QuadraticBezier(float a, float b, float c);
Curve CubicBezier(float a, float b, float c, float d);
Curve CubicHermite(float a, float b, float slopeA, float slopeB);
/// An S-shaped ease with zero slope at both ends.
Curve FauxSigmoid(float startValue, float endValue);

}  // namespace CurveGen

/// Curves made from other curves.
namespace CurveMod {

/// A mix with the fixed weight t of f1.
Curve Blend(const Curve& f0, const Curve& f1, float t);
/// A mix whose weight is the argument itself.
Curve CrossFade(const Curve& f0, const Curve& f1);
/// f(1 - t).
Curve HFlip(const Curve& f);
/// 1 - f(t).
Curve VFlip(const Curve& f);
/// f(t / scale).
Curve HScale(const Curve& f, float scale);
Curve VScale(const Curve& f, float scale);
/// Stretches the values 0 and 1 of f to start and end.
Curve Interpolate(const Curve& f, float start, float end);
/// Maps the given domain and range of f onto [0, 1].
Curve Normalize(const Curve& f, float domainStart, float domainEnd, float rangeMin, float rangeMax);
/// f to a whole power; 1 when exp is not positive.
Curve Exponentiate(const Curve& f, int exp);

}  // namespace CurveMod

namespace Curve3DGen {

Curve3D GetCurve3D(const Curve& f, const Curve& g, const Curve& h);
Curve3D Interpolate(const Curve& f, Vector3 start, Vector3 end);
Curve3D Lerp(Vector3 start, Vector3 end);
Curve3D QuadraticBezier(Vector3 p0, Vector3 p1, Vector3 p2);
Curve3D CubicBezier(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3);
Curve3D CubicHermite(Vector3 p0, Vector3 p1, Vector3 slope0, Vector3 slope1);
/// Runs from p1 to p2.
Curve3D CubicUniformCatmullRom(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3);
/// Runs from p1 to p2 without loops or cusps. Points may repeat.
Curve3D CubicCentripetalCatmullRom(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3);
/// The knot that follows tI.
float CentripetalCatmullRom_tIPlus1(Vector3 pI, Vector3 pIPlus1, float tI);

}  // namespace Curve3DGen
}  // namespace Brimvale::Math::Easing
