/*
 * Bakes a run of control points into road pieces and works out how the run joins its neighbours
 * under the same parent track. The points are taken to the view frame, the neighbours are tested
 * for touching ends, and an EditorRoadGenerator turns the result into RoadPieces. A bake may first
 * bake the previous piece, whose last bounds it continues. RoadPieces is a cache that editing the
 * points does not refresh, so changed pieces must be baked again, in driving order.
 */
#include "track/authored/track_piece_component.h"

#include <algorithm>

#include "core/util/math_data.h"
#include "engine/scene/game_object.h"
#include "track/authored/editor_road_generator.h"
#include "track/authored/scene_rotation.h"
#include "track/authored/track_component.h"
#include "track/occlusion/track_occludee_proto.h"

namespace Brimvale {
namespace {

using Math::Quaternion;
using Math::Vector3;

// The limit is on the squared distance, so the ends may lie no more than about 0.00001 apart:
// pieces must be snapped together, as merely close ones do not connect.
bool Meet(const TrackPieceComponent& before, const TrackPieceComponent& after) {
    constexpr float kMaxSquaredGap = 1e-10f;
    return (before.GetWorldPoint(before.LastPoint()) - after.GetWorldPoint(0)).sqrMagnitude() < kMaxSquaredGap;
}

std::vector<TrackPieceComponent*> PiecesOf(const TrackComponent* track) {
    return track ? track->GetCurrentPieces() : std::vector<TrackPieceComponent*>();
}

}  // namespace

void TrackPieceComponent::Describe(Engine::Fields& fields) {
    fields("LocalPositions", LocalPositions);
    fields("LocalOrientations", LocalOrientations);
    fields("HalfWidths", HalfWidths);
    fields("IsBankedPiece", IsBankedPiece);
    fields("DebugInfo", DebugInfo);
    fields("TrackPieceMaterial", TrackPieceMaterial);
    DescribeFeatures(fields, *this);
}

void TrackPieceComponent::DescribeFeatures(Engine::Fields& fields, RoadFeatures& features) {
    fields("LeftGravelWidth", features.LeftGravelWidth);
    fields("RightGravelWidth", features.RightGravelWidth);
    fields("HasLeftWall", features.HasLeftWall);
    fields("HasRightWall", features.HasRightWall);
    fields("EventID", features.EventID);
    fields("TriggerEventsMidAir", features.TriggerEventsMidAir);
    fields("InvisibleTrack", features.InvisibleTrack);
    fields("NonCollidableTrack", features.NonCollidableTrack);
    fields("NonRespawnableArea", features.NonRespawnableArea);
    fields("InvisibleLeftGravel", features.InvisibleLeftGravel);
    fields("InvisibleRightGravel", features.InvisibleRightGravel);
    fields("LeftWallDirection", features.LeftWallDirection);
    fields("RightWallDirection", features.RightWallDirection);
    fields("AllowTrick", features.AllowTrick);
    fields("TrackSurface", features.TrackSurface);
}

// Baking indexes all three lists by the same number, so lists of unequal length are refused here.
void TrackPieceComponent::Validate() {
    if (LocalOrientations.size() != LocalPositions.size() || HalfWidths.size() != LocalPositions.size()) {
        throw std::runtime_error("every control point needs a position, an orientation and a half width");
    }
}

std::vector<RoadPiece> TrackPieceComponent::Generate() {
    Bake();
    return RoadPieces;
}

void TrackPieceComponent::Bake() {
    const TrackComponent* track = ParentTrack();
    const auto* prototype = Object().GetComponent<TrackOccludeeProto>();
    EditorRoadGenerator generator;
    generator.Points.reserve(LocalPositions.size());
    for (int i = 0; i < PointCount(); ++i)
        generator.Points.push_back({GetWorldPoint(i), GetPointWorldOrientation(i), HalfWidths.at(i)});
    generator.Features = *this;
    // A negative material gives way to the track's default, but stays negative when there is no
    // parent track.
    generator.MaterialIndex = TrackPieceMaterial < 0 && track ? track->TrackDefaultMaterial : TrackPieceMaterial;
    generator.Occludee = prototype ? prototype->GUID : OccludeeGUID::None;
    IsConnectedToLast(generator.PrevPieceBounds);
    generator.IsConnectedToNext = IsConnectedToNext();
    RoadPieces = generator.Generate();
}

TrackComponent* TrackPieceComponent::ParentTrack() const {
    return Object().Parent() ? Object().Parent()->GetComponent<TrackComponent>() : nullptr;
}

// The first piece gets null, although NextPiece wraps round, so the seam of a closed track is seen
// from its last piece but not from its first.
TrackPieceComponent* TrackPieceComponent::PreviousPiece() const {
    const auto pieces = PiecesOf(ParentTrack());
    const auto self = std::ranges::find(pieces, this);
    return self == pieces.begin() || self == pieces.end() ? nullptr : self[-1];
}

TrackPieceComponent* TrackPieceComponent::NextPiece() const {
    const auto pieces = PiecesOf(ParentTrack());
    const auto self = std::ranges::find(pieces, this);
    if (self == pieces.end()) return nullptr;
    // With pieces A, B and C, the piece after C is A. A track of one piece is followed by itself,
    // and so connects when its own ends meet.
    return self + 1 == pieces.end() ? pieces.front() : self[1];
}

bool TrackPieceComponent::IsConnectedToLast(std::optional<Math::Quad3D>& prevPieceBounds) const {
    prevPieceBounds.reset();
    TrackPieceComponent* previous = PreviousPiece();
    if (!previous || !Meet(*previous, *this)) return false;
    // Baking the previous piece asks for the one before it in turn, back to a piece already baked,
    // a gap or the start of the track. An existing bake is used as it stands, even if its points
    // have changed since.
    if (previous->RoadPieces.empty()) previous->Bake();
    if (!previous->RoadPieces.empty()) prevPieceBounds = previous->RoadPieces.back().Bounds;
    return prevPieceBounds.has_value();
}

bool TrackPieceComponent::IsConnectedToNext() const {
    const TrackPieceComponent* next = NextPiece();
    return next && Meet(*this, *next);
}

Vector3 TrackPieceComponent::GetWorldPoint(int i) const {
    return HasPoint(i) ? Math::ToBrimvale(Object().TransformPoint(Math::ToHost(LocalPositions[i]))) : Vector3::zero;
}

Quaternion TrackPieceComponent::GetPointWorldOrientation(int i) const {
    return HasPoint(i) ? WorldRotation() * LocalOrientations.at(i) : Quaternion::Identity;
}

Vector3 TrackPieceComponent::GetWorldForward(int i) const {
    // The last point has no next, so it borrows the segment before it: with four points, index 3
    // gives the direction from 2 to 3, as index 2 does. This needs at least two points.
    const int from = i == LastPoint() ? i - 1 : i;
    return (GetWorldPoint(from + 1) - GetWorldPoint(from)).normalized();
}

Quaternion TrackPieceComponent::GetPointWorldOrientationConstrained(int i) const {
    const Vector3 forward = GetWorldForward(i);
    const Quaternion look = SceneRotation::Look(forward);
    // The point's orientation is taken relative to the look, and just its roll is kept. The roll
    // goes on the left of the product below because forward is a world direction.
    const float roll = SceneRotation::EulerAngles(look.Inverse() * GetPointWorldOrientation(i)).z;
    return Quaternion::AngleAxis(roll, forward) * look;
}

Vector3 TrackPieceComponent::DeltaOrientation() const {
    return SceneRotation::EulerAngles(GetPointWorldOrientation(LastPoint())) -
           SceneRotation::EulerAngles(GetPointWorldOrientation(0));
}

Quaternion TrackPieceComponent::WorldRotation() const {
    return Math::ToBrimvale(Object().Rotation());
}

Vector3 TrackPieceComponent::WorldToLocal(Vector3 point) const {
    return Math::ToBrimvale(Object().InverseTransformPoint(Math::ToHost(point)));
}

void TrackPieceComponent::AddPoint(Vector3 position, Quaternion orientation, float halfWidth) {
    InsertPoint(PointCount(), position, orientation, halfWidth);
}

void TrackPieceComponent::InsertPoint(int index, Vector3 position, Quaternion orientation, float halfWidth) {
    // Checked before the first insertion, so a refused index leaves the three lists equally long.
    // An index equal to PointCount appends, which is how AddPoint works.
    if (index < 0 || index > PointCount()) throw std::out_of_range("There is no such place for a control point.");
    LocalPositions.insert(LocalPositions.begin() + index, position);
    LocalOrientations.insert(LocalOrientations.begin() + index, orientation);
    HalfWidths.insert(HalfWidths.begin() + index, halfWidth);
}

void TrackPieceComponent::GenerateControlPoints(float length, float width) {
    LocalPositions.clear();
    LocalOrientations.clear();
    HalfWidths.clear();
    // A length of 90 puts the four points at 0, 30, 60 and 90 along the forward axis.
    for (const float third : {0.0f, 1.0f, 2.0f, 3.0f})
        AddPoint(Vector3::forward * length * third / 3.0f, Quaternion::Identity, width);
}

void TrackPieceComponent::Reset() {
    constexpr float kStartingLength = 100.0f;
    GenerateControlPoints(kStartingLength, DefaultHalfWidth);
}

void TrackPieceComponent::ResetWidthToDefault() {
    std::ranges::fill(HalfWidths, DefaultHalfWidth);
}

void TrackPieceComponent::ResetTransformPosition() {
    if (LocalPositions.empty()) return;
    Object().SetPosition(Math::ToHost(GetWorldPoint(0)));
    // A copy, because the loop's first step turns the front position into zero. As the object has
    // just moved onto the first point, points at z 5 and 15 become 0 and 10 and stay in place in
    // the world.
    const Vector3 first = LocalPositions.front();
    for (Vector3& position : LocalPositions) position -= first;
}

void TrackPieceComponent::ResetTrackOccludeeProtoValues() {
    if (auto* prototype = Object().GetComponent<TrackOccludeeProto>()) prototype->ResetAllValues();
}

void TrackPieceComponent::ResetTrackOccludeeProtoPositionHash() {
    if (auto* prototype = Object().GetComponent<TrackOccludeeProto>()) prototype->ResetPositionHash();
}

}  // namespace Brimvale
