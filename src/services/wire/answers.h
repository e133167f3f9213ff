#pragma once

#include <memory>
#include <string>
#include <vector>

#include "sdk/backend/json_view.h"
#include "services/account/virtual_good.h"
#include "services/backend/backend_responses.h"

namespace Brimvale {

class ILogger;
struct GlobalGameConstants;
struct Leaderboard;
struct PlayerAccountDetails;
struct TrackMetaData;

/// Readers of the backend's answers. None of them throws: whatever is missing or malformed takes a fixed default.
namespace Wire {

using Sdk::JsonView;

/// Reads every element of a list; anything that is not a list has none.
template <typename Reader>
auto ReadList(JsonView list, Reader read) {
    std::vector<decltype(read(list))> records;
    for (const JsonView& element : list.Elements()) records.push_back(read(element));
    return records;
}

/// An object of amounts by short code. An amount that is not a number counts as 0.
VirtualGoods ReadGoods(JsonView goods);

// These two take the whole answer.
std::shared_ptr<PlayerAccountDetails> ReadAccount(JsonView answer);
VirtualGoodList ReadCatalogue(JsonView answer);

// These take the answer's script data.

/// Null when the answer carries no constants.
std::shared_ptr<const GlobalGameConstants> ReadGameConstants(JsonView scriptData);
std::vector<TrackMetaData> ReadTracks(JsonView scriptData, ILogger& logger);
std::shared_ptr<StartBattleResponse> ReadBattleStart(JsonView scriptData, const std::string& trackID, ILogger& logger);
std::shared_ptr<BattleResultResponse> ReadBattleResult(JsonView scriptData);
std::shared_ptr<const Leaderboard> ReadLeaderboard(JsonView scriptData);
RewardCardTaskCompletion ReadTaskCompletion(JsonView scriptData);
std::optional<VirtualGoods> ReadCollectedReward(JsonView scriptData);

}  // namespace Wire
}  // namespace Brimvale
