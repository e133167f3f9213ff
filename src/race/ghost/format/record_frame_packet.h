#pragma once

#include <cstddef>
#include <cstdint>

#include "foundation/scalar.h"

namespace Brimvale {

/// The unit of a ghost record. What its fields mean depends on the frame it is part of.
struct RecordFramePacket {
    static constexpr std::size_t kBytes = 11;

    float Float0 = 0;
    float Float1 = 0;
    std::int16_t Short = 0;
    std::uint8_t Input = 0;  ///< A control byte whose two shift bits tell the kind of the frame instead.
};

enum class RecordFrameType { Interpolation, Quantization, Simulation };

namespace BattleRecordUtil {

inline constexpr std::uint8_t InterpolationActiveBit = 4;
inline constexpr std::uint8_t RequiresDequantizationBit = 8;
inline constexpr float FloatToShortFactor = 32767;
inline constexpr float FloatToShortFactorInv = 1 / FloatToShortFactor;

/// Magnitudes above 1 wrap around.
constexpr std::int16_t FloatToShort(float f) {
    return static_cast<std::int16_t>(Math::Util::TruncateToInt(f * FloatToShortFactor));
}

constexpr float ShortToFloat(std::int16_t s) {
    return static_cast<float>(s) * FloatToShortFactorInv;
}

/// Replaces the two shift bits of a control byte.
constexpr std::uint8_t WithFrameBits(std::uint8_t input, std::uint8_t frameBits) {
    return static_cast<std::uint8_t>((input & ~(InterpolationActiveBit | RequiresDequantizationBit)) | frameBits);
}

/// The kind of the frame that begins with this packet.
constexpr RecordFrameType GetFrameType(const RecordFramePacket& framePacket) {
    if (framePacket.Input & RequiresDequantizationBit) return RecordFrameType::Quantization;
    return (framePacket.Input & InterpolationActiveBit) ? RecordFrameType::Interpolation : RecordFrameType::Simulation;
}

}  // namespace BattleRecordUtil
}  // namespace Brimvale
