/*
 * Turns track-shape parameters into functions of t, where 0 is the start of the piece and 1 its
 * end. The ramp reuses the flat road arc, which is itself an on-ramp without climb. The lambdas
 * written here capture by value, so they stay usable after the parameters are gone. The clothoid
 * is instead summed numerically into a list of points, with its heading handed back as a separate
 * curve.
 */
#include "foundation/road_curve.h"

#include "foundation/easing.h"

namespace Brimvale::Math::Easing::RoadCurve {
namespace {

using Util::Cos;
using Util::Sin;

float SideSign(bool leftHanded) {
    return leftHanded ? -1.0f : 1.0f;
}
float RadiusOfArc(float arcLength, float degrees) {
    // An arc of 157.08 over 90 degrees has radius 100. A negative angle gives a negative radius,
    // so the arc still runs forward along z but bends to the other side.
    return arcLength / (degrees * Util::kDegToRad);
}
/// Runs from 0 to `offset`, with zero slope at both ends.
float HalfCosine(float offset, float t) {
    return offset * 0.5f * (1.0f - Cos(180.0f * t));
}

}  // namespace

Curve3D CircularRoadCurve(bool leftHanded, float arcLength, float deltaYRotationDegrees) {
    return OnRampCurve(leftHanded, RadiusOfArc(arcLength, deltaYRotationDegrees), 0.0f, deltaYRotationDegrees);
}

Curve3D CircularRampCurve(bool upward, float arcLength, float deltaXRotationDegrees) {
    // The flat arc is stood on edge, its sideways x becoming height. A right-handed arc has
    // positive x, hence the negated `upward`.
    return [flat = CircularRoadCurve(!upward, arcLength, deltaXRotationDegrees)](float t) {
        const Vector3 point = flat(t);
        return Vector3(0.0f, point.x, point.z);
    };
}

Curve3D OnRampCurve(bool leftHanded, float radius, float verticalOffset, float deltaYRotationDegrees) {
    return [=](float t) {
        const float angle = deltaYRotationDegrees * t;
        // The circle's centre lies one radius to the side, so at 90 degrees both x and z have the
        // size of the radius.
        return Vector3(SideSign(leftHanded) * radius * (1.0f - Cos(angle)), HalfCosine(verticalOffset, t),
                       radius * Sin(angle));
    };
}

Curve3D LoopCurve(float radius, float lateralOffset) {
    return [=](float t) {
        const float angle = 360.0f * t;
        // Height and z are back at 0 after 360 degrees, so only the lateral offset keeps exit and
        // entry apart.
        return Vector3(HalfCosine(lateralOffset, t), radius * (1.0f - Cos(angle)), radius * Sin(angle));
    };
}

Curve3D SCurve(Vector3 endPointOffset) {
    return Curve3DGen::GetCurve3D(CurveGen::FauxSigmoid(0.0f, endPointOffset.x),
                                  CurveGen::FauxSigmoid(0.0f, endPointOffset.y),
                                  CurveGen::Lerp(0.0f, endPointOffset.z));
}

Curve3D BezierCurveCubic(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3) {
    // Unlike the polynomial form, this one lands exactly on p3.
    return [=](float t) {
        const float u = 1.0f - t;
        return p0 * (u * (u * u)) + p1 * 3.0f * (u * u) * t + p2 * 3.0f * u * (t * t) + p3 * (t * t * t);
    };
}

Curve3D SpiralCurve(bool leftHanded, float startRadius, float endRadius, float verticalOffset, float numTurns) {
    return [=](float t) {
        const float angle = numTurns * 360.0f * t;
        const float radius = Util::Lerp(startRadius, endRadius, t);
        // x uses the radius at this t, so x and z return to 0 after each whole turn and only the
        // height differs.
        return Vector3((1.0f - Cos(angle)) * (SideSign(leftHanded) * radius), HalfCosine(verticalOffset, t),
                       radius * Sin(angle));
    };
}

std::vector<Vector3> MonteCarloEulerSpiral(bool leftHanded, float deltaYRotation, float endRadiusOfCurvature,
                                           Curve& theta, int numSteps, int smoothness) {
    const float side = SideSign(leftHanded);
    // Curvature grows linearly, so the total turn is length / (2 * radius). For 90 degrees and
    // radius 50 the length is 157.08.
    const float length = deltaYRotation * Util::kDegToRad * (2.0f * endRadiusOfCurvature);
    // Scaled down by this, every clothoid is the one given by the Fresnel integrals.
    const float scale = Util::Sqrt(2.0f * endRadiusOfCurvature * length);
    const float inverseScale = 1.0f / scale;
    // s * s is the heading in radians, so this needs std::sin and not the degree-based Sin.
    const Curve sideways = [](float s) { return static_cast<float>(std::sin(static_cast<double>(s * s))); };
    const Curve ahead = [](float s) { return static_cast<float>(std::cos(static_cast<double>(s * s))); };

    std::vector<Vector3> points{Vector3::zero};
    // Both ends are points: numSteps = 5 gives 4 intervals. With 1 the loop is skipped and only
    // the origin is returned.
    const auto intervals = static_cast<float>(numSteps - 1);
    for (int i = 1; i < numSteps; ++i) {
        const float fraction = static_cast<float>(i) / intervals;
        const float from = inverseScale * ((fraction - 1.0f / intervals) * length);
        const float to = inverseScale * (fraction * length);
        const auto integrate = [&](const Curve& f) {
            return static_cast<float>(MonteCarloIntegration(f, from, to, Util::Max(smoothness, 1), 0));
        };
        // Each point builds on the one before, so sampling errors carry forward. Multiplying by
        // scale restores real lengths, and side mirrors x alone.
        points.push_back(points.back() + Vector3(scale * side * integrate(sideways), 0.0f, scale * integrate(ahead)));
    }
    theta = [=](float t) {
        const float s = inverseScale * (length * t);
        // The heading grows with the square of t: a 90 degree spiral has turned 22.5 at t = 0.5.
        return s * (s * side) * Util::kRadToDeg;
    };
    return points;
}

}  // namespace Brimvale::Math::Easing::RoadCurve
