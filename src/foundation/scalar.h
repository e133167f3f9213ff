#pragma once

#include <cmath>
#include <limits>
#include <span>

/// Scalar helpers. Angles are in degrees, and results are the same on every platform: the transcendental functions
/// are evaluated in double precision and rounded once.
namespace Brimvale::Math::Util {

inline constexpr float kPi = 3.1415927f;
inline constexpr float kRadToDeg = 57.2957764f;
inline constexpr float kDegToRad = 0.0174532924f;
inline constexpr float kMetersPerSecToMPH = 2.23694f;
inline constexpr float kMPHToMetersPerSec = 0.44704f;  ///< Not the exact reciprocal of kMetersPerSecToMPH.
inline constexpr float kEpsilon = 0.0001f;
inline constexpr float kRad2 = 1.4142135f;  ///< The square root of two.
inline constexpr float kGsToMetersPerSecSquared = 9.81f;
inline constexpr float kMetersPerSecSquaredToGs = 1.0f / kGsToMetersPerSecSquared;

/// Truncates towards zero. Unlike a cast it is defined for every input: it saturates, and NaN gives 0.
constexpr int TruncateToInt(float f) {
    constexpr float kLimit = 2147483648.0f;
    if (f >= kLimit) return std::numeric_limits<int>::max();
    if (f <= -kLimit) return std::numeric_limits<int>::min();
    return f == f ? static_cast<int>(f) : 0;
}
inline int FloorToInt(float f) {
    return TruncateToInt(std::floor(f));
}
inline int CeilToInt(float f) {
    return TruncateToInt(std::ceil(f));
}
/// Rounds to the nearest integer, and halves to the even one.
inline int RoundToInt(float f) {
    return TruncateToInt(std::nearbyint(f));
}

inline float Abs(float v) {
    return std::fabs(v);
}
inline float Sqrt(float v) {
    return std::sqrt(v);
}
constexpr float Min(float a, float b) {
    return a < b ? a : b;
}
constexpr int Min(int a, int b) {
    return a < b ? a : b;
}
constexpr float Max(float a, float b) {
    return a > b ? a : b;
}
constexpr int Max(int a, int b) {
    return a > b ? a : b;
}

/// Unlike std::clamp the bounds may cross, in which case `min` wins.
constexpr float Clamp(float v, float min, float max) {
    const float capped = max < v ? max : v;
    return capped < min ? min : capped;
}
constexpr int Clamp(int v, int min, int max) {
    return Max(Min(v, max), min);
}
constexpr float Clamp01(float v) {
    return Clamp(v, 0.0f, 1.0f);
}

/// -1, 0 or +1; NaN gives 0.
constexpr int Sign(float v) {
    return (v > 0.0f) - (v < 0.0f);
}
/// The magnitude of x with the sign of y, and 0 when y is 0.
constexpr float CopySign(float x, float y) {
    return static_cast<float>(Sign(x)) * x * static_cast<float>(Sign(y));
}
inline bool IsAlmostZero(float f, float epsilon = kEpsilon) {
    return Abs(f) < epsilon;
}
inline bool IsAlmostEqual(float f1, float f2, float epsilon = kEpsilon) {
    return Abs(f1 - f2) < epsilon;
}
/// t is not clamped.
constexpr float Lerp(float start, float end, float t) {
    return (end - start) * t + start;
}

float Pow(float b, float exp);
double Pow(double b, double exp);
/// The factorial; it wraps on overflow.
int Fact(int arg);
float Log10(float value);

float Sin(float degrees);
float Cos(float degrees);
float Tan(float degrees);
float Cot(float degrees);
float Asin(float a);
float Acos(float a);
float ATan(float a);
float ACot(float a);
/// The angle of (x, y), in [-180, 180].
float ATan2(float y, float x);

/// The signed shortest turn from start to end, in [-180, 180).
float AngularDistance(float start, float end);
/// Blends along the shortest turn; the result is not wrapped into any range.
float AngleLerp(float start, float end, float t);

/// Reads `values` (at least one) as samples evenly spaced over [0, 1]. It holds the last value above 1 and
/// extrapolates the first step below 0.
float LerpFixedStepArray(std::span<const float> values, float t);

}  // namespace Brimvale::Math::Util
