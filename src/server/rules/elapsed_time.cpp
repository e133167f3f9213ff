/*
 * Times races by two clocks and pulls stored stamps back once they lie in the future. StampStart
 * notes wall clock, steady clock and run together, because MsSinceStart needs the run to tell
 * whether two steady readings can be compared.
 */
#include "server/rules/elapsed_time.h"

#include <algorithm>

#include "server/rules/call.h"

namespace Server {
namespace {

constexpr int64_t kMsPerSecond = 1000;

/// True when the stamp had to come back to now.
bool NoLaterThan(int64_t& stamp, int64_t now) {
    if (stamp <= now) return false;
    stamp = now;
    return true;
}

}  // namespace

void StampStart(const Call& call, Race& race) {
    race.StartedMs = call.NowMs;
    race.StartedSteadyMs = call.SteadyMs;
    race.StartedRun = std::string(call.Run);
}

int64_t MsSinceStart(const Call& call, const Race& race) {
    if (!race.StartedRun.empty() && race.StartedRun == call.Run) return call.SteadyMs - race.StartedSteadyMs;
    // A start 5,000 ms ahead of the wall clock, in a run 40,000 ms old, gives 40,000 and not a
    // negative time.
    return std::max(call.NowMs - race.StartedMs, call.SteadyMs);
}

bool PutRightAfterClockWentBack(Player& player, int64_t nowMs) {
    const int64_t nowSeconds = nowMs / kMsPerSecond;
    bool changed = NoLaterThan(player.EnergyStampMs, nowMs);
    for (Chest& chest : player.Chests) {
        if (chest.FinishesAt == 0) continue;
        // The call stands left of the || so that it still runs once something has changed.
        changed = NoLaterThan(chest.FinishesAt, nowSeconds + chest.UnlockSeconds) || changed;
    }
    for (auto& [track, progress] : player.Tracks) {
        for (int64_t* stamp : {&progress.FirstCompletionMs, &progress.LastCompletionMs, &progress.BonusCompletionMs})
            changed = NoLaterThan(*stamp, nowMs) || changed;
    }
    return changed;
}

}  // namespace Server
