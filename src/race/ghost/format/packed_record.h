#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

#include "foundation/vector2.h"
#include "race/ghost/format/record_frame_packet.h"
#include "race/ghost/format/record_frames.h"

namespace Brimvale {

/// A ghost record is malformed, or was read before it was deserialized.
struct SerializationError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct RecordHeader {
    static constexpr std::size_t kBytes = 28;

    std::int32_t Version = 0;
    std::int32_t GameTicksPerSec = 0;
    std::int32_t GameTicksPerSerializedTicks = 0;  ///< Ticks from one sample to the next.
    std::int32_t FramePacketCount = 0;
    float CarVerticalRoadOffset = 0;  ///< The car's mean height above the road, in metres.
    Math::Vector2 StartingPosition;   ///< Metres beside the road's median, and along the road.
};

/// A ghost record one step from its bytes, which are little-endian and without padding.
struct PackedRecord {
    /// Throws SerializationError when the bytes hold fewer packets than they claim. Trailing bytes are ignored.
    static PackedRecord FromBytes(std::span<const std::uint8_t> bytes);
    /// The header's packet count is taken from Packets.
    std::vector<std::uint8_t> ToBytes() const;

    /// The largest record that a race of that many ticks can make. A car that leaves the road at every other tick
    /// makes it, with a sample and a jump for each pair of ticks; a run of steady samples shrinks instead.
    static constexpr std::size_t MostBytesFor(std::size_t ticks) {
        constexpr std::size_t kSample = InterpolationFrame::FramePacketsNeeded;
        constexpr std::size_t kJump = SimulationFrame::FramePacketsNeeded;
        const std::size_t packets = ticks / 2 * (kSample + kJump) + ticks % 2 * kJump;
        return RecordHeader::kBytes + packets * RecordFramePacket::kBytes;
    }

    RecordHeader Header;
    std::vector<RecordFramePacket> Packets;
};

}  // namespace Brimvale
