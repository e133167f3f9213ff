#pragma once

#include <functional>
#include <span>

#include "track/authored/track_segment.h"

/// Operations on whole lists of track pieces.
namespace Brimvale::TrackEditorUtil {

/// Pieces whose ends are closer than this, in metres, belong to one segment.
inline constexpr float ContinuityThreshold = 0.25f;

using PieceList = std::span<TrackPieceComponent* const>;
using DoForEachPointCallback = std::function<void(TrackPieceComponent& trackPiece, int index, float weight)>;

/// Always at least one, which is empty when there are no pieces.
std::vector<TrackSegment> GetSegmentsFromPieceList(PieceList trackPieces);
/// The distance from the end of one piece to the start of another.
float GapBetween(const TrackPieceComponent& before, const TrackPieceComponent& after);

/// Turns several pieces about the vertical through the last of them, or a single one about its own up axis.
void RotateTargets(PieceList targets, float angle);
/// Changes each piece and bakes it again.
void SetTargets(PieceList targets, const std::function<void(TrackPieceComponent&)>& setter);
/// Makes a control point look along the road, keeping its roll. It fits DoForEachPointCallback.
void UpdateOrientations(TrackPieceComponent& trackPiece, int index, float weight);

/// Names the pieces "TrackPiece0", "TrackPiece1" and so on.
void NameInOrder(PieceList trackPieces);
/// The number in such a name. Throws std::invalid_argument for any other name.
int NumberInName(const TrackPieceComponent& trackPiece);

}  // namespace Brimvale::TrackEditorUtil
