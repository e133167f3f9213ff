#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "race/ghost/battle_record.h"

namespace Brimvale {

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
        return BattleRecord::BattleRecordHeader::kBytes + packets * RecordFramePacket::kBytes;
    }

    BattleRecord::BattleRecordHeader Header;
    std::vector<RecordFramePacket> Packets;
};

}  // namespace Brimvale
