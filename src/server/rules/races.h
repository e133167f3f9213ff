#pragma once

#include "server/rules/call.h"

namespace Server {

Json ListTracks(Call& call);

/// Charges for a race and opens it. Starting the track that is already open is a retry, and is free.
Json StartRace(Call& call);

/// Settles and closes the open race. A resent result gets its first answer again, and pays nothing more.
Json FinishRace(Call& call);

/// Whether the track's attempts are due to be given back at that moment, in seconds.
bool HasCooledDown(const TrackRules& track, const TrackProgress& progress, int64_t now);

}  // namespace Server
