#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "services/account/virtual_goods.h"

namespace Brimvale {

class BattleRecord;

struct StartBattleResponse {
    explicit StartBattleResponse(std::string subTrackShortCode) : SubTrackShortCode(std::move(subTrackShortCode)) {}

    std::string SubTrackShortCode;  ///< The road that the backend chose for the race, or "NONE".

    std::vector<std::shared_ptr<BattleRecord>> BattleRecords;  ///< The ghosts on offer; may be empty.
};

struct BattleReward {
    VirtualGoods RewardGoods;
    VirtualGoods BonusGoods;
    VirtualGoods RacingBonusOffer;  ///< Not granted until the player accepts the offer.
};

/// The ranks and their percentages are -1 when the server sent none.
struct BattleResultResponse {
    Brimvale::BattleReward BattleReward;
    int32_t PreviousRankInLeaderboard = -1;
    int32_t PreviousRankPercentage = -1;
    int32_t CurrentRankInLeaderboard = -1;
    int32_t CurrentRankPercentage = -1;
};

struct RewardCardTaskCompletion {
    bool TaskCompleted = false;
    bool CardCompleted = false;
    VirtualGoods RewardGoods;
};

}  // namespace Brimvale
