#pragma once

#include <array>

namespace Brimvale::TrackPieceModifiers {

/// The shapes from which tracks are put together.
enum class PalettePiece {
    Straight,
    RampUp,
    RampDown,
    FlatLeft,
    LoopLeft,
    FlatRight,
    BankedLeft,
    LoopRight,
    BankedRight,
    SuperLeft,  ///< A turn that may also climb and roll.
    SuperRight,
    SmoothEnterLeft,  ///< From a level straight into a banked turn.
    SmoothEnterRight,
    SmoothExitLeft,  ///< From a banked turn back to a level straight.
    SmoothExitRight,
    LeftRoll,
    RightRoll,
    ConnectionPiece,         ///< A curve to the next piece, or from the last piece to the first.
    CircuitCompletionCurve,  ///< A wide way round from anywhere back to the first piece.
};

/// The sliders that size a shape, in metres and degrees.
enum class Param {
    ArcLength,
    Radius,
    TurnAngle,
    PitchAngle,
    BankAngle,
    LateralOffset,  ///< Of a loop's exit, in road widths.
    VerticalOffset,
    Width,  ///< Added to the default half width.
};

inline constexpr std::size_t kParamCount = 8;
inline constexpr int MaxSliderIntValue = 1000;

/// One value for each slider.
struct SliderValues {
    std::array<float, kParamCount> Values{};

    float& operator[](Param param) { return Values[static_cast<std::size_t>(param)]; }
    float operator[](Param param) const { return Values[static_cast<std::size_t>(param)]; }
};

}  // namespace Brimvale::TrackPieceModifiers
