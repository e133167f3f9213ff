/*
 * Turns lengths, radii and angles into the control points, orientations and half widths of a track
 * piece. The shaping functions build a Shape, set the orientations that its curve calls for and
 * pass it to ApplyTo, which comes back to GenerateWidthsForTrackPiece for the widths. These start
 * from the previous piece, so that piece should have its final widths first. The exceptions thrown
 * here come before ApplyTo, so a refused value leaves the piece's points as they were.
 */
#include "track/palette/track_piece_shapes.h"

#include <stdexcept>

#include "foundation/easing.h"
#include "foundation/road_curve.h"
#include "track/authored/scene_rotation.h"
#include "track/authored/track_piece_component.h"
#include "track/palette/shape_builder.h"

namespace Brimvale::TrackPieceModifiers {
namespace {

using Math::Quaternion;
using Math::Vector3;
using SceneRotation::Euler;
namespace Easing = Math::Easing;
namespace RoadCurve = Easing::RoadCurve;
namespace Util = Math::Util;

constexpr int kClothoidSmoothness = 10;
constexpr float kDefaultHalfWidth = TrackPieceComponent::DefaultHalfWidth;

/// Right turns have a positive yaw, and bank with a negative roll.
float YawSign(bool leftHanded) {
    return leftHanded ? -1.0f : 1.0f;
}
float ArcLength(float degrees, float radius) {
    // The length of a circular arc: 90 degrees at a radius of 20 give about 31.4.
    return degrees * Util::kDegToRad * radius;
}
Shape Straight(float length) {
    return Shape::Sample(Easing::Curve3DGen::Lerp(Vector3::zero, Vector3::forward * length), length);
}

void RequireAngle(float degrees) {
    if (Util::IsAlmostZero(degrees))
        throw std::invalid_argument("A curved track piece needs an angle other than zero.");
}

/// A level clothoid whose orientations hold its heading.
Shape Clothoid(bool leftHanded, float deltaYRotation, float endRadius, float arcLength) {
    if (deltaYRotation <= 0.0f) throw std::invalid_argument("A smooth turn needs a positive angle.");
    Easing::Curve heading;
    Shape shape{RoadCurve::MonteCarloEulerSpiral(leftHanded, deltaYRotation, endRadius, heading,
                                                 RequireSamples(arcLength), kClothoidSmoothness)};
    // The shape starts with points alone, so one orientation is appended for each. The heading
    // curve has no content until the spiral above has been computed.
    for (int i = 0; i < shape.Count(); ++i) shape.Orientations.push_back(Euler(0.0f, heading(shape.Fraction(i)), 0.0f));
    return shape;
}

/// The same level shape driven from its end to its start, given the yaw on which it ends.
Shape Reversed(const Shape& shape, float endYaw) {
    // Brings the new start onto yaw 0. A spiral that ends on yaw 30 is driven back on 210, and a
    // turn by 150 makes that 360. Its old start then comes out at 330, so the reversed shape ends
    // on yaw -30.
    const Quaternion toNewStart = Euler(0.0f, 180.0f - endYaw, 0.0f);
    const Quaternion halfTurn = Euler(0.0f, 180.0f, 0.0f);
    Shape reversed;
    for (int i = shape.Count() - 1; i >= 0; --i) {
        reversed.Points.push_back(toNewStart * (shape.Points[i] - shape.Points.back()));
        // Multiplied on the right, the half turn acts in the point's own frame and makes it face
        // the new driving direction.
        reversed.Orientations.push_back(toNewStart * shape.Orientations[i] * halfTurn);
    }
    return reversed;
}

}  // namespace

int GetNumSamples(float arcLength) {
    // This counts points, not gaps: ten times the minimum length gives 10 points with 9 gaps
    // between them. Rounding makes 1.5 times the minimum the shortest length with two points.
    return Util::RoundToInt(arcLength / MinRoadPieceArcLength);
}

float EaseInOutQuart(float start, float end, float value) {
    const auto fourthPower = [](float v) { return v * v * v * v; };
    const float v = 2.0f * value;
    const float half = (end - start) / 2.0f;
    // The two halves meet in the middle. From 0 to 1, a value of 0.25 gives 0.03125, 0.5 gives 0.5
    // and 1 gives 1.
    return v < 1.0f ? start + half * fourthPower(v) : start - half * (fourthPower(v - 2.0f) - 2.0f);
}

void GenerateWidthsForTrackPiece(TrackPieceComponent& trackPiece, float targetWidth) {
    const float target = targetWidth + kDefaultHalfWidth;
    const TrackPieceComponent* previous = trackPiece.PreviousPiece();
    // Starting from the last half width of the previous piece keeps the road's edges from jumping
    // at the joint. Without one, start equals target and the width is constant.
    const float start = previous && !previous->HalfWidths.empty() ? previous->HalfWidths.back() : target;
    const int count = trackPiece.PointCount();
    trackPiece.HalfWidths.resize(count);
    for (int i = 0; i < count; ++i) {
        // The lower bound of 1 avoids a division by zero for a single point.
        const float fraction = static_cast<float>(i) / static_cast<float>(Util::Max(count - 1, 1));
        trackPiece.HalfWidths[i] = Util::Lerp(start, target, EaseInOutQuart(0.0f, 1.0f, fraction));
    }
}

void ToVariableLengthStraight(TrackPieceComponent& trackPiece, float length, float width) {
    Straight(length).ApplyTo(trackPiece, width);
}

void ToBankedTurnWithRadius(TrackPieceComponent& trackPiece, bool leftHanded, float deltaYRotationDegrees, float radius,
                            float bankingAngle, float width) {
    // The two functions take width and banking angle in opposite orders. Both are floats, so the
    // compiler would not notice a mix-up.
    ToBankedTurnWithArcLength(trackPiece, leftHanded, deltaYRotationDegrees, ArcLength(deltaYRotationDegrees, radius),
                              width, bankingAngle);
}

void ToBankedTurnWithArcLength(TrackPieceComponent& trackPiece, bool leftHanded, float deltaYRotationDegrees,
                               float arcLength, float width, float bankingAngle) {
    RequireAngle(deltaYRotationDegrees);
    const float sign = YawSign(leftHanded);
    Shape shape = Shape::Sample(RoadCurve::CircularRoadCurve(leftHanded, arcLength, deltaYRotationDegrees), arcLength);
    for (int i = 0; i < shape.Count(); ++i) {
        // The yaw grows evenly, as on a circle, while the full bank holds from the first point to
        // the last. Halfway through a left turn of 90 degrees the yaw is -45, and the roll is the
        // positive banking angle.
        shape.Orientations[i] = Euler(0.0f, sign * shape.Fraction(i) * deltaYRotationDegrees, -sign * bankingAngle);
    }
    std::move(shape).ApplyTo(trackPiece, width);
    trackPiece.IsBankedPiece = !Util::IsAlmostZero(bankingAngle);
}

void ToRamp(TrackPieceComponent& trackPiece, bool upward, float arcLength, float deltaXRotationDegrees, float width) {
    RequireAngle(deltaXRotationDegrees);
    Shape shape = Shape::Sample(RoadCurve::CircularRampCurve(upward, arcLength, deltaXRotationDegrees), arcLength);
    // A climb is a negative pitch, so a ramp up of 20 degrees ends on -20.
    shape.LookAlong(Euler(upward ? -deltaXRotationDegrees : deltaXRotationDegrees, 0.0f, 0.0f));
    std::move(shape).ApplyTo(trackPiece, width);
}

void ToLoop(TrackPieceComponent& trackPiece, bool leftHanded, float lateralOffset, float radius, float width) {
    if (radius <= 0.0f) throw std::invalid_argument("A loop needs a positive radius.");
    // Without a lateral offset this is 4 * radius * pi / 2, the circumference of a circle: about
    // 62.8 for a radius of 10.
    const float length = Util::Sqrt(lateralOffset * lateralOffset + 16.0f * radius * radius) * Util::kPi / 2.0f;
    Shape shape = Shape::Sample(RoadCurve::LoopCurve(radius, YawSign(leftHanded) * lateralOffset), length);
    // Both ends keep the identity orientation, so the road leaves the loop on the heading on which
    // it came.
    for (int i = 1; i < shape.Count() - 1; ++i) {
        const Vector3 forward = shape.StepFrom(i);
        // Up is derived from the direction of travel so that the road can turn over. It points up
        // where the road runs forward and down at the top, where the road runs backward.
        shape.Orientations[i] = SceneRotation::Look(forward, Vector3::Cross(forward.normalized(), Vector3::right));
    }
    std::move(shape).ApplyTo(trackPiece, width);
}

void ToOnRamp(TrackPieceComponent& trackPiece, bool leftHanded, float radius, float deltaYRotationDegrees, float width,
              float verticalOffset, float deltaZRotationDegrees) {
    const float levelLength = ArcLength(deltaYRotationDegrees, radius);
    const float slope = verticalOffset * Util::kPi / (4.0f * levelLength);
    // Without a climb the slope is 0 and the factor is 3 - 2 = 1, which leaves the level arc
    // length. A steeper slope brings the factor closer to 3 and so adds points.
    const float length = levelLength * (3.0f - 2.0f / Util::Sqrt(slope * slope + 1.0f));
    const float roll = -YawSign(leftHanded) * deltaZRotationDegrees;

    Shape shape =
        Shape::Sample(RoadCurve::OnRampCurve(leftHanded, radius, verticalOffset, deltaYRotationDegrees), length);
    shape.LookAlong(Euler(0.0f, YawSign(leftHanded) * deltaYRotationDegrees, 0.0f));
    // Must follow LookAlong, which overwrites the orientations. Multiplied on the right, the roll
    // turns about the road's own direction and grows evenly: a bank of 30 degrees is 15 halfway.
    for (int i = 1; i < shape.Count(); ++i)
        shape.Orientations[i] = shape.Orientations[i] * Euler(0.0f, 0.0f, roll * shape.Fraction(i));
    std::move(shape).ApplyTo(trackPiece, width);
}

void ToNewFlatTurn(TrackPieceComponent& trackPiece, bool leftHanded, float length, float deltaYRotation) {
    const float endRadius = length / 2.0f / (deltaYRotation * Util::kDegToRad);
    Clothoid(leftHanded, deltaYRotation / 2.0f, endRadius, length / 2.0f).ApplyTo(trackPiece, 0.0f);
    trackPiece.ResetWidthToDefault();
}

void ToRoll(TrackPieceComponent& trackPiece, bool leftHanded, float length, float deltaZRotation, float width) {
    const Easing::Curve roll = Easing::CurveGen::FauxSigmoid(0.0f, -YawSign(leftHanded) * deltaZRotation);
    Shape shape = Straight(length);
    for (int i = 1; i < shape.Count(); ++i) shape.Orientations[i] = Euler(0.0f, 0.0f, roll(shape.Fraction(i)));
    std::move(shape).ApplyTo(trackPiece, width);
}

void ToEulerTransition(TrackPieceComponent& trackPiece, bool leftHanded, bool entrance, float deltaYRotation,
                       float turnRadius, float bankingAngle, float width) {
    // Leaving a turn is entering one of the other hand, driven backwards.
    const bool spiralsLeft = leftHanded == entrance;
    // A clothoid turns through half the angle of a circular arc with the same length and end
    // radius, hence the factor of 2. For 30 degrees at a radius of 50 the arc is about 26.2 long
    // and the spiral about 52.4.
    Shape shape = Clothoid(spiralsLeft, deltaYRotation, turnRadius, 2.0f * ArcLength(deltaYRotation, turnRadius));
    // For a left exit of 30 degrees, the spiral turns right to yaw 30, and reversing it gives a
    // left turn from 0 to -30.
    if (!entrance) shape = Reversed(shape, YawSign(spiralsLeft) * deltaYRotation);

    const Easing::Curve bank = entrance ? Easing::CurveGen::FauxSigmoid(0.0f, bankingAngle)
                                        : Easing::CurveGen::FauxSigmoid(bankingAngle, 0.0f);
    for (int i = 0; i < shape.Count(); ++i) {
        const float angle = bank(shape.Fraction(i));
        // Rolling about the centre line lowers the inner edge by the half width times the sine, so
        // the centre is raised by as much for a road of default width. At a bank of 30 degrees an
        // entrance rises by half the default half width, and an exit sinks by the same.
        // Subtracting the first value keeps the start at height 0.
        shape.Points[i].y = kDefaultHalfWidth * (Util::Sin(angle) - Util::Sin(bank(0.0f)));
        shape.Orientations[i] = shape.Orientations[i] * Euler(0.0f, 0.0f, -YawSign(leftHanded) * angle);
    }
    std::move(shape).ApplyTo(trackPiece, width);
    trackPiece.IsBankedPiece = true;
}

}  // namespace Brimvale::TrackPieceModifiers
