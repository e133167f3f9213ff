#pragma once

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

    BattleRecord::BattleRecordHeader Header;
    std::vector<RecordFramePacket> Packets;
};

}  // namespace Brimvale
