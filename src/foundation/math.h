#pragma once

// The whole linear-algebra library, for source files. Headers include only the parts that they name.

#include "foundation/cubic.h"
#include "foundation/geometry.h"
#include "foundation/matrix.h"
#include "foundation/quaternion.h"
#include "foundation/scalar.h"
#include "foundation/shapes.h"
#include "foundation/vector2.h"
#include "foundation/vector3.h"
#include "foundation/vector4.h"
