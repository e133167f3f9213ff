/*
 * Loads the scenery for a track root, as a prefab instance if one is found and otherwise as a
 * scene, and switches occlusion on once it is there. Disable goes by what the last Load recorded,
 * its name and kind, so it must follow the Enable that it undoes.
 */
#include "track/host_track_visuals.h"

#include "engine/base/log.h"
#include "engine/scene/scene.h"
#include "track/occlusion/occlusion_manager.h"
#include "track/track_data_manager.h"

namespace Brimvale {
namespace {

using Engine::GameObject;
using Engine::Scene;

std::string PrefabName(const std::string& visualsName) {
    return "Tracks/" + visualsName;
}

void SetOcclusionEnabled(bool enabled) {
    for (const GameObject* object : Scene::Current().FindWithTag("OcclusionManager")) {
        auto* manager = object->GetComponent<OcclusionManager>();
        if (!manager) continue;
        manager->SetEnabled(enabled);
        if (enabled) manager->Reset();
    }
}

}  // namespace

HostTrackVisuals::HostTrackVisuals(GameObject& trackRoot) : ownTrackObject(&trackRoot), trackObject(&trackRoot) {}

void HostTrackVisuals::Enable() {
    Load();
    if (currentIsInstance) trackObject->SetActive(true);
    SetOcclusionEnabled(true);
}

void HostTrackVisuals::Disable() {
    // Occlusion stops before the scenery is removed.
    SetOcclusionEnabled(false);
    if (!currentIsInstance) return Scene::Current().Unload(currentlyLoadedTrack);
    if (trackObject) trackObject->SetActive(false);
    Engine::Destroy(visualsObject);
    Scene::Current().ReleasePrefab(PrefabName(currentlyLoadedTrack));
}

void HostTrackVisuals::Load() {
    // Must come first, since the name of the scenery is taken from the track object that this may
    // replace.
    if (deferredTrackShortCode) DeferredTrackSet();
    currentlyLoadedTrack = trackObject->Name + "_visuals";
    for (GameObject* child : trackObject->Children()) {
        // Scenery already standing under the root by this name is hidden, so that it is not shown
        // along with the loaded copy.
        if (child->Name == currentlyLoadedTrack) child->SetActive(false);
    }
    const GameObject* prefab = Scene::Current().FindPrefab(PrefabName(currentlyLoadedTrack));
    currentIsInstance = prefab != nullptr;
    if (prefab) {
        visualsObject = &Engine::Instantiate(*prefab, trackObject);
    } else {
        Scene::Current().Load(currentlyLoadedTrack);
    }
}

void HostTrackVisuals::DeferredTrackSet() {
    // The exchange clears the request, so a later Enable keeps the chosen track without looking it
    // up again.
    const std::string id = *std::exchange(deferredTrackShortCode, std::nullopt);
    trackObject = TrackDataManager::GetTrackRoot(id);
    if (trackObject) return;
    Engine::Log::Error("There is no track \"" + id + "\" to take the visuals from.");
    trackObject = ownTrackObject;
}

}  // namespace Brimvale
