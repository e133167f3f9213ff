/*
 * Builds the JSON bodies of requests to the backend and sends nothing itself. Each function maps
 * its arguments to fixed keys, whose mixed spelling is part of the format and has to stay as it
 * is. The battle start, the battle result and the ghost carry the same recorder version.
 */
#include "services/wire/requests.h"

#include "engine/base/crypto.h"
#include "engine/base/json.h"
#include "engine/base/utf8.h"
#include "foundation/scalar.h"
#include "race/battle_result.h"
#include "race/collectible_counts.h"
#include "services/account/currency.h"
#include "services/account/virtual_good.h"
#include "services/backend/backend.h"

namespace Brimvale::Wire {
namespace {

constexpr int kRecorderVersion = 11;
// The highest code point that UTF-16 stores in one unit; those above it take a surrogate pair,
// which is two.
constexpr char32_t kLastSingleUnit = 0xFFFF;

}  // namespace

// Cuts off the fraction instead of rounding, so 1.2345 metres gives 1234.
int32_t ToMillimetres(float metres) {
    return Math::Util::TruncateToInt(metres * 1000.0f);
}

int TokenCount(const BattleResult& result) {
    return CountOf(result.CollectibleCounts, BattleCollectibleName::Token);
}

Engine::Json AuthenticationData(const std::string& deviceId, const std::optional<std::string>& playerName) {
    Engine::Json data = {{"deviceId", deviceId}};
    // Without a name the key is left out altogether; an empty name is still sent.
    if (playerName) data["displayName"] = *playerName;
    return data;
}

Engine::Json PurchaseData(const VirtualGood& good, int64_t quantity) {
    // A request names a single currency: the last key of the cost, or cash when the good has no
    // cost.
    const std::string currency = good.cost.Count() > 0 ? good.cost.Keys().back() : Currency::kCash;
    return {{"shortCode", good.shortCode}, {"quantity", quantity}, {"currencyShortCode", currency}};
}

Engine::Json StartBattleData(const std::string& trackID, const std::string& vehicleShortCode, int carLevel,
                             const VirtualGoods& cost) {
    // Starting from an explicit object makes an empty cost go out as {} and not as null.
    Engine::Json amounts = Engine::Json::object();
    for (const auto& [code, amount] : cost) amounts[code] = amount;
    return {{"ShortCode", trackID},
            {"VehicleShortCode", vehicleShortCode},
            {"VehicleLevel", carLevel},
            {"COST2", amounts},
            {"RECORDERVERSION", kRecorderVersion}};
}

// The two outcome flags are sent as the numbers 1 and 0, not as booleans.
Engine::Json BattleResultData(const BattleResult& result) {
    return {{"ShortCode", result.TrackID},
            {"SubTrackShortCode", result.SubTrackShortCode},
            {"CAR", result.CarShortCode},
            {"CARLEVEL", result.CarLevel},
            {"PLACEMENT", result.Placement},
            {"STUNTPOINTS", result.StuntPoints},
            {"TIMEMS", result.TimeMS},
            {"ROAD_DISTANCE", ToMillimetres(result.RoadDistance)},
            {"AIR_DISTANCE", ToMillimetres(result.AirRoadDistance)},
            {"TOKEN_COUNT", TokenCount(result)},
            {"RECORDERVERSION", kRecorderVersion},
            {"ISGHOSTWIN", result.IsGhostWin ? 1 : 0},
            {"COMPLETED_RACE", result.CompletedRace ? 1 : 0}};
}

Engine::Json GhostData(const BattleResult& result) {
    // JSON text cannot hold arbitrary bytes, so the recording travels as Base64, the encoding
    // ReadGhost expects for ghosts.
    return {{"GHOST", Engine::EncodeBase64(result.Ghost)},
            {"ShortCode", result.TrackID},
            {"SubTrackShortCode", result.SubTrackShortCode},
            {"CAR", result.CarShortCode},
            {"CARLEVEL", result.CarLevel},
            {"TIMEMS", result.TimeMS},
            {"RECORDERVERSION", kRecorderVersion}};
}

Engine::Json ErrorLogData(const std::string& errorLog) {
    std::string kept;
    size_t units = 0;
    for (std::string_view rest = errorLog; !rest.empty();) {
        const char32_t character = Engine::Utf8::Take(rest);
        units += character > kLastSingleUnit ? 2 : 1;
        // Checked before the character is appended, so a cut falls between characters and never
        // splits one. With a limit of 4, three letters and an emoji count 3 + 2 = 5 units, and the
        // three letters are kept. The notice is added after counting.
        if (units > IBackend::kMostErrorLogUnits) return {{"Log", kept + "\n----Log file truncated for size----"}};
        Engine::Utf8::Append(kept, character);
    }
    return {{"Log", kept}};
}

}  // namespace Brimvale::Wire
