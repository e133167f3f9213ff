/*
 * Reads the answers about battles, the leaderboard and reward cards. A battle start yields the
 * sub-track and the ghosts to race against, and each ghost is decoded on its own so that a broken
 * one is logged and dropped without spoiling the start. The other readers map fields directly and
 * pick defaults that stay distinguishable from real values where that matters.
 */
#include "core/logging/logger.h"
#include "core/util/name_generator.h"
#include "engine/base/crypto.h"
#include "race/ghost/battle_record.h"
#include "services/leaderboard/leaderboard.h"
#include "services/wire/answers.h"

namespace Brimvale::Wire {
namespace {

constexpr const char* DefaultGhostVehicleID = "CAR_RAZORBACK";
constexpr int DefaultGhostVehicleLevel = 5;
// Limits the encoded text, not the recording: 1,048,576 characters of Base64 decode to at most
// 786,432 bytes.
constexpr size_t kMaxGhostTextBytes = 1 << 20;

// Null tells ReadBattleStart to leave this ghost out; the reason has been logged by then.
std::shared_ptr<BattleRecord> ReadGhost(JsonView ghost, const std::string& trackID, ILogger& logger) {
    const std::string text = ghost["ghost"].Text().value_or("");
    if (text.empty()) {
        logger.LogWarning("Battle start received null or empty ghost data.");
        return nullptr;
    }
    // The size is checked first so that an oversized text is never decoded. It ends as an empty
    // optional, just like a failed decoding, and so shares the warning below.
    auto recording = text.size() <= kMaxGhostTextBytes ? Engine::DecodeBase64(text) : std::nullopt;
    if (!recording) {
        logger.LogWarning("Battle start received malformed ghost data.");
        return nullptr;
    }
    std::string name = ghost["displayName"].Text().value_or("");
    // Covers both a missing name and one sent empty.
    if (name.empty()) name = Utils::NameGenerator::GetRandomName();
    return std::make_shared<BattleRecord>(trackID, std::move(name),
                                          ghost["carShortCode"].Text().value_or(DefaultGhostVehicleID),
                                          ghost["carLevel"].Int32().value_or(DefaultGhostVehicleLevel),
                                          ghost["timeMS"].Int32().value_or(0), std::move(*recording));
}

// Serves the player's own row as well as the top list. The totals are keyed by placement counted
// from zero, so "0" fills "1st's" and "3" fills "4th's". A missing score becomes INT32_MIN, so it
// cannot pass for a real score of 0.
LeaderboardProperties ReadRanking(JsonView ranking) {
    const JsonView totals = ranking["placementTotals"];
    return {{"Rank", ranking["rank"].Int32().value_or(0)},
            {"Player", ranking["userName"].Text().value_or("U/k")},
            {"Score", ranking["playerScore"].Int32().value_or(INT32_MIN)},
            {"1st's", totals["0"].Int32().value_or(0)},
            {"2nd's", totals["1"].Int32().value_or(0)},
            {"3rd's", totals["2"].Int32().value_or(0)},
            {"4th's", totals["3"].Int32().value_or(0)}};
}

}  // namespace

std::shared_ptr<StartBattleResponse> ReadBattleStart(JsonView scriptData, const std::string& trackID, ILogger& logger) {
    auto response = std::make_shared<StartBattleResponse>(scriptData["subTrackShortCode"].Text().value_or("NONE"));
    for (const JsonView& ghost : scriptData["ghosts"].Elements()) {
        // The ghosts that can be read keep their order. Three ghosts with a malformed second one
        // give two records, so the list may be shorter than the one sent, or empty.
        if (auto record = ReadGhost(ghost, trackID, logger)) response->BattleRecords.push_back(std::move(record));
    }
    return response;
}

// Ranks and percentages that were not sent become -1, which keeps them apart from a real 0.
std::shared_ptr<BattleResultResponse> ReadBattleResult(JsonView scriptData) {
    return std::make_shared<BattleResultResponse>(
        BattleResultResponse{.BattleReward = {.RewardGoods = ReadGoods(scriptData["rewardGoods"]),
                                              .BonusGoods = ReadGoods(scriptData["bonusRewardGoods"]),
                                              .RacingBonusOffer = ReadGoods(scriptData["racingBonusRewardOffer"])},
                             .PreviousRankInLeaderboard = scriptData["previousRank"].Int32().value_or(-1),
                             .PreviousRankPercentage = scriptData["previousRankPercentage"].Int32().value_or(-1),
                             .CurrentRankInLeaderboard = scriptData["currentRank"].Int32().value_or(-1),
                             .CurrentRankPercentage = scriptData["currentRankPercentage"].Int32().value_or(-1)});
}

// The player's row is built even when playerRankingInfo is missing; it then holds the defaults of
// ReadRanking, with rank 0.
std::shared_ptr<const Leaderboard> ReadLeaderboard(JsonView scriptData) {
    return std::make_shared<Leaderboard>(LeaderboardSchema::GlobalPlayerScoreLeaderboardSchema(),
                                         ReadRanking(scriptData["playerRankingInfo"]),
                                         ReadList(scriptData["topPlayerRankingInfos"], ReadRanking));
}

RewardCardTaskCompletion ReadTaskCompletion(JsonView scriptData) {
    return {.TaskCompleted = scriptData["TaskCompleted"].Flag().value_or(false),
            .CardCompleted = scriptData["CardCompleted"].Flag().value_or(false),
            .RewardGoods = ReadGoods(scriptData["RewardGoods"])};
}

std::optional<VirtualGoods> ReadCollectedReward(JsonView scriptData) {
    // Nothing collected gives nullopt, while a success with no goods gives an empty bag, so
    // callers can tell the two apart. A missing flag counts as no success.
    if (!scriptData["CollectSuccess"].Flag().value_or(false)) return std::nullopt;
    return ReadGoods(scriptData["RewardGoods"]);
}

}  // namespace Brimvale::Wire
