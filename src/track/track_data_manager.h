#pragma once

#include <string_view>

namespace Engine {
class GameObject;
}

namespace Brimvale {

class TrackComponent;

/// The scene's authored tracks by ID. The scene owns them; procedural tracks are not listed. Main thread only.
namespace TrackDataManager {

void Clear();
/// Throws std::invalid_argument when the ID is missing or already taken.
void AddTrackComponent(TrackComponent& track);

// Each of these gives none for an unknown ID.
TrackComponent* GetTrackComponent(std::string_view id);
/// The object that carries the component.
Engine::GameObject* GetTrackGO(std::string_view id);
/// That object's parent, which carries the track's events and receives its visuals.
Engine::GameObject* GetTrackRoot(std::string_view id);

}  // namespace TrackDataManager
}  // namespace Brimvale
