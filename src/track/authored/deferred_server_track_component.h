#pragma once

#include "track/authored/track_component.h"

namespace Brimvale {

/// A track whose road is that of the sub-track which the backend named when the battle started. Its own pieces are
/// raced only when that sub-track is unknown.
class DeferredServerTrackComponent : public TrackComponent {
public:
    /// With no sub-track named.
    std::vector<RoadPiece> Generate() override { return GenerateFor("NONE"); }
    std::vector<RoadPiece> GenerateFor(std::string_view subTrack) override;
};

}  // namespace Brimvale
