/*
 * Wraps the standard double-precision functions for use with float degrees, and interpolates over
 * angles and sample arrays. The trigonometric functions share two conversion helpers, so the unit
 * change happens in one place each way.
 */
#include "foundation/scalar.h"

#include <cstdint>

namespace Brimvale::Math::Util {
namespace {

double ToRadians(float degrees) {
    // The product is rounded to float before it is widened; casting first would change results.
    return static_cast<double>(degrees * kDegToRad);
}
float ToDegrees(double radians) {
    return static_cast<float>(radians) * kRadToDeg;
}

}  // namespace

float Pow(float b, float exp) {
    return static_cast<float>(Pow(static_cast<double>(b), static_cast<double>(exp)));
}
double Pow(double b, double exp) {
    return std::pow(b, exp);
}
float Log10(float value) {
    return static_cast<float>(std::log10(static_cast<double>(value)));
}

int Fact(int arg) {
    // Unsigned arithmetic makes the wrap well defined: 13 gives 1932053504. Arguments below 2 give
    // 1, and a product of 0 can no longer change.
    std::uint32_t product = 1;
    for (int factor = arg; factor > 1 && product != 0; --factor) product *= static_cast<std::uint32_t>(factor);
    return static_cast<int>(product);
}

float Sin(float degrees) {
    return static_cast<float>(std::sin(ToRadians(degrees)));
}
float Cos(float degrees) {
    return static_cast<float>(std::cos(ToRadians(degrees)));
}
float Tan(float degrees) {
    return static_cast<float>(std::tan(ToRadians(degrees)));
}
float Cot(float degrees) {
    return static_cast<float>(1.0 / std::tan(ToRadians(degrees)));
}
float Asin(float a) {
    return ToDegrees(std::asin(static_cast<double>(a)));
}
float Acos(float a) {
    return ToDegrees(std::acos(static_cast<double>(a)));
}
float ATan(float a) {
    return ToDegrees(std::atan(static_cast<double>(a)));
}
float ACot(float a) {
    return ATan(1.0f / a);
}
float ATan2(float y, float x) {
    return ToDegrees(std::atan2(static_cast<double>(y), static_cast<double>(x)));
}

float AngularDistance(float start, float end) {
    const float shifted = end - start + 180.0f;
    // floor also wraps negative values correctly. From 350 to 10, shifted is -160, which wraps to
    // 200 and gives 20.
    return shifted - std::floor(shifted / 360.0f) * 360.0f - 180.0f;
}

float AngleLerp(float start, float end, float t) {
    return start + AngularDistance(start, end) * t;
}

float LerpFixedStepArray(std::span<const float> values, float t) {
    const int last = static_cast<int>(values.size()) - 1;
    const float position = static_cast<float>(last) * t;
    // For {0, 10, 20} and t = 0.75 the position is 1.5, so index 1 yields 15.
    const int index = Clamp(TruncateToInt(position), 0, last);
    const float from = values[static_cast<std::size_t>(index)];
    // Keeps the read of the next element inside the array, also when there is just one value.
    if (index == last) return from;
    return from + (position - static_cast<float>(index)) * (values[static_cast<std::size_t>(index) + 1] - from);
}

}  // namespace Brimvale::Math::Util
