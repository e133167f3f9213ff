#pragma once

#include <vector>

#include "foundation/curve.h"

/// Centre lines of shaped track pieces, in metres and degrees. Each starts at the origin heading along +z, with +x to
/// the right and +y up; `leftHanded` mirrors x.
namespace Brimvale::Math::Easing::RoadCurve {

/// A flat arc. The rotation must not be zero.
Curve3D CircularRoadCurve(bool leftHanded, float arcLength, float deltaYRotationDegrees);
/// A vertical arc. The rotation must not be zero.
Curve3D CircularRampCurve(bool upward, float arcLength, float deltaXRotationDegrees);
/// An arc that climbs by `verticalOffset` and is level at both ends.
Curve3D OnRampCurve(bool leftHanded, float radius, float verticalOffset, float deltaYRotationDegrees);
/// A full vertical circle whose exit lies `lateralOffset` beside its entry.
Curve3D LoopCurve(float radius, float lateralOffset);
/// Eases sideways and up to the given point, ending parallel to where it began.
Curve3D SCurve(Vector3 endPointOffset);
Curve3D BezierCurveCubic(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3);
/// A helix whose radius changes linearly, level at both ends.
Curve3D SpiralCurve(bool leftHanded, float startRadius, float endRadius, float verticalOffset, float numTurns);

/// Evenly spaced points of a clothoid, whose curvature grows from 0 to 1 / `endRadiusOfCurvature`. `theta` receives
/// the heading along it. Each step averages `smoothness` samples, always at the same places, so the points are
/// repeatable but only near the true spiral.
std::vector<Vector3> MonteCarloEulerSpiral(bool leftHanded, float deltaYRotation, float endRadiusOfCurvature,
                                           Curve& theta, int numSteps, int smoothness);

}  // namespace Brimvale::Math::Easing::RoadCurve
