#pragma once

#include "server/rules/call.h"
#include "server/rules/race_outcome.h"

namespace Server {

/// Refuses a completed race whose result no car could have driven in the time that the backend has seen pass since
/// its start: too long a race, too fast a lap, too far, too many tokens or stunt points, or a place outside the field.
/// What stays within these bounds is believed. `placement` is the one reported, before a challenge turns it into a
/// step.
void CheckResultIsPossible(const Call& call, const TrackRules& track, const Race& race, const RaceOutcome& outcome,
                           int64_t placement);

}  // namespace Server
