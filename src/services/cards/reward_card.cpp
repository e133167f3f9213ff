/*
 * Turns the server's card configuration into cards with loaded conditions, and judges those cards
 * against the player's statuses. BuildRewardCards resolves the task codes of each card;
 * JudgeRewardCards then walks the cards, skips the closed ones and has JudgeCurrentTask look at
 * one task per card, stopping at the first outcome. Conditions reach a status's counters through
 * numbered fields, so loading, evaluation and scaling must agree on the numbering of
 * ConditionField.
 */
#include "services/cards/reward_card.h"

#include <map>

#include "core/logging/logger.h"
#include "services/config/cloud_configuration.h"

namespace Brimvale {
namespace {

// The reader holds a reference to the status, so it must not outlive it. Both callers use it up
// within a single evaluation.
Utils::ConditionLogic::FieldValueReader FieldsOf(const RewardCardStatus& status) {
    return [&status](int32_t field) {
        return ConditionFieldMapping(status.ConditionData, static_cast<ConditionField>(field));
    };
}

double ScaleOf(int32_t field) {
    return ConditionScaleMapping(static_cast<ConditionField>(field));
}

RewardCardTask BuildTask(const RewardCardTaskConfiguration& task) {
    return {.ShortCode = task.ShortCode,
            .Title = task.Title,
            .Description = task.Description,
            .ProgressFormat = task.ProgressFormat,
            .RewardGoods = task.RewardGoods,
            .Filter = RewardConditionLogic(task.Filter),
            .Imperative = RewardConditionLogic(task.Imperative),
            .Condition = RewardConditionLogic(task.Condition)};
}

// The order of the checks decides the outcome: a task whose imperative is broken is reported as
// failed even when its condition holds as well.
std::optional<int32_t> JudgeCurrentTask(const RewardCard& card, const RewardCardStatus& status) {
    const bool awaitsCollection = status.CollectedCount < status.CompletedCount;
    // A completed task blocks the next one until its reward is collected. The range check also
    // protects the index below: with three tasks, a CompletedCount of 3 means that no task is
    // left.
    if (awaitsCollection || status.CompletedCount < 0 || status.CompletedCount >= std::ssize(card.Tasks)) {
        return std::nullopt;
    }
    const RewardCardTask& task = card.Tasks[static_cast<size_t>(status.CompletedCount)];
    if (!task.Filter.HoldsFor(status)) return std::nullopt;
    // While all counters are at zero, an imperative that does not hold is not a failure, because
    // there is no progress to lose.
    if (status.HasConditionProgress() && !task.Imperative.HoldsFor(status)) {
        return RewardCardTaskReport::kImperativeFailed;
    }
    if (task.Condition.HoldsFor(status)) return RewardCardTaskReport::kConditionMet;
    return std::nullopt;
}

}  // namespace

// Delegating to the default constructor sets the rule for mixed kinds before the tree is loaded.
// Names become the same numbers that FieldsOf and ScaleOf cast back.
RewardConditionLogic::RewardConditionLogic(const std::optional<SerializedCondition>& data) : RewardConditionLogic() {
    Load(data, [](const std::string& name) { return static_cast<int32_t>(ConditionFieldNameMapping(name)); });
}

bool RewardConditionLogic::HoldsFor(const RewardCardStatus& status) const {
    return Evaluate(FieldsOf(status));
}

double RewardConditionLogic::DistanceFor(const RewardCardStatus& status) const {
    return EvaluateScaledDistance(FieldsOf(status), ScaleOf);
}

double RewardConditionLogic::TotalDistance() const {
    return EvaluateScaledDistance([](int32_t) { return FieldValue(int64_t{0}); }, ScaleOf);
}

// With a start of 1000 and a cycle of 100, the time 1250 gives 250 elapsed and a phase of 50: open
// for a duration of 60, closed for one of 40.
int64_t RewardCard::RotationPhase(int64_t nowSeconds) const {
    if (RotationCycle == kAlwaysOpen) return 0;
    int64_t elapsed = 0;
    // A difference too large for 64 bits counts as the longest possible time instead of wrapping
    // round.
    if (__builtin_sub_overflow(nowSeconds, RotationStart, &elapsed)) elapsed = INT64_MAX;
    // A card that opens once has a cycle of 0, which must not reach the remainder as a divisor.
    return RotationCycle == kOpensOnce ? elapsed : elapsed % RotationCycle;
}

std::vector<RewardCard> BuildRewardCards(const CloudConfiguration& configuration, ILogger& logger) {
    std::map<std::string, const RewardCardTaskConfiguration*> tasks;
    for (const RewardCardTaskConfiguration& task : configuration.RewardCardTasks) {
        // The first task with a given code stays in the map; a later duplicate is logged and
        // ignored.
        if (!tasks.emplace(task.ShortCode, &task).second) {
            logger.LogError("RewardCardTaskConfiguration with ID " + task.ShortCode + " already exists!");
        }
    }

    std::vector<RewardCard> cards;
    for (const RewardCardConfiguration& source : configuration.RewardCards) {
        cards.push_back({.ShortCode = source.ShortCode,
                         .Title = source.Title,
                         .Description = source.Description,
                         .RewardGoods = source.RewardGoods,
                         .RotationStart = source.RotationStart,
                         .RotationDuration = source.RotationDuration,
                         .RotationCycle = source.RotationCycle,
                         .Tasks = {}});
        for (const std::string& code : source.Tasks) {
            if (const auto task = tasks.find(code); task != tasks.end()) {
                cards.back().Tasks.push_back(BuildTask(*task->second));
            }
        }
    }
    return cards;
}

std::optional<RewardCardTaskReport> JudgeRewardCards(const std::vector<RewardCard>& cards,
                                                     RewardCardStatusMap& statuses, int64_t nowSeconds) {
    for (const RewardCard& card : cards) {
        if (card.RotationPhase(nowSeconds) >= card.RotationDuration) continue;
        // An existing status is left as it is. A new one starts with zero counts, so the card's
        // first task is judged.
        const RewardCardStatus& status =
            statuses.try_emplace(card.ShortCode, RewardCardStatus{.ShortCode = card.ShortCode}).first->second;
        if (const auto action = JudgeCurrentTask(card, status)) {
            return RewardCardTaskReport{card.ShortCode, status.CompletedCount, *action};
        }
    }
    return std::nullopt;
}

}  // namespace Brimvale
