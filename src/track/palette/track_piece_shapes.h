#pragma once

namespace Brimvale {

class TrackPieceComponent;

/// The palette's shapes. Each replaces a piece's control points, starting at its origin and heading along +Z. Lengths
/// are metres, angles degrees, and `width` is added to the default half width. A shape too short for two control
/// points, which includes every turn through no angle, throws std::invalid_argument and leaves the piece as it was.
namespace TrackPieceModifiers {

/// About how far apart control points lie. Computer drivers cannot read the bends of a coarser road.
inline constexpr float MinRoadPieceArcLength = 2.0f;

void ToVariableLengthStraight(TrackPieceComponent& trackPiece, float length, float width);
void ToBankedTurnWithRadius(TrackPieceComponent& trackPiece, bool leftHanded, float deltaYRotationDegrees, float radius,
                            float bankingAngle, float width);
void ToBankedTurnWithArcLength(TrackPieceComponent& trackPiece, bool leftHanded, float deltaYRotationDegrees,
                               float arcLength, float width, float bankingAngle);
void ToRamp(TrackPieceComponent& trackPiece, bool upward, float arcLength, float deltaXRotationDegrees, float width);
void ToLoop(TrackPieceComponent& trackPiece, bool leftHanded, float lateralOffset, float radius, float width);
/// A turn that climbs by `verticalOffset` and rolls into the bend by `deltaZRotationDegrees`.
void ToOnRamp(TrackPieceComponent& trackPiece, bool leftHanded, float radius, float deltaYRotationDegrees, float width,
              float verticalOffset, float deltaZRotationDegrees);
/// The first half of a level turn made of two clothoids.
void ToNewFlatTurn(TrackPieceComponent& trackPiece, bool leftHanded, float length, float deltaYRotation);
void ToRoll(TrackPieceComponent& trackPiece, bool leftHanded, float length, float deltaZRotation, float width);
/// A clothoid into or out of a banked turn. The centre line rises so that the inner edge stays level.
void ToEulerTransition(TrackPieceComponent& trackPiece, bool leftHanded, bool entrance, float deltaYRotation,
                       float turnRadius, float bankingAngle, float width);

/// A Bézier curve to the start of the next piece, or of the first piece when this one is the last.
void ToConnectionPiece(TrackPieceComponent& trackPiece);
/// Turns to run back past the first piece, comes round through a half circle and lines up with it.
void ToCircuitCompletionCurve(TrackPieceComponent& trackPiece);

/// How many control points a piece of this length gets.
int GetNumSamples(float arcLength);
/// Eases the half widths from where the previous piece ends to the target.
void GenerateWidthsForTrackPiece(TrackPieceComponent& trackPiece, float targetWidth);
float EaseInOutQuart(float start, float end, float value);

}  // namespace TrackPieceModifiers
}  // namespace Brimvale
