/*
 * Converts a ghost record between bytes and a header with its packets. Reading and writing share
 * the two visit functions, so both use the same field order. Only the sizes are checked here, not
 * what the values mean.
 */
#include "race/ghost/format/packed_record.h"

#include <algorithm>
#include <array>
#include <bit>

namespace Brimvale {
namespace {

// These two fix the layout: they visit the fields in the order of the bytes.
void VisitHeader(auto& header, auto visit) {
    visit(header.Version);
    visit(header.GameTicksPerSec);
    visit(header.GameTicksPerSerializedTicks);
    visit(header.FramePacketCount);
    visit(header.CarVerticalRoadOffset);
    visit(header.StartingPosition.x);
    visit(header.StartingPosition.y);
}

// Field by field a packet takes 4 + 4 + 2 + 1 = 11 bytes, while a copy of the whole struct would
// include its padding.
void VisitPacket(auto& packet, auto visit) {
    visit(packet.Float0);
    visit(packet.Float1);
    visit(packet.Short);
    visit(packet.Input);
}

template <typename T>
using BytesOf = std::array<std::uint8_t, sizeof(T)>;

/// Converts between the machine's byte order and the record's, in either direction.
template <std::size_t N>
std::array<std::uint8_t, N> LittleEndian(std::array<std::uint8_t, N> bytes) {
    if constexpr (std::endian::native == std::endian::big) std::ranges::reverse(bytes);
    return bytes;
}

}  // namespace

PackedRecord PackedRecord::FromBytes(std::span<const std::uint8_t> bytes) {
    // Takes one field off the front of the span without checking the length, so the size checks
    // below have to come before the reads.
    const auto read = [&bytes]<typename T>(T& field) {
        BytesOf<T> raw{};
        std::ranges::copy(bytes.first(raw.size()), raw.begin());
        bytes = bytes.subspan(raw.size());
        field = std::bit_cast<T>(LittleEndian(raw));
    };

    PackedRecord record;
    if (bytes.size() < RecordHeader::kBytes) throw SerializationError("It is shorter than a header.");
    VisitHeader(record.Header, read);

    const std::int32_t count = record.Header.FramePacketCount;
    // The span now begins after the header. Of 61 bytes 33 are left, which is room for 3 packets,
    // so a claim of 4 is refused before any memory is set aside for it.
    if (count < 0 || static_cast<std::size_t>(count) > bytes.size() / RecordFramePacket::kBytes) {
        throw SerializationError("It does not hold the number of packets that it claims.");
    }
    record.Packets.resize(static_cast<std::size_t>(count));
    for (RecordFramePacket& packet : record.Packets) VisitPacket(packet, read);
    return record;
}

std::vector<std::uint8_t> PackedRecord::ToBytes() const {
    std::vector<std::uint8_t> bytes;
    const auto write = [&bytes]<typename T>(const T& field) {
        for (const std::uint8_t byte : LittleEndian(std::bit_cast<BytesOf<T>>(field))) bytes.push_back(byte);
    };

    // A copy, because the method is const and the stored count may differ from Packets.
    auto header = Header;
    header.FramePacketCount = static_cast<std::int32_t>(Packets.size());
    VisitHeader(header, write);
    for (const RecordFramePacket& packet : Packets) VisitPacket(packet, write);
    return bytes;
}

}  // namespace Brimvale
