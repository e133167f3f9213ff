#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "race/ghost/format/packed_record.h"
#include "race/ghost/format/record_frames.h"

namespace Brimvale {

struct RoadPiece;

/// Another player's race, to be replayed as a ghost. docs/race.md describes the bytes.
class BattleRecord {
public:
    using BattleRecordHeader = RecordHeader;

    BattleRecord(std::string trackID, std::string playerName, std::string vehicleID, int carLevel, int timeMS,
                 std::vector<std::uint8_t> recording)
        : TrackID(std::move(trackID)),
          TimeMS(timeMS),
          VehicleID(std::move(vehicleID)),
          PlayerName(std::move(playerName)),
          CarLevel(carLevel),
          recording(std::move(recording)) {}

    /// Parses the bytes against the road they were recorded on. They come from strangers: what ReadRecord refuses
    /// throws SerializationError and leaves the record as it was.
    void Deserialize(const std::vector<RoadPiece>& roadPieces);

    // Both throw until Deserialize has succeeded.
    const BattleRecordHeader& Header() const;
    const std::vector<RecordFrame>& RecordFrames() const;

    const std::vector<std::uint8_t>& Recording() const { return recording; }

    std::string TrackID;
    int TimeMS;
    std::string VehicleID;
    std::string PlayerName;
    int CarLevel;

private:
    BattleRecordHeader header;
    std::vector<RecordFrame> recordFrames;
    std::vector<std::uint8_t> recording;
    bool needsDeserialization = true;
};

}  // namespace Brimvale
