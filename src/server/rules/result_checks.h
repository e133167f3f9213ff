#pragma once

#include "server/rules/call.h"
#include "server/rules/race_outcome.h"

namespace Server {

/// Metres a second squared, as the race's world pulls a car down; check-assets compares.
inline constexpr double kRaceGravity = 35;
/// How far past the start line a car may stand on the grid, and reach a token from the side: metres that a result
/// may claim beyond what the fastest car covers from the line.
inline constexpr double kReachMarginMetres = 25;

/// Refuses a completed race whose result no car could have driven in the time that the backend has seen pass since
/// its start: too long a race, too fast a lap, too far, a jump before its ramp could be reached or longer than a car
/// could fly from it, tokens further along the road than a car could have come, stunt points beyond what the best
/// driving earns in that time, or a place outside the field. What stays within these bounds is believed. `placement` is
/// the one reported, before a challenge turns it into a step.
void CheckResultIsPossible(const Call& call, const TrackRules& track, const Race& race, const RaceOutcome& outcome,
                           int64_t placement);

}  // namespace Server
