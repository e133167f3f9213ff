#include "server/ghost.h"

#include "engine/base/crypto.h"

namespace Server {
namespace {

constexpr size_t kHeaderBytes = 28;
constexpr size_t kPacketBytes = 11;
constexpr size_t kVersionOffset = 0;
constexpr size_t kPacketCountOffset = 12;

uint64_t ReadLittleEndian32(const std::vector<uint8_t>& bytes, size_t offset) {
    uint64_t value = 0;
    for (size_t i = 0; i < 4; ++i) value |= uint64_t{bytes[offset + i]} << (8 * i);
    return value;
}

}  // namespace

bool Ghost::IsWellFormed(const std::string& recording) {
    const auto bytes = Engine::DecodeBase64(recording);
    return bytes && bytes->size() >= kHeaderBytes && bytes->size() <= kMaxBytes &&
           ReadLittleEndian32(*bytes, kVersionOffset) == kRecorderVersion &&
           bytes->size() == kHeaderBytes + kPacketBytes * ReadLittleEndian32(*bytes, kPacketCountOffset);
}

}  // namespace Server
