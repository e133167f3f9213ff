#pragma once

#include "track/host_track_visuals.h"
#include "track/meshes/road_builder.h"

namespace Brimvale {

/// Shows a track as a race would, with its road and scenery but without the race, for as long as it lives. Making and
/// ending one each run a frame of the scene.
class TrackStage {
public:
    explicit TrackStage(Engine::GameObject& trackRoot);
    ~TrackStage();
    TrackStage(const TrackStage&) = delete;
    TrackStage& operator=(const TrackStage&) = delete;

    const std::vector<RoadPiece> Road;

private:
    HostTrackVisuals visuals;
    RoadObjects roadObjects;
};

}  // namespace Brimvale
