/*
 * Loads, checks and bakes an authored track. Build replays the data's piece list into child
 * objects, Validate rejects bad counts, open circuits and unbound events, and Generate joins the
 * road of the pieces into one list. The pieces are not stored here: GetCurrentPieces looks them up
 * among the children at each call, so their hierarchy order is the order of the road. The division
 * into segments, in contrast, is cached.
 */
#include "track/authored/track_component.h"

#include <fmt/format.h>

#include "engine/assets/fields.h"
#include "engine/render/sprite.h"
#include "engine/scene/game_object.h"
#include "race/racers.h"
#include "track/authored/track_editor_util.h"
#include "track/authored/track_layout.h"
#include "track/authored/track_piece_component.h"
#include "track/i_track_events.h"
#include "track/road_util.h"
#include "track/view_frame.h"
#include "vehicle/tuning/car_configuration_so.h"

namespace Brimvale {
namespace {

// Up is a direction and the others are points, yet they share one conversion, which therefore must
// not add an offset.
void CarryIntoRaceFrame(RoadPiece& piece) {
    Math::Quad3D& bounds = piece.Bounds;
    for (Math::Vector3* vector :
         {&piece.Road.start, &piece.Road.end, &piece.Up, &bounds.p0, &bounds.p1, &bounds.p2, &bounds.p3}) {
        *vector = ViewToRace(*vector);
    }
}

// A piece with an empty EventID passes. If no ITrackEvents is found at all, the first piece that
// names an event throws.
void CheckEventsAreBound(const TrackComponent& track) {
    const auto* events = track.Object().GetComponentInParent<ITrackEvents>();
    for (const TrackPieceComponent* piece : track.GetCurrentPieces()) {
        if (piece->EventID.empty() || (events && events->HandlesEvent(piece->EventID))) continue;
        throw std::runtime_error(fmt::format("Pieces[{}]: nothing is bound to the event \"{}\"",
                                             TrackEditorUtil::NumberInName(*piece), piece->EventID));
    }
}

}  // namespace

void VisualVehicleSelectionWeightInfo::Describe(Engine::Fields& fields) {
    fields.Required("Car", Car);
    fields.Required("SelectionWeight", SelectionWeight);
}

void TrackComponent::Describe(Engine::Fields& fields) {
    fields.Required("TrackID", TrackID);
    fields("Unlockable", Unlockable);
    fields("Laps", Laps);
    fields("MaxPlayers", MaxPlayers);
    fields("TrackType", TrackType);
    fields("TrackDefaultMaterial", TrackDefaultMaterial);
    fields("TrackImage", TrackImage);
    fields("TryAvoidPlayerDuplicateVehicles", TryAvoidPlayerDuplicateVehicles);
    fields("TryAvoidEnemyDuplicateVehicles", TryAvoidEnemyDuplicateVehicles);
    fields("VehicleSelectionWeightInfos", VehicleSelectionWeightInfos);
    fields("PieceDefaults", layout);
    fields("Pieces", layout);
}

void TrackComponent::Build(const Engine::DataNode& data) {
    if (const auto pieces = data.Find("Pieces")) ReplayLayout(*this, *pieces, data.Find("PieceDefaults"));
}

void TrackComponent::Validate() {
    if (MaxPlayers < 1 || MaxPlayers > kMaxRacers)
        throw std::runtime_error(fmt::format("MaxPlayers must be from 1 to {}", kMaxRacers));
    if (Laps < 1) throw std::runtime_error("Laps must be at least 1");
    const auto pieces = GetCurrentPieces();
    if (pieces.empty()) throw std::runtime_error("a track needs Pieces");
    // With a single lap the road may end anywhere, but with more the last piece has to lead back
    // into the first.
    if (Laps > 1 && !pieces.back()->IsConnectedToNext()) {
        throw std::runtime_error(
            fmt::format("Pieces[{}] ends {:.3g} m from the start, but a track of several laps must be closed; end it "
                        "with a ConnectionPiece",
                        pieces.size() - 1, TrackEditorUtil::GapBetween(*pieces.back(), *pieces.front())));
    }
    CheckEventsAreBound(*this);
}

std::vector<RoadPiece> TrackComponent::Generate() {
    std::vector<RoadPiece> road;
    for (TrackPieceComponent* piece : GetCurrentPieces()) {
        // Baked afresh, because ReplayLayout leaves RoadPieces empty and sets features and
        // materials only after its own bakes.
        piece->Bake();
        road.insert(road.end(), piece->RoadPieces.begin(), piece->RoadPieces.end());
    }
    for (RoadPiece& piece : road) CarryIntoRaceFrame(piece);
    // Runs over the joined list, so that distances carry on from one track piece into the next.
    RoadUtil::RecalculateDistances(road);
    return road;
}

std::vector<TrackPieceComponent*> TrackComponent::GetCurrentPieces() const {
    return Object().GetComponentsInChildren<TrackPieceComponent>();
}

std::vector<TrackSegment> TrackComponent::GetCurrentSegments() const {
    return TrackEditorUtil::GetSegmentsFromPieceList(GetCurrentPieces());
}

const std::vector<TrackSegment>& TrackComponent::Segments() {
    // Computed at first use; later OnPiecesChanged and SnapPiece replace it. A piece moved in
    // another way does not refresh it, so it can differ from GetCurrentSegments.
    if (!segments) segments = GetCurrentSegments();
    return *segments;
}

}  // namespace Brimvale
