/*
 * Turns a racer's queue of stunt point records into one reason at a time, paced by a due time that
 * moves closer while more records wait. Marks taken on arrival run parallel to that queue and
 * decide which records are skipped.
 */
#include "race_view/hud/stunt_reason_ticker.h"

#include "race/battle_player.h"
#include "services/backend/backend_time.h"

namespace Brimvale {
namespace {

constexpr std::int64_t kNewReasonTicks = 3 * BackendTime::TicksPerSecond;
constexpr std::int64_t kRepeatedReasonTicks = BackendTime::TicksPerSecond / 10;

}  // namespace

void StuntReasonTicker::NoteArrivals(const BattlePlayer& racer, const ToldElsewhere& toldElsewhere) {
    const std::span<const BattlePlayer::StuntPointRecord> queued = racer.StuntPointsGained().Peek();
    // Another racer's queue, or one that was emptied, starts the marks again.
    if (queued.size() < queuedToldElsewhere.size()) queuedToldElsewhere.clear();
    for (std::size_t index = queuedToldElsewhere.size(); index < queued.size(); ++index) {
        queuedToldElsewhere.push_back(toldElsewhere && toldElsewhere(queued[index].Reason));
    }
}

void StuntReasonTicker::Update(BattlePlayer& racer, std::int64_t nowTicks, const ToldElsewhere& toldElsewhere) {
    NoteArrivals(racer, toldElsewhere);
    if (nowTicks < nextStuntPointReasonTime) {
        // Cuts the remaining wait by a quarter.
        if (!racer.StuntPointsGained().Empty()) {
            // With 1000 now and 1400 due, the new due time is 1050 + 250 = 1300. It shrinks again
            // at every update while records wait.
            nextStuntPointReasonTime = 3 * nextStuntPointReasonTime / 4 + nowTicks / 4;
        }
        return;
    }
    int amount = 0;
    std::string next;
    if (racer.TryGetNextStuntPointGainRecord(amount, next)) {
        const bool told = !queuedToldElsewhere.empty() && queuedToldElsewhere.front();
        // Leaves with its record even when that is skipped, or later records would be judged by
        // the wrong mark.
        if (!queuedToldElsewhere.empty()) queuedToldElsewhere.pop_front();
        if (told) return;
        nextStuntPointReasonTime = nowTicks + (next == reason ? kRepeatedReasonTicks : kNewReasonTicks);
    }
    reason = std::move(next);
}

}  // namespace Brimvale
