/*
 * Decodes a recording and accepts it only if every check passes; bad Base64, excess size and a
 * SerializationError all end in an empty result.
 */
#include "server/ghost.h"

#include "engine/base/crypto.h"

namespace Server {

std::optional<Brimvale::CheckedRecord> Ghost::Read(const std::string& recording) {
    const auto bytes = Engine::DecodeBase64(recording);
    if (!bytes || bytes->size() > kMaxBytes) return std::nullopt;
    try {
        Brimvale::CheckedRecord record = Brimvale::ReadRecord(*bytes);
        const size_t packets = static_cast<size_t>(record.Header.FramePacketCount);
        // The size must match exactly, so both a recording cut short and one with extra bytes are
        // refused.
        if (record.Header.Version != kRecorderVersion ||
            bytes->size() != Brimvale::RecordHeader::kBytes + Brimvale::RecordFramePacket::kBytes * packets) {
            return std::nullopt;
        }
        return record;
    } catch (const Brimvale::SerializationError&) {
        return std::nullopt;
    }
}

bool Ghost::IsWellFormed(const std::string& recording) {
    return Read(recording).has_value();
}

}  // namespace Server
