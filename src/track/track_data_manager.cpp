/*
 * Keeps the registry of authored tracks in the current scene, so each call sees the tracks of
 * whichever scene is current. The lookups build on one another, from component to object to
 * parent, and pass a null result along.
 */
#include "track/track_data_manager.h"

#include "engine/scene/scene.h"
#include "track/authored/track_component.h"

namespace Brimvale::TrackDataManager {
namespace {

using Registry = std::map<std::string, Engine::Ref<TrackComponent>, std::less<>>;

Registry& Tracks() {
    return Engine::Scene::Current().Shared<Registry>();
}

}  // namespace

void Clear() {
    Tracks().clear();
}

void AddTrackComponent(TrackComponent& track) {
    if (track.TrackID.empty()) throw std::invalid_argument(track.Object().Path() + " has no TrackID.");
    // A taken ID leaves the first track registered, since emplace does not overwrite.
    if (!Tracks().emplace(track.TrackID, &track).second)
        throw std::invalid_argument("Two tracks have the ID \"" + track.TrackID + "\".");
}

TrackComponent* GetTrackComponent(std::string_view id) {
    // The transparent comparator lets the view be looked up without building a string.
    const auto found = Tracks().find(id);
    return found == Tracks().end() ? nullptr : found->second.Get();
}

Engine::GameObject* GetTrackGO(std::string_view id) {
    const TrackComponent* track = GetTrackComponent(id);
    return track ? &track->Object() : nullptr;
}

Engine::GameObject* GetTrackRoot(std::string_view id) {
    const Engine::GameObject* object = GetTrackGO(id);
    return object ? object->Parent() : nullptr;
}

}  // namespace Brimvale::TrackDataManager
