/*
 * Maps a palette kind and its raw slider values to the function that builds the shape.
 * GetConverters names the sliders of a kind, UpdateConvertedParameters turns their raw values into
 * building values, and GetPieceModifier packs both sets into a callable. No piece changes until
 * that callable is invoked, which runs ApplyShape and then writes the description.
 */
#include "track/palette/track_piece_modifiers.h"

#include <algorithm>

#include "track/authored/track_piece_component.h"
#include "track/palette/track_piece_shapes.h"

namespace Brimvale::TrackPieceModifiers {
namespace {

float Unchanged(const SliderValues&, float rawValue) {
    return rawValue;
}

float RoadWidthsToMetres(const SliderValues& rawSliderValues, float rawValue) {
    // The factor of 2 makes a full road width out of a half width. With a Width of 0, an offset of
    // 1.5 gives three default half widths.
    return 2.0f * (rawSliderValues[Param::Width] + TrackPieceComponent::DefaultHalfWidth) * rawValue;
}

constexpr Converter kArcLength{Param::ArcLength, Unchanged};
constexpr Converter kRadius{Param::Radius, Unchanged};
constexpr Converter kTurnAngle{Param::TurnAngle, Unchanged};
constexpr Converter kBankAngle{Param::BankAngle, Unchanged};

// The order within each list is the order of the lines that GetDisplayData writes. It has no
// effect on the shape.
constexpr Converter kStraightConverters[] = {kArcLength};
constexpr Converter kFlatTurnConverters[] = {kRadius, kTurnAngle};
constexpr Converter kRampConverters[] = {kArcLength, {Param::PitchAngle, Unchanged}};
constexpr Converter kLoopConverters[] = {kRadius, {Param::LateralOffset, RoadWidthsToMetres}};
constexpr Converter kSuperTurnConverters[] = {kTurnAngle, kRadius, kBankAngle, {Param::VerticalOffset, Unchanged}};
constexpr Converter kBankedTurnConverters[] = {kTurnAngle, kRadius, kBankAngle};
constexpr Converter kRollConverters[] = {kArcLength, kBankAngle};

void ApplyShape(TrackPieceComponent& piece, PalettePiece kind, const SliderValues& values) {
    using enum PalettePiece;
    // The values are bound by position, so these names must follow the order of Param. Swapping
    // two of them would still compile.
    const auto [length, radius, turn, pitch, bank, lateralOffset, verticalOffset, width] = values.Values;
    switch (kind) {
        case Straight: return ToVariableLengthStraight(piece, length, width);
        case FlatLeft:
        // A flat turn is a super turn with no climb and no bank.
        case FlatRight: return ToOnRamp(piece, kind == FlatLeft, radius, turn, width, 0.0f, 0.0f);
        case RampUp:
        case RampDown: return ToRamp(piece, kind == RampUp, length, pitch, width);
        case LoopLeft:
        case LoopRight: return ToLoop(piece, kind == LoopLeft, lateralOffset, radius, width);
        case SuperLeft:
        case SuperRight: return ToOnRamp(piece, kind == SuperLeft, radius, turn, width, verticalOffset, bank);
        case SmoothEnterLeft:
        case SmoothEnterRight:
            return ToEulerTransition(piece, kind == SmoothEnterLeft, true, turn, radius, bank, width);
        case SmoothExitLeft:
        case SmoothExitRight: return ToEulerTransition(piece, kind == SmoothExitLeft, false, turn, radius, bank, width);
        case BankedLeft:
        case BankedRight: return ToBankedTurnWithRadius(piece, kind == BankedLeft, turn, radius, bank, width);
        case LeftRoll:
        case RightRoll: return ToRoll(piece, kind == LeftRoll, length, bank, width);
        // The last two kinds take nothing from the sliders, not even Width.
        case ConnectionPiece: return ToConnectionPiece(piece);
        case CircuitCompletionCurve: return ToCircuitCompletionCurve(piece);
    }
}

}  // namespace

std::span<const Converter> GetConverters(PalettePiece piece) {
    using enum PalettePiece;
    switch (piece) {
        case Straight: return kStraightConverters;
        case FlatLeft:
        case FlatRight: return kFlatTurnConverters;
        case RampUp:
        case RampDown: return kRampConverters;
        case LoopLeft:
        case LoopRight: return kLoopConverters;
        case SuperLeft:
        case SuperRight: return kSuperTurnConverters;
        case SmoothEnterLeft:
        case SmoothEnterRight:
        case SmoothExitLeft:
        case SmoothExitRight:
        case BankedLeft:
        case BankedRight: return kBankedTurnConverters;
        case LeftRoll:
        case RightRoll: return kRollConverters;
        case ConnectionPiece:
        case CircuitCompletionCurve: break;
    }
    // GetDebugInfo takes an empty list as the sign that there is nothing to describe.
    return {};
}

const Converter* GetByParam(std::span<const Converter> converters, Param selector) {
    // The result points into the caller's list and is valid only as long as that storage. The
    // lists from GetConverters last for the whole program.
    const auto found = std::ranges::find(converters, selector, &Converter::Param);
    return found == converters.end() ? nullptr : &*found;
}

void UpdateConvertedParameters(PalettePiece selectedPiece, const SliderValues& rawSliderValues,
                               SliderValues& convertedSliderValues) {
    // Converters read the raw set and not the output, so no converted value feeds into another and
    // the order of the list does not matter.
    for (const Converter& converter : GetConverters(selectedPiece)) {
        convertedSliderValues[converter.Param] =
            converter.ConvertRawSliderValue(rawSliderValues, rawSliderValues[converter.Param]);
    }
}

Modifier GetPieceModifier(PalettePiece selectedPiece, const SliderValues& rawSliderValues) {
    // Starts as a copy so that sliders without a converter, such as Width, still reach ApplyShape.
    SliderValues converted = rawSliderValues;
    UpdateConvertedParameters(selectedPiece, rawSliderValues, converted);
    // Captured by value, since the callable may outlive the caller's sliders. The description
    // needs the raw set because GetDisplayData converts again, which would scale a loop's offset
    // twice. When ApplyShape throws, the old description stays.
    return [=](TrackPieceComponent& piece) {
        ApplyShape(piece, selectedPiece, converted);
        piece.DebugInfo = GetDebugInfo(selectedPiece, rawSliderValues);
    };
}

}  // namespace Brimvale::TrackPieceModifiers
