#pragma once

#include <cstdint>
#include <vector>

#include "foundation/vector2.h"
#include "race/ghost/format/record_frames.h"

namespace Brimvale {

/// Condenses a race, told tick by tick, into the bytes of a ghost record: it keeps every fifth tick on the road, only
/// the take-off of a jump, and only the ends of a steady stretch.
class RecordWriter {
public:
    static constexpr int RecorderVersion = 11;
    static constexpr int RecorderGameTicksPerSerializedTicks = 5;

    RecordWriter();

    /// `height` is the car's, in metres above the road.
    void AddRoadTick(InterpolationFrame sample, float height);
    void AddAirTick(Math::Vector3 velocity, std::uint8_t input);

    std::vector<std::uint8_t> Serialize(Math::Vector2 startingPosition) const;

private:
    std::vector<RecordFrame> recordFrames;
    int ticksSinceLanding = 0;
    bool inSimPhase = false;
    float heightSum = 0;
    int heightCount = 0;
};

}  // namespace Brimvale
