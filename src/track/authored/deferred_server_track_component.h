#pragma once

#include "track/authored/track_component.h"

namespace Brimvale {

/// A track whose road is that of the sub-track which the backend named when the battle started. Its own pieces are
/// raced only when that sub-track is unknown.
class DeferredServerTrackComponent : public TrackComponent {
public:
    std::vector<RoadPiece> Generate() override { return DeferredSetup(); }

private:
    std::vector<RoadPiece> DeferredSetup();
};

}  // namespace Brimvale
