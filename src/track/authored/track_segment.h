#pragma once

#include <string>
#include <vector>

#include "engine/scene/ref.h"

namespace Brimvale {

class TrackPieceComponent;

/// Consecutive track pieces, each of which starts about where the one before ends.
struct TrackSegment {
    std::vector<Engine::Ref<TrackPieceComponent>> Pieces;

    /// "Track Pieces 0, 1, 2" and a line break.
    std::string ToString() const;
};

}  // namespace Brimvale
