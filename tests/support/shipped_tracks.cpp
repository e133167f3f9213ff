/*
 * Loads the prefab that holds the tracks, bakes a road around each of its roots and serves the
 * results by track ID. The first request for IDs or for a road does all of the baking, and later
 * ones share its map.
 */
#include "support/shipped_tracks.h"

#include "app/register_components.h"
#include "engine/engine_components.h"
#include "engine/scene/scene.h"
#include "track/authored/track_component.h"
#include "track/procedural/procedural_track_component.h"
#include "track/road_place.h"

namespace Brimvale {
namespace {

using Roads = std::map<std::string, std::vector<RoadPiece>>;

Roads BakeAll() {
    Engine::RegisterEngineComponents();
    RegisterGameComponents();
    std::optional<Engine::Scene> ownScene;
    // Loading needs a current scene; one made here lasts only until the roads are baked.
    if (!Engine::Scene::Exists()) ownScene.emplace();

    Roads roads;
    for (const Engine::GameObject* root : Engine::Scene::Current().LoadPrefab("Tracks/all").Children()) {
        const auto* authored = root->GetComponentInChildren<TrackComponent>();
        roads[authored ? authored->TrackID : root->GetComponentInChildren<ProceduralTrackComponent>()->TrackID] =
            BakeRoadAround(*root);
    }
    return roads;
}

const Roads& AllRoads() {
    // Lives until the program ends, so references from ShippedRoad stay valid.
    static const Roads roads = BakeAll();
    return roads;
}

}  // namespace

std::vector<std::string> ShippedTrackIDs() {
    std::vector<std::string> ids;
    for (const auto& [id, road] : AllRoads()) ids.push_back(id);
    return ids;
}

const std::vector<RoadPiece>& ShippedRoad(const std::string& trackID) {
    return AllRoads().at(trackID);
}

}  // namespace Brimvale
