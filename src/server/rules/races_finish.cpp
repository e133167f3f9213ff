/*
 * Turns the report of a finished race into rewards, progress and an answer. FinishRace matches it
 * to the open race, ReadOutcome works out the step and what it pays, and Settle hands that out
 * only after the result has been checked. The open race is taken off the player on the way, so one
 * start pays once. The answer is kept with the report's hash, for a report that comes again.
 */
#include <algorithm>

#include "engine/base/crypto.h"
#include "server/rules/cards.h"
#include "server/rules/chests.h"
#include "server/rules/leaderboard.h"
#include "server/rules/races.h"
#include "server/rules/result_checks.h"
#include "server/rules/wallet.h"

namespace Server {
namespace {

constexpr Range kFlag = {.Max = 1};
// -1 is a race cut short: it finds no entry in AtStep and scores no place.
constexpr Range kPlacement = {.Min = -1, .Max = 63};
constexpr int64_t kMillimetresPerMetre = 1000;

/// A car that ends behind its start reports a negative distance, which is no reason to refuse the result.
int64_t ReadScore(ObjectReader& data, const std::string& key) {
    return std::clamp<int64_t>(data.Integer(key, {INT64_MIN, INT64_MAX}), 0, INT32_MAX);
}

/// The index of the first threshold met, or their count. The result screen works this out in the same way.
int64_t ThresholdStep(const TrackRules& track, const RaceOutcome& race) {
    // Thresholds for distance are in metres and results in millimetres: 150 needs 150,000, and
    // 149,999 misses it. Tokens are compared as they are.
    const auto isMet = [&](int64_t threshold) {
        if (track.Type == TrackType::Collect) return race.Tokens >= threshold;
        return (track.Type == TrackType::Jump ? race.AirDistance : race.RoadDistance) >=
               threshold * kMillimetresPerMetre;
    };
    // The first match wins, so the hardest threshold has to come first. With 300, 200 and 100, a
    // result of 250 gives step 1, and 50 gives 3, the count.
    return std::ranges::find_if(track.Thresholds, isMet) - track.Thresholds.begin();
}

// Null for a step outside the list, which is how a race cut short, or a step past the last entry,
// goes without a reward or chest. The pointer leads into the given list and must not outlive it.
template <typename T>
const T* AtStep(const std::vector<T>& byStep, int64_t step) {
    return step >= 0 && step < std::ssize(byStep) ? &byStep[static_cast<size_t>(step)] : nullptr;
}

RaceOutcome ReadOutcome(ObjectReader& data, const TrackRules& track, const Race& race) {
    RaceOutcome outcome{.Track = race.Track,
                        .Car = race.Car,
                        .Step = data.Integer("PLACEMENT", kPlacement),
                        .TimeMs = data.Integer("TIMEMS"),
                        .AirDistance = ReadScore(data, "AIR_DISTANCE"),
                        .RoadDistance = ReadScore(data, "ROAD_DISTANCE"),
                        .Tokens = ReadScore(data, "TOKEN_COUNT"),
                        .StuntPoints = ReadScore(data, "STUNTPOINTS")};
    // On a challenge the reported placement is dropped here and the step follows from the scores
    // alone.
    if (track.Type != TrackType::Normal) outcome.Step = ThresholdStep(track, outcome);
    if (const Goods* reward = AtStep(track.Rewards, outcome.Step)) {
        outcome.Reward = *reward;
        // The bonus comes only on top of a step's reward. RecordProgress takes a bonus that isn't
        // empty as the sign to stamp its time.
        if (race.BonusActive) outcome.Bonus = track.BonusReward;
    }
    return outcome;
}

void RecordProgress(Call& call, const TrackRules& track, const RaceOutcome& outcome) {
    TrackProgress& progress = call.Player.Tracks[track.ShortCode];
    // The reset has to come before the count is read: after a cool-down this race counts as the
    // first again and starts a new period with its own stamp.
    if (HasCooledDown(track, progress, call.NowSeconds())) progress.CompletedCount = 0;
    if (progress.CompletedCount == 0) progress.FirstCompletionMs = call.NowMs;
    progress.CompletedCount = SaturatingAdd(progress.CompletedCount, 1, INT32_MAX);
    progress.LastCompletionMs = call.NowMs;
    if (!outcome.Bonus.empty()) progress.BonusCompletionMs = call.NowMs;

    // A best time of 0 means none yet, so a result without a time must not be stored as the best.
    if (outcome.TimeMs > 0 && (progress.BestTimeMs == 0 || outcome.TimeMs < progress.BestTimeMs))
        progress.BestTimeMs = outcome.TimeMs;
    progress.BestAirDistance = std::max(progress.BestAirDistance, outcome.AirDistance);
    progress.BestRoadDistance = std::max(progress.BestRoadDistance, outcome.RoadDistance);
    progress.BestTokens = std::max(progress.BestTokens, outcome.Tokens);
}

Goods DrawOffer(Call& call) {
    if (call.Random.NextDouble() >= call.Config.OfferChance) return {};
    return call.Config.Offers[call.Random.Next() % call.Config.Offers.size()];
}

Json DescribeRewards(const Goods& reward, const Goods& bonus, const Goods& offer) {
    return {{"rewardGoods", ToJson(reward)},
            {"bonusRewardGoods", ToJson(bonus)},
            {"racingBonusRewardOffer", ToJson(offer)}};
}

Json Settle(Call& call, const TrackRules& track, const RaceOutcome& outcome) {
    Player& player = call.Player;
    Grant(player, outcome.Reward);
    Grant(player, outcome.Bonus);
    player.StuntPoints = SaturatingAdd(player.StuntPoints, outcome.StuntPoints, INT32_MAX);
    // Replaces the offer of the race before, even when nothing is drawn this time.
    player.PendingOffer = DrawOffer(call);
    if (const std::string* chest = AtStep(track.Chests, outcome.Step))
        AwardChest(call, *Find(call.Config.Chests, *chest));
    RecordProgress(call, track, outcome);
    AdvanceCards(call, outcome);

    Json answer = DescribeRewards(outcome.Reward, outcome.Bonus, player.PendingOffer);
    // Has to be read before the new score is saved, or both ranks would be the same.
    DescribeRank(call, "previous", answer);
    if (track.Type == TrackType::Normal) {
        ScorePlacement(call, outcome.Step);
        call.Db.Save(player);  // Ranks go by the saved score.
    }
    DescribeRank(call, "current", answer);
    return answer;
}

}  // namespace

Json FinishRace(Call& call) {
    Player& player = call.Player;
    const TrackRules* track = Find(call.Config.Tracks, call.Data.Text("ShortCode"));
    const bool completed = call.Data.Integer("COMPLETED_RACE", kFlag) == 1;
    const std::string report = Engine::Sha256Hex(Engine::ToText(call.Data.Raw()));
    Json nothing = ScriptAnswer(DescribeRewards({}, {}, {}));

    // Without an open race this is a resend, or a tutorial whose start never arrived. Neither is an error.
    if (!track || player.OpenRace.Track != track->ShortCode) {
        // Only a report with exactly the same text as the last settled one gets the stored answer.
        // Others get empty rewards, and neither path changes the player.
        return report == player.LastRace.ReportHash ? ScriptAnswer(Engine::ParseJson(player.LastRace.Answer)) : nothing;
    }

    // A quit arrives as placement 0, which would otherwise read as a win.
    const Race race = std::exchange(player.OpenRace, {});
    // The race is closed by now, so a quit uses up its start, and LastRace still holds the race
    // settled before.
    if (!completed) return nothing;

    const RaceOutcome outcome = ReadOutcome(call.Data, *track, race);
    // Comes before Settle, which changes and may save the player. The placement is read again
    // because a challenge's outcome no longer holds it.
    CheckResultIsPossible(call, *track, race, outcome, call.Data.Integer("PLACEMENT", kPlacement));
    const Json answer = Settle(call, *track, outcome);
    // StoreGhost later compares an uploaded ghost with this race and time. The answer is stored
    // without ScriptAnswer, which a resend applies afresh.
    player.LastRace = {.Race = race, .TimeMs = outcome.TimeMs, .ReportHash = report, .Answer = Engine::ToText(answer)};
    return ScriptAnswer(answer);
}

}  // namespace Server
