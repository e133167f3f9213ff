/*
 * Edits the chain of track pieces. A new piece is created at its place among the siblings, snapped
 * to the end of its predecessor and shaped by the modifier; then the pieces that were attached
 * behind it move up, and it is baked and recorded. Segments, the runs of pieces that touch, decide
 * which pieces move together. Adding, removing, clearing and undoing end in OnPiecesChanged, which
 * renumbers the names and refreshes the cached segments.
 */
#include <algorithm>

#include "engine/scene/scene.h"
#include "track/authored/scene_rotation.h"
#include "track/authored/track_component.h"
#include "track/authored/track_editor_util.h"
#include "track/authored/track_piece_component.h"
#include "track/occlusion/track_occludee_proto.h"

namespace Brimvale {
namespace {

using Math::Vector3;
using TrackPieceModifiers::Modifier;

/// Places the object rather than moving it by a difference, whose rounding would leave the joint open.
void MoveStartOnto(TrackPieceComponent& piece, const TrackPieceComponent& previous) {
    // The offset from the object's origin to its first point, turned as the object is now, so the
    // rotation must be final before this runs. If the previous piece ends at (10, 0, 0) and an
    // unrotated piece has its first point at (0, 0, 2), its origin goes to (10, 0, -2).
    const Vector3 toFirstPoint =
        piece.PointCount() > 0 ? piece.WorldRotation() * piece.LocalPositions.front() : Vector3::zero;
    piece.Object().SetPosition(Math::ToHost(previous.GetWorldPoint(previous.LastPoint()) - toFirstPoint));
    piece.ResetTrackOccludeeProtoPositionHash();
}

bool StartsASegment(std::span<const TrackSegment> segments, const TrackPieceComponent& piece) {
    return std::ranges::any_of(segments, [&](const TrackSegment& segment) {
        // The list for a track without pieces holds one empty segment, on which front() would be
        // undefined.
        return !segment.Pieces.empty() && segment.Pieces.front() == &piece;
    });
}

}  // namespace

Engine::GameObject& TrackComponent::AddTrackPiece(int fromTrackPieceIndex,
                                                  TrackPieceModifiers::PalettePiece selectedPiece,
                                                  const TrackPieceModifiers::SliderValues& rawParams) {
    return AddTrackPiece(fromTrackPieceIndex, TrackPieceModifiers::GetPieceModifier(selectedPiece, rawParams));
}

Engine::GameObject& TrackComponent::AddTrackPiece(int fromTrackPieceIndex, const Modifier& modifier) {
    if (const auto pieces = GetCurrentPieces(); !pieces.empty()) {
        // The index counts only when there are pieces; the first piece ignores it, so
        // ReplayLayout's helper can pass -1 then. With pieces present, at() throws for an index
        // out of range.
        return InsertTrackPiece(GetCurrentSegments(), *pieces.at(fromTrackPieceIndex), modifier);
    }
    TrackPieceComponent& piece = CreatePiece(0);
    ShapeNewPiece(piece, modifier);
    FinishNewPiece(piece);
    TrackDefaultMaterial = -1;
    return piece.Object();
}

Engine::GameObject& TrackComponent::InsertTrackPiece(std::span<const TrackSegment> segmentsBeforeInsertion,
                                                     TrackPieceComponent& fromTrackPiece, const Modifier& modifier) {
    const auto pieces = GetCurrentPieces();
    const auto from = std::ranges::find(pieces, &fromTrackPiece);
    if (from == pieces.end()) throw std::invalid_argument("The piece to continue from is not part of this track.");
    const auto following = from + 1;

    // The index is that of the piece to follow plus one. CreatePiece changes the hierarchy but not
    // the local list, so the iterator `following` stays valid.
    TrackPieceComponent& piece = CreatePiece(following - pieces.begin());
    piece.TrackPieceMaterial = -1;
    // Done before shaping, so that the modifier works on a piece which already stands at the
    // joint.
    SnapToPreviousPiece(piece, false);
    ShapeNewPiece(piece, modifier);
    // The first snap could not allow for the points which the modifier has set since. This one
    // turns the piece so that its own first orientation meets the end before it.
    if (piece.IsBankedPiece) SnapToPreviousPiece(piece, false);
    // A following piece that began its own segment was not attached, so it stays where it is. The
    // segments must date from before the insertion, as the new piece may have opened or closed
    // gaps.
    if (following != pieces.end() && !StartsASegment(segmentsBeforeInsertion, **following)) {
        SnapRestOfSegment(segmentsBeforeInsertion, **following, false);
    }
    FinishNewPiece(piece);
    return piece.Object();
}

TrackPieceComponent& TrackComponent::CreatePiece(std::size_t index) {
    const auto pieces = GetCurrentPieces();
    Engine::GameObject& object = Engine::GameObject::Create("", &Object());
    // The new object is created last among the children, and moving each later piece behind it
    // restores the order. With pieces 0 to 3 and index 2, the result is 0, 1, new, 2, 3.
    for (TrackPieceComponent* following : std::span(pieces).subspan(index)) following->Object().SetAsLastSibling();
    object.AddComponent<TrackOccludeeProto>();
    return object.AddComponent<TrackPieceComponent>();
}

void TrackComponent::ShapeNewPiece(TrackPieceComponent& trackPiece, const Modifier& modifier) {
    try {
        modifier(trackPiece);
    } catch (...) {
        // No other piece has moved at this point, so removing the new one restores the track. The
        // reference dangles afterwards, which leaves nothing to do but rethrow.
        RemoveTrackPiece(trackPiece);
        throw;
    }
}

void TrackComponent::FinishNewPiece(TrackPieceComponent& trackPiece) {
    trackPiece.ResetTrackOccludeeProtoValues();
    trackPiece.Bake();
    LastPositions[trackPiece.InstanceId()] = Math::ToBrimvale(trackPiece.Object().Position());
    OnPiecesChanged();
}

void TrackComponent::RemoveTrackPiece(TrackPieceComponent& trackPiece) {
    // The ID has to be read while the component still exists.
    LastPositions.erase(trackPiece.InstanceId());
    Engine::DestroyImmediate(&trackPiece.Object());
    OnPiecesChanged();
}

void TrackComponent::ClearTrack() {
    LastPositions.clear();
    for (TrackPieceComponent* piece : GetCurrentPieces()) Engine::DestroyImmediate(&piece->Object());
    OnPiecesChanged();
}

void TrackComponent::OnPiecesChanged() {
    TrackEditorUtil::NameInOrder(GetCurrentPieces());
    segments = GetCurrentSegments();
}

// Does nothing for a piece without a predecessor. The order matters: the rotation first, since
// MoveStartOnto depends on it, and the bake last, when the piece has its final place.
void TrackComponent::SnapToPreviousPiece(TrackPieceComponent& trackPiece, bool maintainXRotation) {
    const TrackPieceComponent* previous = trackPiece.PreviousPiece();
    if (!previous) return;
    Vector3 angles = SceneRotation::EulerAngles(previous->GetPointWorldOrientation(previous->LastPoint()));
    // Subtracted axis by axis. If the road before ends at a yaw of 90 degrees and this piece's
    // first point has a local yaw of 30, the object gets 60, and the point again faces 90.
    if (trackPiece.PointCount() > 0) angles -= SceneRotation::EulerAngles(trackPiece.LocalOrientations.front());
    if (maintainXRotation) angles.x = Engine::EulerAngles(Object().Rotation()).x;
    trackPiece.Object().SetRotation(Engine::Euler(Math::ToHost(angles)));
    MoveStartOnto(trackPiece, *previous);
    trackPiece.Bake();
}

bool TrackComponent::SnapPiece(bool usingPrevPiece, TrackPieceComponent& currPiece, TrackPieceComponent& snapPiece,
                               bool maintainXRotation) {
    const TrackPieceComponent& before = usingPrevPiece ? snapPiece : currPiece;
    const TrackPieceComponent& after = usingPrevPiece ? currPiece : snapPiece;
    // Measured before anything moves, because the result depends on the old gap. A gap of 40 m is
    // closed and gives true, while one of 100 m is left alone and gives false.
    const float gap = TrackEditorUtil::GapBetween(before, after);
    if (gap >= SnappingThreshold) return false;
    // Whichever piece is passed as current, the later of the two moves, along with the rest of its
    // segment.
    SnapRestOfSegment(Segments(), after, maintainXRotation);
    segments = GetCurrentSegments();
    return gap >= Math::Util::kEpsilon;
}

void TrackComponent::SnapRestOfSegment(std::span<const TrackSegment> inSegments, const TrackPieceComponent& first,
                                       bool maintainXRotation) {
    for (const TrackSegment& segment : inSegments) {
        const auto start = std::ranges::find(segment.Pieces, &first, &Engine::Ref<TrackPieceComponent>::Get);
        // Goes from front to back, as each piece is placed against a predecessor that has already
        // moved. In a segment without `first` the search gives the end, and nothing happens.
        for (auto piece = start; piece != segment.Pieces.end(); ++piece)
            SnapToPreviousPiece(**piece, maintainXRotation);
    }
}

void TrackComponent::EnsureSegments(std::span<TrackPieceComponent* const> currentTrackPieces,
                                    std::span<const TrackSegment> currentSegments,
                                    const TrackPieceComponent* exclusionPiece) {
    for (TrackPieceComponent* piece : currentTrackPieces) piece->ResetTransformPosition();
    for (const TrackSegment& segment : currentSegments) {
        // The first piece of a segment is its anchor and is not moved onto another. Rotations stay
        // as they are.
        for (std::size_t i = 1; i < segment.Pieces.size(); ++i) {
            // Only the excluded piece itself stays put. In a segment A, B, C with B excluded, C
            // still moves to the end of B.
            if (segment.Pieces[i] != exclusionPiece) MoveStartOnto(*segment.Pieces[i], *segment.Pieces[i - 1]);
        }
    }
}

void TrackComponent::OnTrackPieceMoved(std::span<TrackPieceComponent* const> latestTrackPieces,
                                       std::span<const TrackSegment> latestSegments, TrackPieceComponent& trackPiece) {
    EnsureSegments(latestTrackPieces, latestSegments, &trackPiece);
    trackPiece.ResetTrackOccludeeProtoValues();
}

void TrackComponent::EnsureSiblingOrder(std::vector<TrackPieceComponent*> currentPieces) {
    // Sorts by number, not by text, so 10 comes after 9, and equal numbers keep their order. A
    // name that NumberInName refuses throws here, before any object has moved.
    std::ranges::stable_sort(currentPieces, {},
                             [](const TrackPieceComponent* piece) { return TrackEditorUtil::NumberInName(*piece); });
    for (TrackPieceComponent* piece : currentPieces) piece->Object().SetAsLastSibling();
}

void TrackComponent::UndoCallback() {
    // Has to come first: OnPiecesChanged renames the pieces by their current order and would
    // overwrite the numbers that this sorts by.
    EnsureSiblingOrder(GetCurrentPieces());
    OnPiecesChanged();
}

}  // namespace Brimvale
