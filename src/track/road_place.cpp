/*
 * Places a point on a road as a view-frame pose, and generates the road of the track around a
 * scene object.
 */
#include "track/road_place.h"

#include "core/util/host_math.h"
#include "engine/scene/game_object.h"
#include "track/authored/track_component.h"
#include "track/procedural/procedural_track_component.h"
#include "track/procedural/road_generator.h"
#include "track/road_util.h"
#include "track/view_frame.h"

namespace Brimvale {

RoadPose PoseOnRoad(std::span<const RoadPiece> road, float distance, float lane, float height) {
    const float length = RoadUtil::TotalDistance(road);
    // Rounding down also wraps negative distances: -10 on a 100 m circuit becomes 90.
    if (road.back().ConnectToNext) distance -= std::floor(distance / length) * length;
    int index = 0;
    float t = 0.0f;
    RoadUtil::DistanceToRoadPiece(road, distance, index, t);
    // The pose returns a pointer to this piece, so the caller's road must outlive it.
    const RoadPiece& piece = road[index];
    return {Math::ToHost(RaceToView(RoadUtil::RoadLStoWS(piece, lane, t) + piece.Up * height)),
            Engine::LookRotation(Math::ToHost(RaceToView(piece.Road.normalized())), Math::ToHost(RaceToView(piece.Up))),
            &piece};
}

std::vector<RoadPiece> BakeRoadAround(const Engine::GameObject& object) {
    // Starts at the object itself and climbs, so the nearest level with a track wins, and an
    // authored track goes before a procedural one.
    for (const Engine::GameObject* root = &object; root; root = root->Parent()) {
        if (auto* track = root->GetComponentInChildren<TrackComponent>()) return track->TrackComponent::Generate();
        if (const auto* track = root->GetComponentInChildren<ProceduralTrackComponent>()) {
            return RoadGenerator(track->proceduralSeed, kProceduralRoadConfiguration).Generate();
        }
    }
    throw std::runtime_error(object.Path() + " is not part of a track");
}

}  // namespace Brimvale
