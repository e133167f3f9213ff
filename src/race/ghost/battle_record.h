#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "foundation/vector2.h"
#include "race/ghost/record_frames.h"

namespace Brimvale {

/// A ghost record is malformed, or was read before it was deserialized.
struct SerializationError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Another player's race, to be replayed as a ghost. docs/race.md describes the bytes.
class BattleRecord {
public:
    struct BattleRecordHeader {
        static constexpr std::size_t kBytes = 28;

        std::int32_t Version = 0;
        std::int32_t GameTicksPerSec = 0;
        std::int32_t GameTicksPerSerializedTicks = 0;  ///< Ticks from one sample to the next.
        std::int32_t FramePacketCount = 0;
        float CarVerticalRoadOffset = 0;  ///< The car's mean height above the road, in metres.
        Math::Vector2 StartingPosition;   ///< Metres beside the road's median, and along the road.
    };

    BattleRecord(std::string trackID, std::string playerName, std::string vehicleID, int carLevel, int timeMS,
                 std::vector<std::uint8_t> recording)
        : TrackID(std::move(trackID)),
          TimeMS(timeMS),
          VehicleID(std::move(vehicleID)),
          PlayerName(std::move(playerName)),
          CarLevel(carLevel),
          recording(std::move(recording)) {}

    /// Parses the bytes against the road they were recorded on. They come from strangers: anything that is cut short,
    /// out of all proportion or not a number throws SerializationError and leaves the record as it was.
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
