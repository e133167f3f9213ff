/*
 * Queues samples of driving and writes the oldest into the table once more than 50 are waiting.
 * Tick works out the cell index and the score when the sample is taken, so Learn needs only the
 * queued entry and the table for the same track and car.
 */
#include "race/ai/ai_learning_data.h"

#include "foundation/scalar.h"

namespace Brimvale {

void AILearningData::Tick(AIData& data, float distance, float normalizedXPosition, float speed, int numOutOfTrackResets,
                          bool gas, bool brake, bool drift) {
    const auto action = static_cast<AIData::AIActionMask>((gas ? AIData::Gas : 0) | (brake ? AIData::Brake : 0) |
                                                          (drift ? AIData::Drift : 0));
    // 77.5 m/s gives a slowness of 0.5 and a score of 6; the clamp keeps scores within 0 to 12 for
    // speeds outside the classes.
    const float slowness = 1 - Math::Util::Clamp(AIData::NormalizedSpeed(speed), 0.0f, 1.0f);
    learningBuffer.push({AIData::GetMatrixIndex(distance, normalizedXPosition, speed), action,
                         Math::Util::TruncateToInt(slowness * AIData::MaxSpeedPenalty)});
    if (learningBuffer.size() > LearningBufferSizeBeforeFlush) {
        Learn(data, learningBuffer.front());
        learningBuffer.pop();
    }
    lastNumResets = numOutOfTrackResets;
}

void AILearningData::Learn(AIData& data, const AILearningDataEntry& entry) {
    const std::int64_t cell = entry.learnMatrixIndex;
    const AIData::AIActionMask stored = data.GetActionMask(cell);
    if (stored == entry.attemptedAction) {
        data.SetNegativeScore(cell, (data.GetNegativeScore(cell) + entry.negativeScore) / 2);
    } else if (!(stored & AIData::Learned) || entry.negativeScore < data.GetNegativeScore(cell)) {
        // A learned cell gets here only with a lower score: 5 replaces 6, another 6 does not.
        data.SetActionMask(cell, entry.attemptedAction | AIData::Learned);
        data.SetNegativeScore(cell, entry.negativeScore);
    }
}

}  // namespace Brimvale
