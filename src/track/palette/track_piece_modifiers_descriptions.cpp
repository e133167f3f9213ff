/*
 * Writes the slider values of a piece kind as coloured rich text. GetDisplayData walks the kind's
 * converters and has ConvertParamToInfo format a line for each, and GetDebugInfo puts a heading
 * over the indented form. Conversion happens here, so callers must pass raw values.
 */
#include <fmt/format.h>

#include "engine/base/names.h"
#include "foundation/vector3.h"
#include "track/palette/track_piece_modifiers.h"

namespace Brimvale::TrackPieceModifiers {
namespace {

using Math::Vector3;
namespace Util = Math::Util;

constexpr Vector3 kGreen(0.0f, 1.0f, 0.0f);
constexpr Vector3 kYellow(1.0f, 1.0f, 0.0f);
constexpr Vector3 kRed(1.0f, 0.0f, 0.0f);

// Indexed by Param, so the order must match that enumeration.
constexpr std::string_view kSymbols[] = {"⌒L", "R", "∠Y", "∠X", "∠Z", "ΔX", "ΔY", "W"};

/// The opening tag of a colour that runs through three stops as the raw value grows.
std::string ColourTag(float rawValue, Vector3 low, Vector3 middle, Vector3 high) {
    constexpr float kHighestLowValue = 2.0f;
    const int span = rawValue < kHighestLowValue + 1.0f ? MaxSliderIntValue / 2 : MaxSliderIntValue;
    const float t = Util::Clamp01((rawValue - 1.0f) / static_cast<float>(span - 1));
    const Vector3 colour =
        rawValue <= kHighestLowValue ? Vector3::Lerp(low, middle, t) : Vector3::Lerp(middle, high, t);
    const auto byte = [](float channel) { return Util::RoundToInt(channel * 255.0f); };
    // Each channel becomes two hexadecimal digits, so pure yellow is written as FFFF00.
    return fmt::format("<color=#{:02X}{:02X}{:02X}>", byte(colour.x), byte(colour.y), byte(colour.z));
}

std::string_view SignFor(PalettePiece piece, std::string_view negativeDirection) {
    // The sign is read off the enumerator's name, so renaming a kind can change it. FlatLeft
    // contains Left and gets a minus, FlatRight a plus.
    return Engine::EnumName(piece).find(negativeDirection) != std::string_view::npos ? "-" : "+";
}

}  // namespace

std::string ConvertParamToInfo(PalettePiece piece, Param param, int value, float rawValue) {
    const auto line = [&](std::string_view sign, std::string_view unit) {
        const bool isStraightLength = param == Param::ArcLength && piece == PalettePiece::Straight;
        // A vertical offset runs from yellow through green back to yellow, so neither end of its
        // slider shows red.
        const std::string colour = param == Param::VerticalOffset ? ColourTag(rawValue, kYellow, kGreen, kYellow)
                                                                  : ColourTag(rawValue, kGreen, kYellow, kRed);
        return fmt::format("{} = {}{}{}{}</color>", isStraightLength ? "L" : kSymbols[static_cast<int>(param)], colour,
                           sign, value, unit);
    };
    switch (param) {
        case Param::ArcLength:
        case Param::Radius:
        case Param::LateralOffset:
        case Param::VerticalOffset:
        case Param::Width: return line("", "m");
        case Param::BankAngle: return line("", "°");
        case Param::TurnAngle: return line(SignFor(piece, "Left"), "°");
        case Param::PitchAngle: return line(SignFor(piece, "Down"), "°");
    }
    // Reached only by a value outside the enumeration, as every enumerator returns above.
    return "null";
}

std::string GetDisplayData(PalettePiece selectedPiece, const SliderValues& rawSliderValues, bool forDebugInfo) {
    // These two kinds have no converters, so the loop below would leave their text empty.
    if (selectedPiece == PalettePiece::ConnectionPiece) return "<color=white>Connect</color>";
    if (selectedPiece == PalettePiece::CircuitCompletionCurve) return "<color=white>Circuit-ize</color>";

    std::string text;
    for (const Converter& converter : GetConverters(selectedPiece)) {
        const float raw = rawSliderValues[converter.Param];
        // The number shown is the converted one, cut to a whole number, while the colour follows
        // the raw one. An offset that converts to 7.9 appears as 7.
        const int value = Util::TruncateToInt(converter.ConvertRawSliderValue(rawSliderValues, raw));
        // The break goes before each line but the first, so the text does not end in one.
        if (!text.empty()) text += '\n';
        if (forDebugInfo) text += "    ";
        text += ConvertParamToInfo(selectedPiece, converter.Param, value, raw);
    }
    return text;
}

std::string GetDebugInfo(PalettePiece piece, const SliderValues& rawSliderValues) {
    // The list is tested first because GetDisplayData returns a label even for kinds without
    // sliders.
    return GetConverters(piece).empty() ? "" : "<b>Details</b>\n" + GetDisplayData(piece, rawSliderValues, true);
}

}  // namespace Brimvale::TrackPieceModifiers
