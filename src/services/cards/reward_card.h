#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/conditions/condition_logic.h"
#include "services/account/virtual_goods.h"
#include "services/cards/reward_card_status.h"

namespace Brimvale {

class ILogger;
struct CloudConfiguration;

/// A condition tree over a card's counters. It comes from the server, so a badly typed comparison just fails.
class RewardConditionLogic : public Utils::ConditionLogic {
public:
    RewardConditionLogic() : ConditionLogic(MixedKinds::Fail) {}
    explicit RewardConditionLogic(const std::optional<SerializedCondition>& data);

    bool HoldsFor(const RewardCardStatus& status) const;

    /// What is left to do, in the units shown to the player.
    double DistanceFor(const RewardCardStatus& status) const;

    /// The distance from a fresh start: the full length of a progress bar.
    double TotalDistance() const;
};

struct RewardCardTask {
    std::string ShortCode;
    std::string Title;
    std::string Description;
    std::string ProgressFormat;  ///< {0} is the amount done and {1} the total.
    VirtualGoods RewardGoods;
    RewardConditionLogic Filter;      ///< Whether the task applies to what was raced last.
    RewardConditionLogic Imperative;  ///< Must keep holding, or the task starts over.
    RewardConditionLogic Condition;   ///< Completes the task.
};

/// Tasks done one after another during a window that repeats.
struct RewardCard {
    static constexpr int32_t kOpensOnce = 0;    ///< As RotationCycle.
    static constexpr int32_t kAlwaysOpen = -1;  ///< As RotationCycle.

    std::string ShortCode;
    std::string Title;
    std::string Description;
    VirtualGoods RewardGoods;      ///< The card's own reward, after all its tasks.
    int64_t RotationStart = 0;     ///< Server seconds.
    int32_t RotationDuration = 0;  ///< Seconds that the card stays open in each cycle.
    int32_t RotationCycle = 0;     ///< Seconds between openings.
    std::vector<RewardCardTask> Tasks;

    /// Seconds since the window last opened; 0 or less before the first opening.
    int64_t RotationPhase(int64_t nowSeconds) const;
};

/// What the client tells the server about a card's current task.
struct RewardCardTaskReport {
    static constexpr int32_t kImperativeFailed = 0;
    static constexpr int32_t kConditionMet = 1;

    std::string CardShortCode;
    int32_t TaskIndex = 0;
    int32_t Action = kConditionMet;

    bool operator==(const RewardCardTaskReport&) const = default;
};

/// Builds the cards in server order. Task codes that name no task are dropped.
std::vector<RewardCard> BuildRewardCards(const CloudConfiguration& configuration, ILogger& logger);

/// The first outcome to report among the current tasks of the open cards. Each open card that it visits is given an
/// empty status when it has none.
std::optional<RewardCardTaskReport> JudgeRewardCards(const std::vector<RewardCard>& cards,
                                                     RewardCardStatusMap& statuses, int64_t nowSeconds);

}  // namespace Brimvale
