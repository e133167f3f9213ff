#pragma once

#include <optional>

#include "engine/scene/ref.h"
#include "race/i_track_visuals.h"

namespace Engine {
class GameObject;
}

namespace Brimvale {

/// Brings in a track's scenery for a race and removes it afterwards. For a root object called Name the scenery is the
/// prefab "Tracks/Name_visuals", or else the scene "Name_visuals".
class HostTrackVisuals final : public ITrackVisuals {
public:
    explicit HostTrackVisuals(Engine::GameObject& trackRoot);

    void Enable() override;
    void Disable() override;
    /// Takes effect at the next Enable, and lasts until another track is set. An unknown ID stands for this track.
    void SetToTrackVisualsByID(const std::string& trackShortCode) override { deferredTrackShortCode = trackShortCode; }
    void Tick() override {}

private:
    void Load();
    void DeferredTrackSet();

    Engine::Ref<Engine::GameObject> ownTrackObject;
    Engine::Ref<Engine::GameObject> trackObject;  ///< The own root, or that of a sub-track.
    Engine::Ref<Engine::GameObject> visualsObject;
    std::string currentlyLoadedTrack;
    bool currentIsInstance = false;
    std::optional<std::string> deferredTrackShortCode;
};

}  // namespace Brimvale
