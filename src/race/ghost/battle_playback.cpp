/*
 * Replays a ghost record on a racer's car. The whole playback state is a frame index and a count
 * of ticks within that frame. Tick sets the car's pose from sample to sample, and hands over to
 * Fly when a jump comes next. Past the last frame the lookups give null, so the car is left alone.
 */
#include "race/ghost/battle_playback.h"

#include <algorithm>

#include "core/logging/host_logger.h"
#include "race/battle_player.h"
#include "race/input/battle_input.h"
#include "vehicle/rigid_body.h"

namespace Brimvale {

BattlePlayback::BattlePlayback(BattlePlayer& player, const BattleRecord& battleRecord)
    : Header(battleRecord.Header()), recordFrames(battleRecord.RecordFrames()), player(player) {
    SkipToNextSample();
    if (frameTickIdx == 0) return;
    ILogger& logger = HostLogger::Instance();
    logger.LogWarning("First frame of " + player.Name + "'s ghost record was not an InterpolationFrame.");
    if (frameTickIdx == recordFrames.size())
        logger.LogError("Ghost record of " + player.Name + " contained no InterpolationFrames.");
}

void BattlePlayback::Reset() {
    frameTickIdx = 0;
    SkipToNextSample();
    if (const auto* first = FrameAt<InterpolationFrame>(frameTickIdx)) {
        player.Car->SetCarPhysicsPosition(first->Position, first->Orientation);
    }
}

void BattlePlayback::Tick() {
    if (const auto* sample = FrameAt<InterpolationFrame>(frameTickIdx)) {
        player.Input->Current = sample->Input;
        // A sample right before a jump has no next sample to blend towards, so the jump begins in
        // this same tick.
        if (!FrameAt<SimulationFrame>(frameTickIdx + 1)) return FollowRoad(*sample);
        ++frameTickIdx;
    }
    if (const auto* jump = FrameAt<SimulationFrame>(frameTickIdx)) Fly(*jump);
}

// A jump is only played from a sample, which tells where it starts.
void BattlePlayback::SkipToNextSample() {
    frameTickRemainder = 0;
    while (FrameAt<SimulationFrame>(frameTickIdx)) ++frameTickIdx;
}

void BattlePlayback::FollowRoad(const InterpolationFrame& sample) {
    const auto* next = FrameAt<InterpolationFrame>(frameTickIdx + 1);
    if (!next) {
        player.Car->SetCarPhysicsPosition(sample.Position, sample.Orientation);
        ++frameTickIdx;
        return;
    }
    // With 4 ticks per sample, t takes the values 0, 0.25, 0.5 and 0.75, and the next sample then
    // starts at 0.
    const float t = static_cast<float>(frameTickRemainder) / static_cast<float>(Header.GameTicksPerSerializedTicks);
    player.Car->SetCarPhysicsPosition(Math::Vector3::Lerp(sample.Position, next->Position, t),
                                      Math::Quaternion::Slerp(sample.Orientation, next->Orientation, t));
    if (++frameTickRemainder == Header.GameTicksPerSerializedTicks) {
        frameTickRemainder = 0;
        ++frameTickIdx;
    }
}

// With a PreTickCount of 2 and a TickCount of 10, the first two ticks return early, the third sets
// the take-off velocity and the twelfth moves on to the next sample.
void BattlePlayback::Fly(const SimulationFrame& jump) {
    // Between the last sample and the take-off the car drives itself.
    const int ticksInAir = frameTickRemainder++ - std::max<int>(jump.PreTickCount, 0);
    if (ticksInAir < 0) return;

    IRigidBody& body = player.Car->CarBody();
    body.ClearForces();
    if (ticksInAir == 0) body.SetLinearVelocity(jump.StartVelocity);
    if (ticksInAir + 1 >= jump.TickCount) SkipToNextSample();
}

}  // namespace Brimvale
