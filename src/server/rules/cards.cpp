/*
 * Keeps each player's progress through the tasks of the reward cards. AdvanceCards adds a race to
 * a card's counters, ReportCardTask tests them against the task's condition when the client says
 * it is met, and CollectCardReward pays out. Completed and Collected move in turn: a task's reward
 * must be collected before the next task starts counting, and the card's own reward comes last.
 * They all reach the progress through ProgressOf, which may start a new cycle, so even
 * DescribeCards can change the player.
 */
#include "server/rules/cards.h"

#include "server/rules/wallet.h"

namespace Server {
namespace {

using Brimvale::ConditionData;

constexpr int64_t kImperativeFailed = 0;
constexpr int64_t kConditionMet = 1;

// This must agree with the client, which also counts the time before a card's start as open.
bool IsOpen(const Schedule& rotation, int64_t now) {
    if (rotation.Cycle == CardRules::kAlwaysOpen) return true;
    const int64_t elapsed = now - rotation.Start;
    // With a Start of 100, a Cycle of 50 and a Duration of 20, the time 165 is 15 into its cycle
    // and open, while 175 is 25 in and closed. Before the start the remainder is zero or negative,
    // so below any positive Duration. Without a positive Cycle, the card has a single period.
    return (rotation.Cycle > 0 ? elapsed % rotation.Cycle : elapsed) < rotation.Duration;
}

/// The player's progress in the card's present cycle. A new cycle starts from nothing.
CardProgress& ProgressOf(Call& call, const CardRules& card) {
    const Schedule& rotation = card.Rotation;
    // A Start of 100 and a Cycle of 50 put the time 165 in cycle 1. Division rounds toward zero,
    // so the time just before the start belongs to cycle 0 as well.
    const int64_t cycle = rotation.Cycle > 0 ? (call.NowSeconds() - rotation.Start) / rotation.Cycle : 0;
    CardProgress& progress = call.Player.Cards[card.ShortCode];
    // This also drops a reward that was earned in the old cycle but not collected.
    if (progress.Cycle != cycle) progress = {.Cycle = cycle};
    return progress;
}

/// The task being worked on: none while a reward waits, or when all are done.
const TaskRules* CurrentTask(const CardRules& card, const CardProgress& progress) {
    if (progress.Collected != progress.Completed || progress.Completed >= std::ssize(card.Tasks)) return nullptr;
    return &card.Tasks[static_cast<size_t>(progress.Completed)];
}

bool Holds(const Brimvale::Utils::ConditionLogic& logic, const ConditionData& counters) {
    return logic.Evaluate([&](int32_t field) {
        return Brimvale::ConditionFieldMapping(counters, static_cast<Brimvale::ConditionField>(field));
    });
}

void ZeroCounters(ConditionData& counters) {
    // The track and vehicle codes are not among these counters and stay, so the next race can
    // still be compared with the one before.
    for (const auto& counter : Brimvale::ConditionCounters()) counters.*counter.Member = 0;
}

void CountStreak(int64_t& plays, int64_t& wins, bool continues, bool won) {
    // A loss ends the run of wins but not the run of plays: two wins and a loss on one track leave
    // 3 plays and 0 wins. A change of track or vehicle starts both again, with this race as the
    // first.
    if (!continues) plays = wins = 0;
    ++plays;
    wins = won ? wins + 1 : 0;
}

void CountRace(ConditionData& data, const RaceOutcome& race) {
    const bool won = race.Step == 0;
    ++data.TotalPlays;
    data.TotalWins += won ? 1 : 0;
    data.TotalSecondPlaces += race.Step == 1 ? 1 : 0;
    data.TotalThirdPlaces += race.Step == 2 ? 1 : 0;
    // The caller must have moved the codes along already, so that the present one is this race's
    // and the previous one that of the race before.
    CountStreak(data.TrackPlaysInARow, data.TrackWinsInARow, data.TrackShortCode == data.PrevTrackShortCode, won);
    CountStreak(data.VehiclePlaysInARow, data.VehicleWinsInARow, data.VehicleShortCode == data.PrevVehicleShortCode,
                won);

    const auto count = [](int64_t& last, int64_t& total, int64_t value) {
        last = value;
        total = SaturatingAdd(total, value);
    };
    data.CompletionTime = race.TimeMs;
    count(data.JumpDistance, data.TotalJumpDistance, race.AirDistance);
    count(data.RoadDistance, data.TotalRoadDistance, race.RoadDistance);
    count(data.TokensCount, data.TotalTokensCount, race.Tokens);
    count(data.StuntPointsEarned, data.TotalStuntPointsEarned, race.StuntPoints);
    count(data.CashEarned, data.TotalCashEarned, race.Earned(kCash));
    count(data.GemsEarned, data.TotalGemsEarned, race.Earned(kGems));
    count(data.EnergyEarned, data.TotalEnergyEarned, race.Earned(kEnergy));
    count(data.TicketsEarned, data.TotalTicketsEarned, race.Earned(kTickets));
}

/// The reward next in line, if it has been earned: each task's, and then the card's own.
const Goods* CollectableReward(const CardRules& card, const CardProgress& progress) {
    // With three tasks, Completed 2 and Collected 1 give the second task's reward, and 3 and 3
    // give the card's own. Once that is collected, Collected is 4 and nothing is left. The minimum
    // keeps the index within the list should the card have fewer tasks than the player has
    // completed.
    const int64_t tasks = std::ssize(card.Tasks);
    if (progress.Collected < std::min(progress.Completed, tasks))
        return &card.Tasks[static_cast<size_t>(progress.Collected)].Reward;
    return progress.Collected == tasks && progress.Completed == tasks ? &card.Reward : nullptr;
}

Json TaskAnswer(bool taskCompleted, bool cardCompleted) {
    return ScriptAnswer(
        {{"TaskCompleted", taskCompleted}, {"CardCompleted", cardCompleted}, {"RewardGoods", Json::object()}});
}

Json DescribeCounters(const ConditionData& data) {
    const auto code = [](const std::string& text) { return text.empty() ? "NONE" : text; };
    Json described = {{"PrevTrackShortCode", code(data.PrevTrackShortCode)},
                      {"PrevVehicleShortCode", code(data.PrevVehicleShortCode)},
                      {"TrackShortCode", code(data.TrackShortCode)},
                      {"VehicleShortCode", code(data.VehicleShortCode)}};
    for (const auto& counter : Brimvale::ConditionCounters()) described[counter.Name] = data.*counter.Member;
    return described;
}

}  // namespace

Json ReportCardTask(Call& call) {
    const CardRules* card = Find(call.Config.Cards, call.Data.Text("REWARDCARD"));
    const int64_t index = call.Data.Integer("TASKINDEX");
    const int64_t action = call.Data.Integer("ACTION", {kImperativeFailed, kConditionMet});
    // Tested after all three members are read, so a malformed request throws even when the card is
    // unknown.
    if (!card) return TaskAnswer(false, false);

    CardProgress& progress = ProgressOf(call, *card);
    // A repeated report of a finished task carries the old index, so it cannot complete the next
    // task or wipe its counters.
    if (index != progress.Completed) return TaskAnswer(false, false);
    const TaskRules* task = CurrentTask(*card, progress);
    const bool completed = action == kConditionMet && task && Holds(task->Condition, progress.Counters);
    // A claim of success that the counters do not bear out leaves them alone, so the player can go
    // on from there.
    if (completed || action == kImperativeFailed) ZeroCounters(progress.Counters);
    if (completed) ++progress.Completed;
    return TaskAnswer(completed, completed && progress.Completed == std::ssize(card->Tasks));
}

Json CollectCardReward(Call& call) {
    const CardRules* card = Find(call.Config.Cards, call.Data.Text("REWARDCARD"));
    // Negative indexes are let through here to be answered with a failure below, not an exception.
    const int64_t index = call.Data.Integer("TASKINDEX", {.Min = INT32_MIN});
    CardProgress* progress = card ? &ProgressOf(call, *card) : nullptr;
    // An index equal to the number of tasks asks for the card's own reward. After a payout
    // Collected has moved on, so the same request sent again finds nothing.
    const Goods* reward = progress && index == progress->Collected ? CollectableReward(*card, *progress) : nullptr;
    if (!reward) return ScriptAnswer({{"CollectSuccess", false}});

    Grant(call.Player, *reward);
    ++progress->Collected;
    return ScriptAnswer({{"CollectSuccess", true}, {"RewardGoods", ToJson(*reward)}});
}

void AdvanceCards(Call& call, const RaceOutcome& race) {
    for (const CardRules& card : call.Config.Cards) {
        CardProgress& progress = ProgressOf(call, card);
        const TaskRules* task = CurrentTask(card, progress);
        if (!task || !IsOpen(card.Rotation, call.NowSeconds())) continue;

        ConditionData& data = progress.Counters;
        // Moved along before the filter is tested, as the filter and the streaks both work on
        // these codes. A race that the filter turns away therefore still becomes the previous one
        // for the next race.
        data.PrevTrackShortCode = std::exchange(data.TrackShortCode, race.Track);
        data.PrevVehicleShortCode = std::exchange(data.VehicleShortCode, race.Car);
        if (Holds(task->Filter, data)) {
            CountRace(data, race);
        } else {
            // A race that does not pass the filter breaks the streaks but leaves the totals as
            // they were.
            data.TrackPlaysInARow = data.TrackWinsInARow = data.VehiclePlaysInARow = data.VehicleWinsInARow = 0;
        }
    }
}

Json DescribeCards(Call& call) {
    Json cards = Json::object();
    for (const CardRules& card : call.Config.Cards) {
        const CardProgress& progress = ProgressOf(call, card);
        cards[card.ShortCode] = {{"CompletedCount", progress.Completed},
                                 {"CollectedCount", progress.Collected},
                                 {"ConditionData", DescribeCounters(progress.Counters)}};
    }
    return cards;
}

}  // namespace Server
