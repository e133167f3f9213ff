/*
 * Creates 128-bit identifiers and converts them from bytes and to and from text, handling each as
 * two 64-bit halves. The byte form starts with the low half, the text form with the high half.
 */
#include "track/occlusion/occludee_guid.h"

#include <fmt/core.h>

#include <charconv>
#include <random>
#include <stdexcept>

#include "foundation/seeded_random.h"

namespace Brimvale {
namespace {

constexpr std::size_t kBytesPerHalf = 8;
constexpr std::size_t kDigitsPerHalf = 2 * kBytesPerHalf;

std::uint64_t DrawHalf() {
    // A source of its own, so that making an identifier never disturbs the draws of a seeded race.
    static Math::SeededRandom random(static_cast<std::int32_t>(std::random_device()()));
    const auto lower = static_cast<std::uint64_t>(random.Next());
    const auto upper = static_cast<std::uint64_t>(random.Next());
    return lower ^ (upper << 32);
}

// The first byte is the lowest: 01 02 followed by zeros gives 0x0201. Bytes are widened before the
// shift, which goes up to 56 bits. The caller ensures that there are eight.
std::uint64_t ReadHalf(std::span<const std::uint8_t> bytes) {
    std::uint64_t half = 0;
    for (std::size_t i = 0; i < kBytesPerHalf; ++i) half |= std::uint64_t{bytes[i]} << (8 * i);
    return half;
}

// Parsing stops at the first character that is not a digit, so an end pointer short of the end
// reveals bad text. Sixteen digits fill 64 bits exactly and cannot overflow.
std::uint64_t ParseHalf(std::string_view digits) {
    std::uint64_t half = 0;
    const char* end = digits.data() + digits.size();
    if (std::from_chars(digits.data(), end, half, 16).ptr != end) {
        throw std::invalid_argument(fmt::format("\"{}\" is not a hexadecimal number.", digits));
    }
    return half;
}

}  // namespace

OccludeeGUID OccludeeGUID::CreateRandomGUID() {
    return {DrawHalf(), DrawHalf()};
}

OccludeeGUID OccludeeGUID::FromByteArray(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < 2 * kBytesPerHalf) throw std::out_of_range("An OccludeeGUID needs 16 bytes.");
    return {ReadHalf(bytes), ReadHalf(bytes.subspan(kBytesPerHalf))};
}

OccludeeGUID OccludeeGUID::FromString(std::string_view guidString) {
    if (guidString.size() != 2 * kDigitsPerHalf) {
        throw std::invalid_argument(
            "OccludeeGUID FromString parameter is not a 32 character long hex string. Parameter name: guidString");
    }
    // The second half of the text comes first here, because `low` is the first member.
    return {ParseHalf(guidString.substr(kDigitsPerHalf)), ParseHalf(guidString.substr(0, kDigitsPerHalf))};
}

std::string OccludeeGUID::ToString() const {
    return fmt::format("{:016X}{:016X}", high, low);
}

// Folds 128 bits to 64 and then to 32, so that every bit of both halves counts.
std::uint32_t OccludeeGUID::GetHashCode() const {
    const std::uint64_t folded = low ^ high;
    return static_cast<std::uint32_t>(folded ^ (folded >> 32));
}

}  // namespace Brimvale
