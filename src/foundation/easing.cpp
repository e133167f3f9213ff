/*
 * Builds curves as small closures, either from numbers or by wrapping other curves, so a finished
 * curve is a chain of calls that runs anew at each evaluation. The wrappers capture their source
 * curves by value, which keeps the shared functions alive after the caller's references are gone.
 * The 3D curves either run a one-dimensional generator per component or work on whole points.
 */
#include "foundation/easing.h"

#include "foundation/cubic.h"
#include "foundation/seeded_random.h"

namespace Brimvale::Math::Easing {

// Mapping 5 from 0..10 onto 100..200 through SmoothStart2 gives f(0.5) = 0.25 and so 125. inStart
// and inEnd must differ, because their difference is the divisor.
float RangeMap(float inValue, float inStart, float inEnd, float outStart, float outEnd, const Curve& f) {
    return Util::Lerp(outStart, outEnd, f(Normalize(inValue, inStart, inEnd)));
}

double MonteCarloIntegration(const Curve& f, float a, float b, int numSamples, int seed) {
    SeededRandom random(seed);
    const auto width = static_cast<double>(b - a);
    double sum = 0.0;
    for (int i = 0; i < numSamples; ++i) {
        sum += static_cast<double>(f(static_cast<float>(random.NextDouble() * width + static_cast<double>(a))));
    }
    // The mean of the samples times the width. When b is below a the width is negative, and so the
    // sign of the integral flips as it does in calculus.
    return sum / numSamples * width;
}

namespace CurveGen {
namespace {

// The pointer type picks the int overload of the generator, so the float overloads that call this
// do not call themselves. For n = 2.25 the result is 0.75 * t^2 + 0.25 * t^3.
Curve BlendWholePowers(Curve (*generator)(int), float n) {
    const int whole = Util::TruncateToInt(n);
    return CurveMod::Blend(generator(whole), generator(whole + 1), n - static_cast<float>(whole));
}

}  // namespace

Curve SmoothStartN(int n) {
    return CurveMod::Exponentiate(CurveLib::Linear(), n);
}
// Works out as 1 - (1 - t)^n, the start curve turned by half a circle: for n = 2 and t = 0.5 it is
// 0.75 where the start curve has 0.25.
Curve SmoothStopN(int n) {
    return CurveMod::VFlip(CurveMod::Exponentiate(CurveLib::NegativeLinear(), n));
}
// Follows the start curve near 0 and the stop curve near 1. For n = 2 this comes to 3t^2 - 2t^3.
Curve SmoothStepN(int n) {
    return CurveMod::CrossFade(SmoothStartN(n), SmoothStopN(n));
}
Curve SmoothStartN(float n) {
    return BlendWholePowers(SmoothStartN, n);
}
Curve SmoothStopN(float n) {
    return BlendWholePowers(SmoothStopN, n);
}
Curve SmoothStepN(float n) {
    return CurveMod::CrossFade(SmoothStartN(n), SmoothStopN(n));
}
Curve Lerp(float start, float end) {
    return CurveMod::Interpolate(CurveLib::Linear(), start, end);
}

Curve Line(float slope, float yIntercept) {
    return [=](float t) { return slope * t + yIntercept; };
}

// The Bernstein form multiplied out by powers of t. It begins at a and ends at c, while b only
// pulls: 0, 1, 0 gives 0.5 at the middle.
Curve QuadraticBezier(float a, float b, float c) {
    return [=](float t) { return a + (t * t * (a + (c - 2.0f * b)) + (2.0f * b - 2.0f * a) * t); };
}

Curve CubicBezier(float a, float b, float c, float d) {
    return [=](float t) { return Util::CubicBezierInterpolate1D(a, b, c, d, t); };
}

// Passes through a at 0 and b at 1 with the given slopes there. At t = 0.5 the four weights are
// 0.5, 0.5, 0.125 and -0.125.
Curve CubicHermite(float a, float b, float slopeA, float slopeB) {
    return [=](float t) {
        const float t2 = t * t;
        const float t3 = t2 * t;
        return (1.0f - 3.0f * t2 + 2.0f * t3) * a + (3.0f * t2 - 2.0f * t3) * b + (t3 + t - 2.0f * t2) * slopeA +
               (t3 - t2) * slopeB;
    };
}

Curve FauxSigmoid(float startValue, float endValue) {
    // The sine takes degrees but is divided by 2 pi, so that the slope of the blend is 1 -
    // cos(360t), which is 0 at both ends.
    return [=](float t) { return Util::Lerp(startValue, endValue, t + Util::Sin(360.0f * t) / (-2.0f * Util::kPi)); };
}

}  // namespace CurveGen

namespace CurveMod {

Curve Blend(const Curve& f0, const Curve& f1, float t) {
    return [f0, f1, weight = t](float x) { return (1.0f - weight) * f0(x) + weight * f1(x); };
}

Curve CrossFade(const Curve& f0, const Curve& f1) {
    return [=](float t) { return (1.0f - t) * f0(t) + t * f1(t); };
}

Curve HFlip(const Curve& f) {
    return [=](float t) { return f(1.0f - t); };
}

Curve VFlip(const Curve& f) {
    return [=](float t) { return 1.0f - f(t); };
}

// A scale of 2 stretches the curve to twice its length. The scale must not be 0.
Curve HScale(const Curve& f, float scale) {
    return [=](float t) { return f(t / scale); };
}

Curve VScale(const Curve& f, float scale) {
    return [=](float t) { return scale * f(t); };
}

Curve Interpolate(const Curve& f, float start, float end) {
    return [=](float t) { return Util::Lerp(start, end, f(t)); };
}

// Scale and offset are applied after f: with a range of -1 to 1 the scale is 0.5 and a value of 0
// becomes 0.5. The two range ends must differ.
Curve Normalize(const Curve& f, float domainStart, float domainEnd, float rangeMin, float rangeMax) {
    const float scale = 1.0f / (rangeMax - rangeMin);
    return [=](float t) { return scale * f(Util::Lerp(domainStart, domainEnd, t)) - rangeMin * scale; };
}

Curve Exponentiate(const Curve& f, int exp) {
    return [=](float t) {
        // f is evaluated once however large the exponent is, and a negative base is fine because
        // the power is a plain product.
        const float base = f(t);
        float power = 1.0f;
        for (int i = 0; i < exp; ++i) power *= base;
        return power;
    };
}

}  // namespace CurveMod

namespace Curve3DGen {
namespace {

/// Applies a one-dimensional generator to each component of the given points.
template <typename Generator, typename... Points>
Curve3D PerComponent(Generator generator, Points... points) {
    // For a quadratic with p0, p1 and p2 the first call receives p0.x, p1.x and p2.x. The
    // generator must not be an overloaded name, or its type could not be deduced.
    return GetCurve3D(generator(points.x...), generator(points.y...), generator(points.z...));
}

/// The point at knot s on the line through a (at knot ta) and b (at knot tb).
Vector3 AtKnot(Vector3 a, float ta, Vector3 b, float tb, float s) {
    // Gives a at s = ta and b at s = tb, and extrapolates beyond them. The two knots must differ.
    return (a * (tb - s) + b * (s - ta)) / (tb - ta);
}

}  // namespace

Curve3D GetCurve3D(const Curve& f, const Curve& g, const Curve& h) {
    return [=](float t) { return Vector3(f(t), g(t), h(t)); };
}

Curve3D Interpolate(const Curve& f, Vector3 start, Vector3 end) {
    return [=](float t) { return Vector3::Lerp(start, end, f(t)); };
}

Curve3D Lerp(Vector3 start, Vector3 end) {
    return Interpolate(CurveLib::Linear(), start, end);
}
Curve3D QuadraticBezier(Vector3 p0, Vector3 p1, Vector3 p2) {
    return PerComponent(CurveGen::QuadraticBezier, p0, p1, p2);
}
Curve3D CubicBezier(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3) {
    return PerComponent(CurveGen::CubicBezier, p0, p1, p2, p3);
}
Curve3D CubicHermite(Vector3 p0, Vector3 p1, Vector3 slope0, Vector3 slope1) {
    return PerComponent(CurveGen::CubicHermite, p0, p1, slope0, slope1);
}

Curve3D CubicUniformCatmullRom(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3) {
    return [=](float t) { return Util::CubicUniformCatmullRomInterpolate3D(p0, p1, p2, p3, t); };
}

Curve3D CubicCentripetalCatmullRom(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3) {
    // The knots depend only on the points, so they are worked out once here and captured rather
    // than recomputed per evaluation.
    constexpr float t0 = 0.0f;
    const float t1 = CentripetalCatmullRom_tIPlus1(p0, p1, t0);
    const float t2 = CentripetalCatmullRom_tIPlus1(p1, p2, t1);
    const float t3 = CentripetalCatmullRom_tIPlus1(p2, p3, t2);
    return [=](float t) {
        // t runs over the middle knot span only; p0 and p3 merely shape the bend. At t = 0, s
        // equals t1, and each stage below that counts yields p1.
        const float s = Util::Lerp(t1, t2, t);
        const Vector3 a1 = AtKnot(p0, t0, p1, t1, s);
        const Vector3 a2 = AtKnot(p1, t1, p2, t2, s);
        const Vector3 a3 = AtKnot(p2, t2, p3, t3, s);
        return AtKnot(AtKnot(a1, t0, a2, t2, s), t1, AtKnot(a2, t1, a3, t3, s), t2, s);
    };
}

float CentripetalCatmullRom_tIPlus1(Vector3 pI, Vector3 pIPlus1, float tI) {
    // The gap is the square root of the distance, so points 4 apart get knots 2 apart. The lower
    // bound keeps the gap above zero for repeated points, since AtKnot divides by it.
    return tI + Util::Sqrt(Util::Max((pIPlus1 - pI).magnitude(), Util::kEpsilon));
}

}  // namespace Curve3DGen
}  // namespace Brimvale::Math::Easing
