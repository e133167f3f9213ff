#pragma once

#include "foundation/quaternion.h"
#include "foundation/vector3.h"

namespace Brimvale::Math {

/// Three stored axes. `m * v` gives the coordinates of v along them, which for a rotation is the *inverse* rotation;
/// `m.transposed() * v` is the rotation itself.
struct Matrix3x3 {
    Vector3 column0;
    Vector3 column1;
    Vector3 column2;

    constexpr Matrix3x3() = default;
    constexpr Matrix3x3(Vector3 column0, Vector3 column1, Vector3 column2)
        : column0(column0), column1(column1), column2(column2) {}
    /// mIJ is component J of stored axis I.
    constexpr Matrix3x3(float m00, float m01, float m02, float m10, float m11, float m12, float m20, float m21,
                        float m22)
        : column0(m00, m01, m02), column1(m10, m11, m12), column2(m20, m21, m22) {}

    static const Matrix3x3 identity;
    static constexpr Matrix3x3 FromBasis(Vector3 right, Vector3 up, Vector3 forward) { return {right, up, forward}; }
    /// Right, up and forward rotated by q, which need not be of unit length.
    static Matrix3x3 FromRotation(Quaternion q);

    constexpr Vector3& right() { return column0; }
    constexpr Vector3& up() { return column1; }
    constexpr Vector3& forward() { return column2; }
    constexpr Vector3 right() const { return column0; }
    constexpr Vector3 up() const { return column1; }
    constexpr Vector3 forward() const { return column2; }

    constexpr Matrix3x3 transposed() const {
        return {column0.x, column1.x, column2.x, column0.y, column1.y, column2.y, column0.z, column1.z, column2.z};
    }
    constexpr Vector3 operator*(Vector3 v) const {
        return {Vector3::Dot(column0, v), Vector3::Dot(column1, v), Vector3::Dot(column2, v)};
    }
    constexpr Matrix3x3 operator*(const Matrix3x3& b) const {
        const Matrix3x3 flipped = b.transposed();
        return {flipped * column0, flipped * column1, flipped * column2};
    }
    constexpr bool operator==(const Matrix3x3&) const = default;

    /// Stored axis i, or its component j. Indexes out of range read 0 and ignore writes.
    constexpr Vector3 operator[](int i) const {
        return i == 0 ? column0 : i == 1 ? column1 : i == 2 ? column2 : Vector3::zero;
    }
    constexpr float operator()(int i, int j) const { return (*this)[i][j]; }
    void Set(int i, Vector3 axis);
    void Set(int i, int j, float value);
};

inline constexpr Matrix3x3 Matrix3x3::identity{Vector3::right, Vector3::up, Vector3::forward};

/// A basis and a position.
struct Matrix3x4 {
    Matrix3x3 basis;
    Vector3 origin;

    constexpr Matrix3x4() = default;
    constexpr Matrix3x4(const Matrix3x3& basis, Vector3 origin) : basis(basis), origin(origin) {}
    constexpr explicit Matrix3x4(const Matrix3x3& basis) : basis(basis) {}
    /// The origin is (m03, m13, m23).
    constexpr Matrix3x4(float m00, float m01, float m02, float m03, float m10, float m11, float m12, float m13,
                        float m20, float m21, float m22, float m23)
        : basis(m00, m01, m02, m10, m11, m12, m20, m21, m22), origin(m03, m13, m23) {}

    static const Matrix3x4 identity;
    static constexpr Matrix3x4 FromBasis(Vector3 right, Vector3 up, Vector3 forward) {
        return Matrix3x4(Matrix3x3(right, up, forward));
    }
    static constexpr Matrix3x4 Translation(Vector3 pos) { return {Matrix3x3::identity, pos}; }

    constexpr Vector3& right() { return basis.column0; }
    constexpr Vector3& up() { return basis.column1; }
    constexpr Vector3& forward() { return basis.column2; }
    constexpr Vector3 right() const { return basis.column0; }
    constexpr Vector3 up() const { return basis.column1; }
    constexpr Vector3 forward() const { return basis.column2; }

    constexpr Vector3 operator*(Vector3 v) const { return basis * v + origin; }
    /// Applying `a * b` applies b first.
    constexpr Matrix3x4 operator*(const Matrix3x4& b) const { return {basis * b.basis, origin + basis * b.origin}; }
    constexpr bool operator==(const Matrix3x4&) const = default;

    /// Component j of stored axis i, or for j = 3 component i of the origin. Others read 0 and ignore writes.
    constexpr float operator()(int i, int j) const { return j == 3 ? origin[i] : basis(i, j); }
    void Set(int i, int j, float value);
};

inline constexpr Matrix3x4 Matrix3x4::identity{Matrix3x3::identity};

}  // namespace Brimvale::Math
