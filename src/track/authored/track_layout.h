#pragma once

#include <optional>

#include "engine/assets/data_node.h"

namespace Brimvale {

class TrackComponent;

/// Replaces a track's pieces by replaying a list of entries through the palette, each continuing the one before:
///
///     {"Piece": "FlatLeft", "Radius": 90, "TurnAngle": 60, "HasRightWall": true}
///     {"Piece": "Straight", "ArcLength": 40, "Preset": "gap"}
///     {"LocalPositions": [[0, 0, 0], [0, 0, 2], [0.1, 0, 4]]}
///
/// An entry holds a palette piece with its sliders, or else control points; any fields of RoadFeatures;
/// "TrackPieceMaterial"; and "OccludedInAreas". It starts from `defaults`, and then from the entry of
/// Tracks/presets.json that its "Preset" names. Throws DataError, naming the entry, for a road that cannot be raced.
void ReplayLayout(TrackComponent& track, const Engine::DataNode& pieces,
                  const std::optional<Engine::DataNode>& defaults);

}  // namespace Brimvale
