#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/base/json_fwd.h"

namespace Brimvale {

class VirtualGoods;
struct BattleResult;
struct VirtualGood;

/// The data of the backend's requests. docs/protocol.md lists them.
namespace Wire {

/// Truncates toward zero and saturates.
int32_t ToMillimetres(float metres);
int TokenCount(const BattleResult& result);

Engine::Json AuthenticationData(const std::string& deviceId, const std::optional<std::string>& playerName);
Engine::Json PurchaseData(const VirtualGood& good, int64_t quantity);
Engine::Json StartBattleData(const std::string& trackID, const std::string& vehicleShortCode, int carLevel,
                             const VirtualGoods& cost);
Engine::Json BattleResultData(const BattleResult& result);
Engine::Json GhostData(const BattleResult& result);

/// Cuts a log that is too long, and says so at its end.
Engine::Json ErrorLogData(const std::string& errorLog);

}  // namespace Wire
}  // namespace Brimvale
