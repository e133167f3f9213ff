/*
 * Provides integer vectors of two, three and four components, plus a plain four-integer type and a
 * rectangle. The shared arithmetic lives in one base template that reads components through the
 * derived type's indexer and writes them through its Set, so a new vector type needs both, along
 * with a default constructor. Sums and products are formed in 64 bits and then cut back to int,
 * which gives wrapping results where plain int arithmetic would be undefined.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Brimvale::Math {
namespace Detail {

// Keeps the low 32 bits: 2147483647 + 1 comes out as -2147483648.
constexpr int Wrap(std::int64_t value) {
    return static_cast<int>(value);
}
// Computes a * b - c * d. Cutting each product first does not change the low 32 bits of the
// difference.
constexpr int WrappedCross(int a, int b, int c, int d) {
    return Wrap(std::int64_t{Wrap(std::int64_t{a} * b)} - Wrap(std::int64_t{c} * d));
}

/// The operations that the integer vectors share, written once over their indexer. Arithmetic wraps on overflow and
/// division truncates towards zero.
template <typename Vector, int kSize>
class IntegerVectorOps {
public:
    // One operand is widened before the addition, so the sum itself cannot overflow. The other
    // operators do the same.
    friend constexpr Vector operator+(Vector a, Vector b) {
        return Generate([&](int i) { return std::int64_t{a[i]} + b[i]; });
    }
    friend constexpr Vector operator-(Vector a, Vector b) {
        return Generate([&](int i) { return std::int64_t{a[i]} - b[i]; });
    }
    // Subtracting from zero goes through the wrapping path, so the smallest int negates to itself.
    friend constexpr Vector operator-(Vector v) { return Vector() - v; }
    friend constexpr Vector operator*(Vector v, int s) {
        return Generate([&](int i) { return std::int64_t{v[i]} * s; });
    }
    // s must not be 0. In 64 bits the smallest int divided by -1 is a valid quotient, which then
    // wraps back to the smallest int. As an example of truncation, -7 / 2 gives -3.
    friend constexpr Vector operator/(Vector v, int s) {
        return Generate([&](int i) { return std::int64_t{v[i]} / s; });
    }
    // The base holds no data, so this compares nothing, but the defaulted comparisons of the
    // derived types also compare their base and need it to exist.
    constexpr bool operator==(const IntegerVectorOps&) const = default;

    static constexpr Vector Min(Vector a, Vector b) {
        return Generate([&](int i) { return std::min(a[i], b[i]); });
    }
    static constexpr Vector Max(Vector a, Vector b) {
        return Generate([&](int i) { return std::max(a[i], b[i]); });
    }
    static constexpr int Dot(Vector a, Vector b) {
        int sum = 0;
        // The sum is wrapped at each step, which leaves room in 64 bits for the next product.
        for (int i = 0; i < kSize; ++i) sum = Wrap(sum + std::int64_t{a[i]} * b[i]);
        return sum;
    }

    // Exact only while the sum of squares fits an int. On one axis that means up to 46340; a
    // length of 50000 already wraps to a negative number.
    constexpr int sqrMagnitude() const { return Dot(Self(), Self()); }
    /// Truncated, and 0 when the square has wrapped to a negative number.
    int magnitude() const { return static_cast<int>(std::sqrt(std::max(sqrMagnitude(), 0))); }
    /// Integer division, so only vectors along an axis survive. The magnitude must not be 0.
    Vector normalized() const { return Self() / magnitude(); }
    // Both divisor and quotients are truncated: (3, 4) has magnitude 5 and becomes (0, 0), while
    // (1, 1) has magnitude 1 and stays as it is.
    void Normalize() { static_cast<Vector&>(*this) = normalized(); }

private:
    // Valid only because each vector type passes itself as the template argument of its own base.
    constexpr const Vector& Self() const { return static_cast<const Vector&>(*this); }

    // Builds a vector by calling component for each index from 0 to kSize - 1. The callback may
    // return a 64-bit value, since the wrapping is done here.
    template <typename Component>
    static constexpr Vector Generate(Component component) {
        Vector result;
        for (int i = 0; i < kSize; ++i) result.Set(i, Wrap(component(i)));
        return result;
    }
};

}  // namespace Detail

struct Vector2i : Detail::IntegerVectorOps<Vector2i, 2> {
    int x = 0;
    int y = 0;

    constexpr Vector2i() = default;
    constexpr Vector2i(int x, int y) : x(x), y(y) {}

    static const Vector2i zero;
    static const Vector2i one;

    /// Any index outside the components reads 0 and ignores writes.
    constexpr int operator[](int index) const { return index == 0 ? x : index == 1 ? y : 0; }
    constexpr void Set(int index, int value) {
        if (index == 0) x = value;
        if (index == 1) y = value;
    }
    constexpr bool operator==(const Vector2i&) const = default;

    // The z component of the 3D cross product: positive when b lies counter-clockwise of a, as in
    // (1, 0) and (0, 1), which give 1.
    static constexpr int Cross(Vector2i a, Vector2i b) { return Detail::WrappedCross(a.x, b.y, a.y, b.x); }
    // A quarter turn clockwise with y pointing up: (1, 0) becomes (0, -1). Negating the whole
    // vector rather than v.x uses the wrapping operator.
    static constexpr Vector2i Cross(Vector2i v) { return {v.y, (-v).x}; }
};

// The constants are defined out here because the type is still incomplete inside its own body.
inline constexpr Vector2i Vector2i::zero{0, 0};
inline constexpr Vector2i Vector2i::one{1, 1};

struct Vector3i : Detail::IntegerVectorOps<Vector3i, 3> {
    int x = 0;
    int y = 0;
    int z = 0;

    constexpr Vector3i() = default;
    constexpr Vector3i(int x, int y, int z) : x(x), y(y), z(z) {}
    // Not explicit, so a Vector2i can be passed where a Vector3i is expected; z becomes 0.
    constexpr Vector3i(Vector2i v) : x(v.x), y(v.y) {}

    static const Vector3i zero;
    static const Vector3i one;
    static const Vector3i right;
    static const Vector3i up;
    static const Vector3i forward;

    /// Any index outside the components reads 0 and ignores writes.
    constexpr int operator[](int index) const { return index == 0 ? x : index == 1 ? y : index == 2 ? z : 0; }
    constexpr void Set(int index, int value) {
        if (index == 0) x = value;
        if (index == 1) y = value;
        if (index == 2) z = value;
    }
    constexpr bool operator==(const Vector3i&) const = default;

    // The order of the arguments sets the sign: right crossed with up gives forward, and up
    // crossed with right gives its negative.
    static constexpr Vector3i Cross(Vector3i a, Vector3i b) {
        return {Detail::WrappedCross(a.y, b.z, a.z, b.y), Detail::WrappedCross(a.z, b.x, a.x, b.z),
                Detail::WrappedCross(a.x, b.y, a.y, b.x)};
    }
};

inline constexpr Vector3i Vector3i::zero{0, 0, 0};
inline constexpr Vector3i Vector3i::one{1, 1, 1};
inline constexpr Vector3i Vector3i::right{1, 0, 0};
inline constexpr Vector3i Vector3i::up{0, 1, 0};
inline constexpr Vector3i Vector3i::forward{0, 0, 1};

struct Vector4i : Detail::IntegerVectorOps<Vector4i, 4> {
    int x = 0;
    int y = 0;
    int z = 0;
    int w = 0;

    constexpr Vector4i() = default;
    constexpr Vector4i(int x, int y, int z, int w) : x(x), y(y), z(z), w(w) {}
    constexpr Vector4i(Vector3i v, int w = 0) : x(v.x), y(v.y), z(v.z), w(w) {}
    // Needed for implicit conversion from two components, because the language will not chain the
    // conversions through Vector3i by itself.
    constexpr Vector4i(Vector2i v) : x(v.x), y(v.y) {}

    static const Vector4i zero;
    static const Vector4i one;
    static const Vector4i right;
    static const Vector4i up;
    static const Vector4i forward;

    /// Any index outside the components reads 0 and ignores writes.
    constexpr int operator[](int index) const {
        return index == 0 ? x : index == 1 ? y : index == 2 ? z : index == 3 ? w : 0;
    }
    constexpr void Set(int index, int value) {
        if (index == 0) x = value;
        if (index == 1) y = value;
        if (index == 2) z = value;
        if (index == 3) w = value;
    }
    constexpr bool operator==(const Vector4i&) const = default;

    // With a whole t there is nothing between the ends: 0 gives a, 1 gives b, and other values
    // extrapolate, so 2 lands as far beyond b as b is from a.
    static constexpr Vector4i Lerp(Vector4i a, Vector4i b, int t) { return a + (b - a) * t; }
};

inline constexpr Vector4i Vector4i::zero{0, 0, 0, 0};
inline constexpr Vector4i Vector4i::one{1, 1, 1, 1};
inline constexpr Vector4i Vector4i::right{1, 0, 0, 0};
inline constexpr Vector4i Vector4i::up{0, 1, 0, 0};
inline constexpr Vector4i Vector4i::forward{0, 0, 1, 0};

/// Four integers, without arithmetic.
struct Quaternioni {
    int x = 0;
    int y = 0;
    int z = 0;
    int w = 0;

    // Leaves w at 0 too, so a default value is not the identity rotation (0, 0, 0, 1).
    constexpr Quaternioni() = default;
    constexpr Quaternioni(int x, int y, int z, int w) : x(x), y(y), z(z), w(w) {}

    /// Any index outside the components reads 0 and ignores writes.
    constexpr int operator[](int index) const {
        return index == 0 ? x : index == 1 ? y : index == 2 ? z : index == 3 ? w : 0;
    }
    constexpr void Set(int index, int value) {
        if (index == 0) x = value;
        if (index == 1) y = value;
        if (index == 2) z = value;
        if (index == 3) w = value;
    }
    constexpr bool operator==(const Quaternioni&) const = default;

    /// Always zero: whole numbers cannot hold a general rotation.
    static constexpr Quaternioni AngleAxis(int /*angle*/, Vector3i /*axis*/) { return {}; }
};

// Nothing here orders the corners, so the caller must keep min at or below max. RaycastBlocks
// treats max as exclusive: (0, 0) to (16, 16) covers cells 0 to 15 on each axis.
struct Rect {
    Vector2i min;
    Vector2i max;
};

}  // namespace Brimvale::Math
