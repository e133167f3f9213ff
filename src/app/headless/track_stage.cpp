#include "app/headless/track_stage.h"

#include "engine/assets/fields.h"
#include "engine/scene/scene.h"
#include "track/road_place.h"

namespace Brimvale {

// Bakes the road around a track root, shows its visuals and road pieces, and runs a frame of zero
// length after setting up and again after taking down.
TrackStage::TrackStage(Engine::GameObject& trackRoot) : Road(BakeRoadAround(trackRoot)), visuals(trackRoot) {
    visuals.Enable();
    roadObjects = BuildRoadPieces(Road, *Engine::Assets::Load<RoadLook>("Tracks/road_look"));
    Engine::Scene::Current().RunFrame(0.0f);
}

TrackStage::~TrackStage() {
    visuals.Disable();
    Engine::Destroy(roadObjects.roadPiecesRootGO);
    Engine::Scene::Current().RunFrame(0.0f);
}

}  // namespace Brimvale
