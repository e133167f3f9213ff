#include "support/earn_a_point.h"

#include "app/game_host.h"
#include "core/game.h"
#include "race/battle_result.h"
#include "services/backend/backend.h"

namespace Testing {

using namespace Brimvale;

bool EarnAPoint(GameHost& host) {
    const BattleResult result{.TrackID = "TRACK_FREEWAYFEVER",
                              .CarShortCode = "CAR_RAZORBACK",
                              .CarLevel = 1,
                              .StuntPoints = 1,
                              .TimeMS = 90'000,
                              .CompletedRace = 1};
    const auto succeeds = [&](const auto& request) {
        return host.RunUntil([&] { return request.IsCompleted(); }, 60) && request.Succeeded();
    };
    IBackend& backend = host.GetGame().Backend;
    if (!succeeds(backend.StartBattle(result.TrackID, result.TrackType, result.CarShortCode, 1, {}))) return false;
    host.App().SimulatedClock().Advance(100);  // The countdown and the race.
    return succeeds(backend.SendBattleResult(result));
}

}  // namespace Testing
