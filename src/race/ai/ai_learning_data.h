#pragma once

#include <cstdint>
#include <queue>

#include "race/ai/ai_data.h"

namespace Brimvale {

/// Copies one racer's driving into a hint table: each cell ends up with the action of its fastest visit.
class AILearningData {
public:
    /// Samples are written this many samples after they were taken.
    static constexpr std::size_t LearningBufferSizeBeforeFlush = 50;

    /// Takes one sample. The table must reach as far as `distance`.
    void Tick(AIData& data, float distance, float normalizedXPosition, float speed, int numOutOfTrackResets, bool gas,
              bool brake, bool drift);

private:
    struct AILearningDataEntry {
        std::int64_t learnMatrixIndex;
        AIData::AIActionMask attemptedAction;
        int negativeScore;
    };

    static void Learn(AIData& data, const AILearningDataEntry& entry);

    std::queue<AILearningDataEntry> learningBuffer;
    int lastNumResets = 0;  ///< Resets are noted, but carry no penalty.
};

}  // namespace Brimvale
