/*
 * Builds stored axes from a quaternion and writes axes or components by index.
 */
#include "foundation/matrix.h"

namespace Brimvale::Math {

Matrix3x3 Matrix3x3::FromRotation(Quaternion q) {
    const auto [x, y, z, w] = q;
    // Dividing by the squared length cancels the scale of q, so q and 3q give the same matrix; q
    // must not be zero.
    const float s = 2.0f / q.sqrMagnitude();
    return {Vector3(1.0f - s * (y * y + z * z), s * (x * y + w * z), s * (x * z - w * y)),
            Vector3(s * (x * y - w * z), 1.0f - s * (x * x + z * z), s * (y * z + w * x)),
            Vector3(s * (x * z + w * y), s * (y * z - w * x), 1.0f - s * (x * x + y * y))};
}

void Matrix3x3::Set(int i, Vector3 axis) {
    if (i == 0) column0 = axis;
    if (i == 1) column1 = axis;
    if (i == 2) column2 = axis;
}

void Matrix3x3::Set(int i, int j, float value) {
    // operator[] returns a copy, so the changed axis must be stored back.
    Vector3 axis = (*this)[i];
    axis.Set(j, value);
    Set(i, axis);
}

void Matrix3x4::Set(int i, int j, float value) {
    if (j == 3) {
        origin.Set(i, value);
    } else {
        basis.Set(i, j, value);
    }
}

}  // namespace Brimvale::Math
