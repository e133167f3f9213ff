#pragma once

#include <compare>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Brimvale {

/// Ties road meshes, which are built when a race starts, to the authored track piece that holds their occlusion masks.
struct OccludeeGUID {
    std::uint64_t low = 0;
    std::uint64_t high = 0;

    static const OccludeeGUID None;

    static constexpr OccludeeGUID FromDoubleULong(std::uint64_t lowHalf, std::uint64_t highHalf) {
        return {lowHalf, highHalf};
    }
    static OccludeeGUID CreateRandomGUID();
    /// Reads low, then high, little-endian. Throws std::out_of_range for fewer than 16 bytes.
    static OccludeeGUID FromByteArray(std::span<const std::uint8_t> bytes);
    /// The inverse of ToString. Throws std::invalid_argument for anything but 32 hexadecimal digits.
    static OccludeeGUID FromString(std::string_view guidString);

    constexpr bool IsNone() const { return low == 0 && high == 0; }
    constexpr void ToDoubleULong(std::uint64_t& lowHalf, std::uint64_t& highHalf) const {
        lowHalf = low;
        highHalf = high;
    }
    /// 32 upper-case hexadecimal digits, the high half first.
    std::string ToString() const;
    std::uint32_t GetHashCode() const;

    constexpr auto operator<=>(const OccludeeGUID&) const = default;
};

inline constexpr OccludeeGUID OccludeeGUID::None{};

}  // namespace Brimvale
