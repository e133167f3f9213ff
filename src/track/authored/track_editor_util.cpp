/*
 * Measures, divides, turns and names lists of track pieces for the authoring code. Segments follow
 * from the gaps between neighbours in the list, so the caller must pass the pieces in road order.
 * The names carry that order as a number, which NumberInName reads back when the order has to be
 * restored.
 */
#include "track/authored/track_editor_util.h"

#include <stdexcept>

#include "engine/scene/game_object.h"
#include "track/authored/track_piece_component.h"

namespace Brimvale::TrackEditorUtil {
namespace {

constexpr std::string_view kNamePrefix = "TrackPiece";

}  // namespace

float GapBetween(const TrackPieceComponent& before, const TrackPieceComponent& after) {
    return (after.GetWorldPoint(0) - before.GetWorldPoint(before.LastPoint())).magnitude();
}

std::vector<TrackSegment> GetSegmentsFromPieceList(PieceList trackPieces) {
    std::vector<TrackSegment> segments(1);
    const TrackPieceComponent* previous = nullptr;
    for (TrackPieceComponent* piece : trackPieces) {
        // A new segment starts at the threshold itself: a gap of 0.25 m splits, one of 0.2 m does
        // not. The vector starts with one segment, so back() is valid for the first piece.
        if (previous && GapBetween(*previous, *piece) >= ContinuityThreshold) segments.emplace_back();
        segments.back().Pieces.emplace_back(piece);
        previous = piece;
    }
    return segments;
}

void RotateTargets(PieceList targets, float angle) {
    if (targets.empty()) return;
    const Engine::GameObject& anchor = targets.back()->Object();
    const Engine::Vec3 pivot = anchor.Position();
    // Pivot and turn are fixed before the loop, because the anchor is itself among the targets and
    // gets turned too.
    const Engine::Quat turn = Engine::AngleAxis(angle, targets.size() == 1 ? anchor.Up() : Engine::kUp);
    for (TrackPieceComponent* target : targets) {
        Engine::GameObject& object = target->Object();
        object.SetPosition(pivot + turn * (object.Position() - pivot));
        object.SetRotation(turn * object.Rotation());
    }
}

void SetTargets(PieceList targets, const std::function<void(TrackPieceComponent&)>& setter) {
    for (TrackPieceComponent* target : targets) {
        setter(*target);
        target->Bake();
    }
}

void UpdateOrientations(TrackPieceComponent& trackPiece, int index, float /*weight*/) {
    // The constrained orientation is in the world frame; the inverse of the piece's rotation
    // brings it into the local frame.
    trackPiece.LocalOrientations.at(index) =
        trackPiece.WorldRotation().Inverse() * trackPiece.GetPointWorldOrientationConstrained(index);
}

void NameInOrder(PieceList trackPieces) {
    for (std::size_t i = 0; i < trackPieces.size(); ++i)
        trackPieces[i]->Object().Name = std::string(kNamePrefix) + std::to_string(i);
}

int NumberInName(const TrackPieceComponent& trackPiece) {
    const std::string& name = trackPiece.Object().Name;
    if (!name.starts_with(kNamePrefix))
        throw std::invalid_argument("\"" + name + "\" is not the name of a track piece.");
    // "TrackPiece12" gives 12. With no digits after the prefix, std::stoi itself throws
    // std::invalid_argument.
    return std::stoi(name.substr(kNamePrefix.size()));
}

}  // namespace Brimvale::TrackEditorUtil
