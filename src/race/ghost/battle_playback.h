#pragma once

#include <vector>

#include "race/ghost/battle_record.h"

namespace Brimvale {

class BattlePlayer;

/// Drives a ghost's car from a record. On the road the car is put in place every tick; for a jump it is given the
/// recorded take-off velocity and left to the physics. After the last frame it runs on by itself.
class BattlePlayback {
public:
    /// The record must have been deserialized.
    BattlePlayback(BattlePlayer& player, const BattleRecord& battleRecord);

    /// Rewinds, and puts the car on its first sample.
    void Reset();
    /// Call once per racing tick, before the physics step.
    void Tick();

    const BattleRecord::BattleRecordHeader Header;

private:
    /// Null past the end, and for a frame of the other kind.
    template <typename Frame>
    const Frame* FrameAt(std::size_t index) const {
        return index < recordFrames.size() ? std::get_if<Frame>(&recordFrames[index]) : nullptr;
    }
    void SkipToNextSample();
    void FollowRoad(const InterpolationFrame& sample);
    void Fly(const SimulationFrame& jump);

    const std::vector<RecordFrame> recordFrames;
    BattlePlayer& player;
    std::size_t frameTickIdx = 0;
    int frameTickRemainder = 0;  ///< Ticks spent in the current frame.
};

}  // namespace Brimvale
