/*
 * Rebuilds a track from its data by replaying the entries through the same authoring calls that
 * add pieces by hand. Each entry is put together from the defaults, an optional preset and its own
 * fields, and then becomes either a palette piece or one with explicit control points. The result
 * is snapped to the road before it and checked before the next entry is read, so the order of the
 * entries is the order of the road.
 */
#include "track/authored/track_layout.h"

#include <fmt/format.h>

#include "core/util/math_data.h"
#include "engine/scene/game_object.h"
#include "track/authored/track_component.h"
#include "track/authored/track_editor_util.h"
#include "track/authored/track_piece_component.h"
#include "track/occlusion/track_occludee_proto.h"
#include "track/palette/track_piece_shapes.h"
#include "track/world_configuration.h"

namespace Brimvale {
namespace {

using Engine::DataNode;
using TrackPieceModifiers::PalettePiece;
using TrackPieceModifiers::Param;

constexpr std::string_view kPresetsAsset = "Tracks/presets";
/// Metres that the road keeps above the level at which a car counts as fallen.
constexpr float kResetPlaneClearance = 5.0f;

// One entry of the list. With Piece set, the palette and the sliders make the shape; without it,
// LocalPositions must hold at least two points.
struct LayoutEntry {
    std::optional<PalettePiece> Piece;
    TrackPieceModifiers::SliderValues Sliders;
    std::vector<Math::Vector3> LocalPositions;
    std::vector<Math::Quaternion> LocalOrientations;  ///< Empty to look along the road.
    std::vector<float> HalfWidths;                    ///< Empty to follow the Width slider.
    RoadFeatures Features;
    int TrackPieceMaterial = -1;
    AreaMask OccludedInAreas;
    std::string Preset;

    void Describe(Engine::Fields& fields) {
        fields("Piece", Piece);
        // Each slider's field is named after the Param with the same index, so Values must keep
        // the order of that enum.
        for (std::size_t i = 0; i < Sliders.Values.size(); ++i)
            fields(Engine::EnumName(static_cast<Param>(i)), Sliders.Values[i]);
        fields("LocalPositions", LocalPositions);
        fields("LocalOrientations", LocalOrientations);
        fields("HalfWidths", HalfWidths);
        TrackPieceComponent::DescribeFeatures(fields, Features);
        fields("TrackPieceMaterial", TrackPieceMaterial);
        fields("OccludedInAreas", OccludedInAreas);
        fields("Preset", Preset);
    }

    void Validate() const {
        for (const float value : Sliders.Values) {
            if (std::abs(value) > TrackPieceModifiers::MaxSliderIntValue) {
                throw std::runtime_error(
                    fmt::format("no slider goes beyond {}", TrackPieceModifiers::MaxSliderIntValue));
            }
        }
    }
};

// Later sources win. With a Width of 8 in the defaults, 10 in the preset and 12 in the node, the
// result is 12, or 10 if the node gives none. Only a Preset in the node itself is looked up, so
// one named inside a preset is not followed.
LayoutEntry ReadEntry(const DataNode& node, LayoutEntry entry) {
    if (const auto preset = node.Find("Preset")) {
        const auto fields = Engine::Assets::ReadData(kPresetsAsset).Find(preset->AsString());
        if (!fields) preset->Fail("there is no such preset");
        Engine::ReadValue(*fields, entry);
    }
    Engine::ReadValue(node, entry);
    return entry;
}

void UseControlPoints(TrackPieceComponent& piece, const LayoutEntry& entry) {
    if (entry.LocalPositions.size() < 2)
        throw std::invalid_argument("an entry needs a Piece, or at least two LocalPositions");
    piece.LocalPositions = entry.LocalPositions;
    piece.LocalOrientations = entry.LocalOrientations;
    piece.HalfWidths = entry.HalfWidths;
    if (piece.HalfWidths.empty()) TrackPieceModifiers::GenerateWidthsForTrackPiece(piece, entry.Sliders[Param::Width]);
    if (piece.LocalOrientations.empty()) {
        // Sized first, because UpdateOrientations writes to an existing element. Point 0 keeps the
        // identity, so snapping gives the piece the heading of the road before it.
        piece.LocalOrientations.assign(piece.LocalPositions.size(), Math::Quaternion::Identity);
        for (int i = 1; i < piece.PointCount(); ++i) TrackEditorUtil::UpdateOrientations(piece, i, 1.0f);
    }
    // Runs inside the modifier, so if it throws, ShapeNewPiece takes the half-made piece away
    // again.
    piece.Validate();
}

/// A joint must be exact to count, which a rotated end point never is. So the piece is restated in the track's own
/// frame, where its end can be the very point at which the next piece starts.
void PinEndToNextPiece(TrackPieceComponent& piece) {
    const Math::Vector3 end = piece.NextPiece()->GetWorldPoint(0);
    // Reads world values while the old transform still applies, so the object may be reset only
    // after the loop. An unrotated object at (100, 0, 0) with a point at (5, 0, 0) stores (105, 0,
    // 0) and then moves to the origin.
    for (int i = 0; i < piece.PointCount(); ++i) {
        piece.LocalPositions[i] = piece.GetWorldPoint(i);
        piece.LocalOrientations[i] = piece.GetPointWorldOrientation(i);
    }
    piece.LocalPositions.back() = end;
    piece.Object().SetPosition(Engine::Vec3(0.0f));
    piece.Object().SetRotation(Engine::kNoRotation);
    piece.ResetTrackOccludeeProtoPositionHash();
}

void CheckRoad(const TrackPieceComponent& piece) {
    const float lowest = WorldConfig.GroundPlaneHeight + kResetPlaneClearance;
    for (const RoadPiece& road : piece.RoadPieces) {
        // Written so that NaN fails too.
        if (!(road.Length() > Math::Util::kEpsilon)) throw std::runtime_error("two control points coincide");
        if (!(road.HalfWidth > 0.0f)) throw std::runtime_error("the road has no width");
        // p2 and p3 are the far edge. Within a track piece each near edge is the far edge of the
        // road piece before it, so it has been tested already.
        if (!(road.Bounds.p2.y >= lowest && road.Bounds.p3.y >= lowest)) {
            throw std::runtime_error(fmt::format("the road sinks below {} m, where cars would be reset", lowest));
        }
    }
}

void AppendPiece(TrackComponent& track, const LayoutEntry& entry) {
    // Gives -1 on an empty track, where AddTrackPiece does not use the index.
    const int last = track.TrackPieceCount() - 1;
    Engine::GameObject& object =
        entry.Piece ? track.AddTrackPiece(last, *entry.Piece, entry.Sliders)
                    : track.AddTrackPiece(last, [&](TrackPieceComponent& piece) { UseControlPoints(piece, entry); });
    TrackPieceComponent& piece = *object.GetComponent<TrackPieceComponent>();
    // The snap during insertion came before the control points were set. This one takes the first
    // point and its orientation into account, and bakes again for CheckRoad.
    if (!entry.Piece) track.SnapToPreviousPiece(piece, false);
    CheckRoad(piece);
    if (entry.Piece == PalettePiece::ConnectionPiece || entry.Piece == PalettePiece::CircuitCompletionCurve)
        PinEndToNextPiece(piece);
    // These values are set after the piece has been added, because InsertTrackPiece gives the
    // material -1 and FinishNewPiece resets the occludee's values.
    static_cast<RoadFeatures&>(piece) = entry.Features;
    piece.TrackPieceMaterial = entry.TrackPieceMaterial;
    object.GetComponent<TrackOccludeeProto>()->OccludedInAreaIdMask.fill(entry.OccludedInAreas);
}

}  // namespace

void ReplayLayout(TrackComponent& track, const DataNode& pieces, const std::optional<DataNode>& defaults) {
    track.ClearTrack();
    const LayoutEntry base = defaults ? ReadEntry(*defaults, {}) : LayoutEntry();
    for (const DataNode& node : pieces.Elements()) {
        // Each entry starts from a fresh copy of the defaults, so nothing carries over from the
        // entry before.
        const LayoutEntry entry = ReadEntry(node, base);
        Engine::AtNode(node, [&] { AppendPiece(track, entry); });
    }
    // These bakes lack the entries' features, and most tracks are not raced in any one run.
    for (TrackPieceComponent* piece : track.GetCurrentPieces()) piece->RoadPieces = std::vector<RoadPiece>();
}

}  // namespace Brimvale
