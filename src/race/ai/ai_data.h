#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/random.h"

namespace Brimvale {

/// The driving hints that one kind of car has learned on one track.
///
/// There is a row for every few metres of road, and in it a cell for every lane and speed class. A cell is two
/// printable characters, an action and how slow the car was when it took it, so a table is also its own text form.
class AIData {
public:
    using AIActionMask = std::uint8_t;
    static constexpr AIActionMask Learned = 1;
    static constexpr AIActionMask Gas = 2;
    static constexpr AIActionMask Brake = 4;
    static constexpr AIActionMask Drift = 8;

    static constexpr int DistanceStepSize = 6;  ///< Metres of road per row.
    static constexpr int NumXSteps = 5;
    static constexpr int NumSpeeds = 5;
    static constexpr float MinSpeed = 35;   ///< m/s at the bottom of the slowest class.
    static constexpr float MaxSpeed = 120;  ///< m/s at the top of the fastest class.
    static constexpr int NumEntriesPerString = NumXSteps * NumSpeeds;
    static constexpr int NumBytesPerEntry = 2;
    static constexpr int MaxSpeedPenalty = 12;  ///< The worst score.
    static constexpr std::int64_t MatrixIndexNone = -1;

    using Row = std::array<char, NumEntriesPerString * NumBytesPerEntry>;

    /// Line breaks in the text are ignored, as is an incomplete last row.
    AIData(std::string trackId, std::string carAIType, std::string_view dataString = {});

    /// A row in which no lane or speed has learned anything.
    static Row UnlearnedRow();

    /// Each row, preceded by a line feed.
    std::string ToString() const;

    /// Appends unlearned rows until there is one for that road distance.
    void ExpandToDistance(float distance);

    static std::int64_t GetDistanceListIndex(float distance);
    static int GetEntryIndexInString(float normalizedXPosition, float speed);
    static std::int64_t GetMatrixIndex(float distance, float normalizedXPosition, float speed);
    static std::int64_t GetMatrixIndex(std::int64_t distanceIndex, int entryIndex);
    /// 0 at MinSpeed, 1 at MaxSpeed; not clamped.
    static float NormalizedSpeed(float speed) { return (speed - MinSpeed) / (MaxSpeed - MinSpeed); }

    AIActionMask GetActionMask(std::int64_t matrixIndex) const;
    void SetActionMask(std::int64_t matrixIndex, AIActionMask actionMask);
    /// Lower is better.
    int GetNegativeScore(std::int64_t matrixIndex) const;
    void SetNegativeScore(std::int64_t matrixIndex, int negativeScore);

    // The lookups need the table to reach as far as `distance`.
    AIActionMask GetExactActionMaskFor(float distance, float normalizedXPosition, float speed) const;
    /// Tries the exact cell, then random cells of its row, then random cells of the rows around it.
    std::int64_t FindClosebyLearnedMatrixIndexFor(float distance, float normalizedXPosition, float speed);
    /// When nothing nearby has been learned, the action is a guess and lacks the Learned bit.
    AIActionMask FindClosebyLearnedActionMaskForOrPickOne(float distance, float normalizedXPosition, float speed);

    std::string TrackId;
    std::string CarAIType;
    std::vector<Row> DataForDistance;

private:
    Engine::Random random = Engine::Random::Shared().Fork();
};

}  // namespace Brimvale
