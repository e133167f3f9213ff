#pragma once

#include <vector>

#include "services/cards/reward_card.h"

namespace Brimvale {

class Game;

/// Holds the reward cards, and after every account refresh tells the server when a task is done or has failed.
class RewardCardsManager {
public:
    using RewardCard = Brimvale::RewardCard;
    using RewardCardTask = Brimvale::RewardCardTask;
    using RewardCardStatus = Brimvale::RewardCardStatus;
    using RewardConditionLogic = Brimvale::RewardConditionLogic;
    using ConditionData = Brimvale::ConditionData;
    using ConditionField = Brimvale::ConditionField;

    explicit RewardCardsManager(Game& game) : owner(game) {}

    void LoadFrom(const CloudConfiguration& configuration);

    /// Reports at most one outcome. The account refresh that follows a report calls this again, for the next one.
    void UpdateCards(Game& game);

    /// The number of cards with a completed task whose reward is waiting.
    int GetUncollectedCardsCount(const Game& game) const;

    const std::vector<RewardCard>& RewardCards() const { return rewardCards; }

    /// The statuses of the current account; empty before there is one. Valid until the next account refresh.
    const RewardCardStatusMap& RewardCardStatuses() const;

    static bool EvaluateCondition(const RewardCardStatus& status, const RewardConditionLogic& logic) {
        return logic.HoldsFor(status);
    }
    static double EvaluateDistance(const RewardCardStatus& status, const RewardConditionLogic& logic) {
        return logic.DistanceFor(status);
    }
    static double EvaluateTotal(const RewardCardStatus& /*status*/, const RewardConditionLogic& logic) {
        return logic.TotalDistance();
    }

private:
    Game& owner;
    std::vector<RewardCard> rewardCards;
};

}  // namespace Brimvale
