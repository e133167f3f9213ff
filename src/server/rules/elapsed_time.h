#pragma once

#include <cstdint>

namespace Server {

struct Call;
struct Player;
struct Race;

/// Stamps the start of a race with the times that MsSinceStart reads.
void StampStart(const Call& call, Race& race);

/// How long has passed since the race's start. Within one run of the backend its steady clock tells, which a wall clock
/// set back or forward does not move. A race started in an earlier run, or before starts were timed so, is timed by the
/// wall clock, and never as less than this run has lasted.
int64_t MsSinceStart(const Call& call, const Race& race);

/// After the wall clock was set back, what waits for a time to pass waits no longer than its own length from now: an
/// unlocking chest, the energy refill, a track's cool-down and bonus. True when anything changed, which must be kept.
bool PutRightAfterClockWentBack(Player& player, int64_t nowMs);

}  // namespace Server
