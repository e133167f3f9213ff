/*
 * Builds the two palette shapes that join existing road: a cubic curve to the next piece, and a
 * turn, a run, a half circle and an S-curve back to the first. Both start from where the previous
 * piece ends, so they demand one with at least two points. Each assembles a Shape in the piece's
 * own frame and hands it over only in its last statement, so an exception before then leaves the
 * piece unchanged.
 */
#include <stdexcept>

#include "foundation/easing.h"
#include "foundation/road_curve.h"
#include "track/authored/scene_rotation.h"
#include "track/authored/track_component.h"
#include "track/authored/track_piece_component.h"
#include "track/palette/shape_builder.h"
#include "track/palette/track_piece_shapes.h"

namespace Brimvale::TrackPieceModifiers {
namespace {

using Math::Quaternion;
using Math::Vector3;
namespace RoadCurve = Math::Easing::RoadCurve;
namespace Util = Math::Util;

constexpr float kCompletionRadius = 100.0f;  ///< Metres.

const TrackPieceComponent& RequirePreviousPiece(const TrackPieceComponent& trackPiece) {
    const TrackPieceComponent* previous = trackPiece.PreviousPiece();
    if (!previous || previous->PointCount() < 2)
        throw std::invalid_argument("A joining piece needs a piece before it.");
    return *previous;
}

/// The slider value that makes a piece end as wide as `next` starts.
float WidthToMeet(const TrackPieceComponent& next) {
    return next.HalfWidths.at(0) - TrackPieceComponent::DefaultHalfWidth;
}

bool IsLongEnough(float length) {
    return GetNumSamples(length) >= 2;
}

// Appends an arc of the completion radius, so 90 degrees is about 157 m. A turn too short for two
// points is skipped rather than refused, since the road may already face the right way.
void AppendTurn(Shape& shape, bool leftHanded, float degrees) {
    const float length = degrees * Util::kDegToRad * kCompletionRadius;
    if (!IsLongEnough(length)) return;
    Shape turn = Shape::Sample(RoadCurve::CircularRoadCurve(leftHanded, length, degrees), length);
    turn.LookAlong(SceneRotation::Euler(0.0f, leftHanded ? -degrees : degrees, 0.0f));
    shape.Append(turn);
}

/// Eases to `offset`, which is measured in the frame of the shape's last point.
void AppendSCurve(Shape& shape, Vector3 offset) {
    Shape curve = Shape::Sample(RoadCurve::SCurve(offset), offset.magnitude());
    curve.LookAlong(Quaternion::Identity);
    shape.Append(curve);
}

}  // namespace

void ToConnectionPiece(TrackPieceComponent& trackPiece) {
    const TrackPieceComponent& from = RequirePreviousPiece(trackPiece);
    const TrackPieceComponent& to = *trackPiece.NextPiece();
    const Quaternion arrival = to.GetPointWorldOrientation(0);
    const Vector3 span = to.GetWorldPoint(0) - from.GetWorldPoint(from.LastPoint());
    // Handles along the two headings make the curve leave and arrive in line with its neighbours.
    const float handle = span.magnitude() / 3.0f;
    const auto bezier = RoadCurve::BezierCurveCubic(Vector3::zero, from.GetWorldForward(from.LastPoint()) * handle,
                                                    span - arrival * Vector3::forward * handle, span);

    // The curve was laid out along the world's axes, while a shape starts out heading along +Z.
    const Quaternion toLocal = from.GetPointWorldOrientation(from.LastPoint()).Inverse();
    const Quaternion localArrival = trackPiece.WorldRotation().Inverse() * arrival;
    Shape shape = Shape::Sample([&](float t) { return toLocal * bezier(t); }, span.magnitude());
    shape.LookAlong(localArrival);
    // Blends the arrival's orientation in gradually: halfway along, a point is turned half of the
    // way to it. The end points are left out.
    for (int i = 1; i < shape.Count() - 1; ++i) {
        shape.Orientations[i] = Quaternion::Slerp(shape.Orientations[i], localArrival, shape.Fraction(i));
    }
    std::move(shape).ApplyTo(trackPiece, WidthToMeet(to));
}

void ToCircuitCompletionCurve(TrackPieceComponent& trackPiece) {
    const TrackPieceComponent& from = RequirePreviousPiece(trackPiece);
    const TrackPieceComponent& first = *trackPiece.ParentTrack()->GetCurrentPieces().front();
    const Vector3 place = first.WorldToLocal(from.GetWorldPoint(from.LastPoint()));
    const bool isLeftOfStart = place.x < 0.0f || Util::IsAlmostZero(place.x);

    // Turn until the road runs against the direction of the start.
    const Quaternion toStartHeading =
        Quaternion::FromToRotation(from.GetWorldForward(from.LastPoint()), first.GetWorldForward(0));
    const float yaw = SceneRotation::EulerAngles(toStartHeading).y;
    const float turn = Util::Abs(180.0f - yaw);
    Shape shape{{Vector3::zero}, {Quaternion::Identity}};
    // With a yaw of 90 the start heads 90 degrees to the right, so a left turn of 90 runs against
    // it; a yaw of 270 needs the same turn to the right. At 0 the side on which the road ends
    // decides.
    AppendTurn(shape, yaw <= 180.0f && (isLeftOfStart || !Util::IsAlmostZero(yaw)), turn);

    // Run back beyond the start, far enough to leave room for the S-curve.
    const float aheadOfStart = place.z > 0.0f ? place.z - kCompletionRadius * Util::Sin(turn) : 0.0f;
    if (const float length = aheadOfStart + Util::Abs(place.x); IsLongEnough(length))
        AppendSCurve(shape, Vector3::forward * length);

    // Turns toward the start's line, which shifts the road 200 m sideways and faces it the way the
    // start runs.
    AppendTurn(shape, place.x <= 0.0f, 180.0f);
    const Vector3 remaining = trackPiece.WorldToLocal(first.GetWorldPoint(0)) - shape.Points.back();
    AppendSCurve(shape, shape.Orientations.back().Inverse() * remaining);
    // The headings above were read from chords, so they are up to a degree out, which would show as a crack.
    shape.Orientations.back() = trackPiece.WorldRotation().Inverse() * first.GetPointWorldOrientation(0);
    std::move(shape).ApplyTo(trackPiece, WidthToMeet(first));
}

}  // namespace Brimvale::TrackPieceModifiers
