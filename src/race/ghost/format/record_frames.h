#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <variant>
#include <vector>

#include "foundation/quaternion.h"
#include "race/ghost/format/record_frame_packet.h"

namespace Brimvale {

/// One sample of a car on the road.
struct InterpolationFrame {
    static constexpr std::size_t FramePacketsNeeded = 1;

    static InterpolationFrame Deserialize(std::span<const RecordFramePacket, FramePacketsNeeded> packets);
    std::array<RecordFramePacket, FramePacketsNeeded> Serialize() const;

    float TrackDistance = 0;  ///< Metres along the road.
    float RoadX = 0;          ///< 0 is the left edge, 1 the right.
    float roadAngle = 0;      ///< Degrees between the road's direction and the car's.
    std::uint8_t Input = 0;
    bool IsDequantizedFrame = false;
    Math::Vector3 Position{};  ///< Not stored: the race works it out from the road.
    Math::Quaternion Orientation{};
};

/// A stretch in the air, which playback leaves to the physics.
struct SimulationFrame {
    static constexpr std::size_t FramePacketsNeeded = 2;

    static SimulationFrame Deserialize(std::span<const RecordFramePacket, FramePacketsNeeded> packets);
    std::array<RecordFramePacket, FramePacketsNeeded> Serialize() const;

    Math::Vector3 StartVelocity{};
    std::int16_t TickCount = 0;     ///< Airborne ticks after the first.
    std::int16_t PreTickCount = 0;  ///< Ticks from the last sample to take-off.
    std::uint8_t input = 0;
};

/// A run of evenly spaced samples in one lane with one control byte, stored as its two ends.
struct QuantizationFrame {
    static constexpr std::size_t FramePacketsNeeded = 3;

    static QuantizationFrame Deserialize(std::span<const RecordFramePacket, FramePacketsNeeded> packets);
    std::array<RecordFramePacket, FramePacketsNeeded> Serialize() const;

    /// The samples of the run, ends included, not yet initialized.
    std::vector<InterpolationFrame> Dequantize() const;

    InterpolationFrame startFrame;
    InterpolationFrame endFrame;
    int NumLostFrames = 0;  ///< Samples dropped between the two ends.
    std::uint8_t input = 0;
};

/// What a record consists of once its runs have been expanded.
using RecordFrame = std::variant<InterpolationFrame, SimulationFrame>;

}  // namespace Brimvale
