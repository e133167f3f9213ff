#include "race_view/hud/stunt_reason_ticker.h"

#include "race/battle_player.h"
#include "services/backend/backend_time.h"

namespace Brimvale {
namespace {

constexpr std::int64_t kNewReasonTicks = 3 * BackendTime::TicksPerSecond;
constexpr std::int64_t kRepeatedReasonTicks = BackendTime::TicksPerSecond / 10;

}  // namespace

void StuntReasonTicker::Update(BattlePlayer& racer, std::int64_t nowTicks) {
    if (nowTicks < nextStuntPointReasonTime) {
        // Cuts the remaining wait by a quarter.
        if (!racer.StuntPointsGained().Empty()) {
            nextStuntPointReasonTime = 3 * nextStuntPointReasonTime / 4 + nowTicks / 4;
        }
        return;
    }
    int amount = 0;
    std::string next;
    if (racer.TryGetNextStuntPointGainRecord(amount, next)) {
        nextStuntPointReasonTime = nowTicks + (next == reason ? kRepeatedReasonTicks : kNewReasonTicks);
    }
    reason = std::move(next);
}

}  // namespace Brimvale
