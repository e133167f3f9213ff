#pragma once

#include <functional>
#include <span>
#include <string>

#include "track/palette/palette_piece.h"

namespace Brimvale {

class TrackPieceComponent;

/// The palette: it turns a piece kind and slider values into the control points of a track piece.
namespace TrackPieceModifiers {

/// Reshapes a piece. Throws std::invalid_argument when the values give no drivable shape.
using Modifier = std::function<void(TrackPieceComponent&)>;

/// Turns one slider's raw value into the value that a shape is built with.
struct Converter {
    TrackPieceModifiers::Param Param;
    float (*ConvertRawSliderValue)(const SliderValues& rawSliderValues, float rawValue);
};

Modifier GetPieceModifier(PalettePiece selectedPiece, const SliderValues& rawSliderValues);

/// The sliders that a kind reads besides Width, which every kind reads unless it has no others.
std::span<const Converter> GetConverters(PalettePiece piece);
/// Null when the list has no converter for that slider.
const Converter* GetByParam(std::span<const Converter> converters, Param selector);
/// Writes the sliders of the kind into `convertedSliderValues` and leaves the others alone.
void UpdateConvertedParameters(PalettePiece selectedPiece, const SliderValues& rawSliderValues,
                               SliderValues& convertedSliderValues);

/// Rich text with one line for each slider of the kind, indented for `forDebugInfo`.
std::string GetDisplayData(PalettePiece selectedPiece, const SliderValues& rawSliderValues, bool forDebugInfo);
/// The description that a modifier leaves in its piece.
std::string GetDebugInfo(PalettePiece piece, const SliderValues& rawSliderValues);
/// One slider as rich text, coloured by how extreme its raw value is.
std::string ConvertParamToInfo(PalettePiece piece, Param param, int value, float rawValue);

}  // namespace TrackPieceModifiers
}  // namespace Brimvale
