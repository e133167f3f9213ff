#pragma once

#include <cstdint>
#include <vector>

#include "race/ghost/record_writer.h"

namespace Brimvale {

class BattlePlayer;
struct RoadPiece;

/// Records one racer's race as a ghost record.
class BattleRecorder {
public:
    static constexpr int RecorderVersion = RecordWriter::RecorderVersion;

    BattleRecorder(const BattlePlayer& player, const std::vector<RoadPiece>& roadPieces)
        : player(player), roadPieces(roadPieces) {}

    /// Call once per racing tick, after the inputs and before the physics step.
    void Tick();
    std::vector<std::uint8_t> Serialize() const { return writer.Serialize(StartingPosition); }

    Math::Vector2 StartingPosition;  ///< The racer's grid slot.

private:
    const BattlePlayer& player;
    const std::vector<RoadPiece>& roadPieces;
    RecordWriter writer;
};

}  // namespace Brimvale
