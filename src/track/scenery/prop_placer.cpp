/*
 * Turns rows of props into placed models and batches them by the settings they share. Add works
 * out the distances of a row, then places each prop beside or over the road; both paths end in
 * Emit, which files the model under its kind. Build makes the renderers afterwards and gives them
 * their draw distance, collider and occlusion mask. Random draws and the list of taken footprints
 * carry over from prop to prop, so the order of rows and of draws affects the layout.
 */
#include "track/scenery/prop_placer.h"

#include <algorithm>

#include "engine/render/collider.h"
#include "engine/render/mesh_renderer.h"
#include "track/occlusion/occludee_object.h"
#include "track/road_place.h"
#include "track/road_util.h"

namespace Brimvale {
namespace {

using Engine::Vec2;
using Engine::Vec3;

// Metres.
constexpr float kBatchSize = 88.0f;
constexpr float kAcrossModelWidth = 36.0f;
constexpr float kOnRoadModelWidth = 24.0f;
constexpr float kBendProbe = 12.0f;
constexpr float kWidestBendRadius = 170.0f;
constexpr float kMinDraught = 1.5f;
/// Whatever is higher up than this may hang over the road, like the arm of a lamp or the crown of a palm.
constexpr float kHeadroom = 9.0f;
/// The corridor is made of discs, which overstate the road a little on the inside of a bend.
constexpr float kClearanceTolerance = 0.4f;

/// How far the part of a model below that height reaches from its axis.
float RadiusBelow(const Engine::Mesh& model, float height) {
    // In model units, so callers divide a height in metres by the scale first. It stays 0 when no
    // vertex is low enough.
    float radius = 0.0f;
    for (const Engine::MeshVertex& vertex : model.Data().Vertices) {
        if (vertex.Position.y <= height) radius = std::max(radius, glm::length(OnMap(vertex.Position)));
    }
    return radius;
}

// Taken from the right-hand vector, which for a level heading h is (cos h, 0, -sin h). The result
// ignores pitch.
float HeadingOf(const RoadPose& pose) {
    const Vec3 right = pose.Rotation * Engine::kRight;
    return glm::degrees(std::atan2(-right.z, right.x));
}

}  // namespace

void PropPlacer::Add(const PropRow& row) {
    for (const float distance : DistancesOf(row)) {
        if (row.Bend && !BendsAt(distance, *row.Bend)) continue;
        if (row.Side == PropSide::Both || row.Side == PropSide::Left) PlaceBesideRoad(row, distance, -1.0f);
        if (row.Side == PropSide::Both || row.Side == PropSide::Right) PlaceBesideRoad(row, distance, 1.0f);
        // Relies on the order of PropSide: Middle and the values after it go over the road.
        if (row.Side >= PropSide::Middle) PlaceOverRoad(row, distance);
    }
}

std::vector<float> PropPlacer::DistancesOf(const PropRow& row) const {
    std::vector<float> distances;
    if (!row.OnEvent.empty()) {
        bool wasInside = false;
        for (const RoadPiece& piece : site.Road) {
            const bool isInside = piece.EventID == row.OnEvent;
            // One prop for each unbroken run of pieces with the event, measured from the start of
            // the run. Every and To play no part here.
            if (isInside && !wasInside) distances.push_back(piece.Distance + row.From);
            wasInside = isInside;
        }
        return distances;
    }
    if (row.Every == 0.0f) return {row.From};
    // Without To the row stops half a spacing before the end. On a road of 100 m with Every 30 and
    // From 0 the limit is 85, which gives 0, 30 and 60.
    const float to = row.To.value_or(RoadUtil::TotalDistance(site.Road) - row.Every / 2.0f);
    for (int i = 0; row.From + static_cast<float>(i) * row.Every <= to; ++i)
        distances.push_back(row.From + static_cast<float>(i) * row.Every);
    return distances;
}

bool PropPlacer::BendsAt(float distance, BendDirection direction) const {
    const auto headingAt = [this](float at) { return HeadingOf(PoseOnRoad(site.Road, at, 0.5f)); };
    const float turn = Math::Util::AngularDistance(headingAt(distance - kBendProbe), headingAt(distance + kBendProbe));
    // Arc length over radius is the angle turned: 24 m at a radius of 170 m is about 8.1 degrees,
    // and gentler bends do not count.
    return glm::radians(direction == BendDirection::Right ? turn : -turn) > 2.0f * kBendProbe / kWidestBendRadius;
}

void PropPlacer::PlaceOverRoad(const PropRow& row, float distance) {
    const RoadPose pose = PoseOnRoad(site.Road, distance, 0.5f, Draw(row.Height));
    // Only a Middle row that may overlap can hang where the track is invisible.
    const bool needsRoad = row.Side != PropSide::Middle || !row.MayOverlap;
    if (needsRoad && pose.Piece->InvisibleTrack) return;

    Vec3 scale(Draw(row.Scale));
    // The model is stretched sideways alone: a section 45 m wide gives 45 / 36 = 1.25.
    if (row.Side == PropSide::Across) scale.x *= RoadCorridor::SectionOf(*pose.Piece, 0.0f).Width() / kAcrossModelWidth;
    if (row.Side == PropSide::OnRoad)
        scale.x *= (pose.Piece->Bounds.p1 - pose.Piece->Bounds.p0).magnitude() / kOnRoadModelWidth;
    // A prop in the middle stays upright, while the others tilt with the road.
    const Engine::Quat rotation =
        row.Side == PropSide::Middle ? Engine::Euler(0.0f, HeadingOf(pose), 0.0f) : pose.Rotation;
    Emit(row, *Pick(row.Models), Engine::Compose(pose.Position, rotation, scale));
}

void PropPlacer::PlaceBesideRoad(const PropRow& row, float distance, float side) {
    if (random.NextDouble() >= static_cast<double>(row.Chance)) return;
    const Engine::Mesh& model = *Pick(row.Models);
    const float scale = Draw(row.Scale);
    const float height = Draw(row.Height);
    const RoadPiece& piece = *PoseOnRoad(site.Road, distance, 0.5f).Piece;
    // Gravel widths are shares of the road's width, so x goes below 0 on the left and above 1 on
    // the right.
    const RoadPose edge =
        PoseOnRoad(site.Road, distance, side < 0.0f ? -piece.LeftGravelWidth : 1.0f + piece.RightGravelWidth);
    const Engine::Quat heading = Engine::Euler(0.0f, HeadingOf(edge), 0.0f);

    // What stands far below the road can still reach up through it, so only the top of a prop may hang over.
    const float drop = site.Land && row.Stand != PropStand::RoadLevel
                           ? edge.Position.y - site.Land->HeightAt(OnMap(edge.Position))
                           : 0.0f;
    // Only the part below the headroom needs to keep clear of the road, so a palm counts by its
    // trunk. At scale 2 on level ground that is the lowest 4.5 model units. A tumbling prop may
    // turn any part down, so its full extents count.
    const float radius = scale * (row.Tumbles ? glm::length(model.LocalBounds().Extents())
                                              : RadiusBelow(model, std::max(kHeadroom + drop - height, 0.0f) / scale));
    const Vec3 outwards = heading * Engine::kRight * side;
    // On a bank the space over the road leans out beyond the lower edge.
    const float lean = std::max(glm::dot(edge.Rotation * Engine::kUp, outwards), 0.0f) * kHeadroom;
    // Adding the radius makes Offset the gap between the road's edge and the near side of the
    // prop, not its centre.
    const Footprint footprint{OnMap(edge.Position + outwards * (Draw(row.Offset) + radius + lean)), radius};
    const std::optional<float> level = StandingHeight(row, footprint, edge.Position.y);
    // Clearance covers the whole corridor, so a prop is also dropped when another stretch of road
    // passes close by.
    if (!level || (piece.InvisibleTrack && !row.MayOverlap) ||
        site.Corridor.Clearance(footprint.Center) < radius - kClearanceTolerance)
        return;
    // Props that may overlap are neither tested nor recorded, so later ones can stand among them.
    if (!row.MayOverlap) {
        if (!IsFree(footprint)) return;
        taken.push_back(footprint);
    }

    const Vec2 anyAngle(0.0f, 360.0f);
    // The braces fix the order of the three draws from left to right. Multiplying the yaw by
    // `side` mirrors it across the road.
    const Vec3 angles =
        row.Tumbles ? Vec3{Draw(anyAngle), Draw(anyAngle), Draw(anyAngle)} : Vec3(0.0f, side * Draw(row.Yaw), 0.0f);
    Emit(row, model,
         Engine::Compose({footprint.Center.x, *level + height, footprint.Center.y}, heading * Engine::Euler(angles),
                         Vec3(scale)));
}

std::optional<float> PropPlacer::StandingHeight(const PropRow& row, const Footprint& footprint, float roadLevel) const {
    if (!site.Land || row.Stand == PropStand::RoadLevel) return roadLevel;
    float lowest = site.Land->HeightAt(footprint.Center);
    float highest = lowest;
    for (const Vec2 direction : {Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1), Vec2(0, -1)}) {
        const float height = site.Land->HeightAt(footprint.Center + direction * footprint.Radius * 0.7f);
        lowest = std::min(lowest, height);
        highest = std::max(highest, height);
    }
    // A floating prop needs every sampled point of the bed more than 1.5 m under the surface: at
    // level -4 the highest must lie below -5.5. Any other prop is refused if one sampled point is
    // under water.
    if (row.Stand == PropStand::Water)
        return site.WaterLevel && highest < *site.WaterLevel - kMinDraught ? site.WaterLevel : std::nullopt;
    // On a slope it sinks in on the high side, rather than float on the low one.
    return site.WaterLevel && lowest < *site.WaterLevel ? std::nullopt : std::optional(lowest);
}

bool PropPlacer::IsFree(const Footprint& footprint) const {
    return std::ranges::none_of(taken, [&](const Footprint& other) {
        constexpr float kPacking = 0.8f;  // Circles round square buildings would keep a street from closing up.
        const Vec2 between = other.Center - footprint.Center;
        // Circles may overlap by a fifth: two of radius 5 need 8 m between centres.
        const float spacing = (other.Radius + footprint.Radius) * kPacking;
        return glm::dot(between, between) < spacing * spacing;
    });
}

void PropPlacer::Emit(const PropRow& row, const Engine::Mesh& model, const Engine::Mat4& transform) {
    // The key holds the settings that Build applies to whole renderers, so props that differ in
    // one cannot share a batcher. try_emplace leaves an existing batcher as it is.
    Engine::MeshBatcher& batcher =
        batchers.try_emplace({row.DrawDistance, row.IsSolid, row.OccludedInAreas.Bits}, kBatchSize).first->second;
    batcher.Add(model.Data(), Engine::Material(), transform, row.Tints.empty() ? Engine::Color() : Pick(row.Tints));
}

void PropPlacer::Build(Engine::GameObject& parent) {
    for (auto& [kind, batcher] : batchers) {
        const auto [drawDistance, isSolid, occludedIn] = kind;
        for (Engine::MeshRenderer* renderer : batcher.Build(parent)) {
            renderer->DrawDistance = drawDistance;
            if (isSolid) renderer->Object().AddComponent<Engine::MeshCollider>().Mesh = renderer->Mesh;
            if (occludedIn != 0) renderer->Object().AddComponent<OccludeeObject>().OccludedInAreaIdMask = {occludedIn};
        }
    }
}

}  // namespace Brimvale
