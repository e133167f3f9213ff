#include "track/authored/deferred_server_track_component.h"

#include "engine/base/log.h"
#include "track/track_data_manager.h"

namespace Brimvale {

std::vector<RoadPiece> DeferredServerTrackComponent::GenerateFor(std::string_view subTrack) {
    TrackComponent* source = TrackDataManager::GetTrackComponent(subTrack);
    if (!source) {
        Engine::Log::Error("Track \"" + TrackID + "\" has no sub-track \"" + std::string(subTrack) +
                           "\", so its own road is raced.");
        source = this;
    }
    // Always the plain bake, so that a sub-track which is itself deferred cannot recurse.
    return source->TrackComponent::Generate();
}

}  // namespace Brimvale
