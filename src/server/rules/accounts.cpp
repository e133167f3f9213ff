#include "server/rules/accounts.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/util/text.h"
#include "engine/base/crypto.h"
#include "engine/base/utf8.h"
#include "server/account_limiter.h"
#include "server/name_skeleton.h"
#include "server/rules/cards.h"
#include "server/rules/chests.h"
#include "server/rules/wallet.h"

namespace Server {
namespace {

constexpr size_t kMinDeviceIdCharacters = 16;
constexpr size_t kMaxDeviceIdCharacters = 128;
constexpr size_t kSessionTokenBytes = 32;
constexpr size_t kMaxNameCharacters = 24;

/// Whole characters from the front of valid UTF-8, in at most that many bytes.
std::string_view CutToBytes(std::string_view text, int64_t bytes) {
    if (std::ssize(text) <= bytes) return text;
    auto end = static_cast<size_t>(std::max<int64_t>(bytes, 0));
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xc0) == 0x80) --end;  // Inside a character.
    return text.substr(0, end);
}

/// Other players will see the name, so it keeps no mark that could make it read backwards or pass for another's. A
/// joiner stays only inside an emoji, which it makes of two.
std::string CleanName(std::string_view typed) {
    return Engine::Utf8::Truncate(Brimvale::Text::Trim(Engine::Utf8::WithoutInvisibleMarks(typed)), kMaxNameCharacters);
}

/// The name as typed, unless it could pass for another player's, whose own it stays: then with a mark that no other
/// player has, the number of this player's account.
std::string DistinctName(Call& call, const std::string& typed) {
    constexpr int kMostMarks = 8;
    std::string name = typed;
    for (int attempt = 0; call.Db.IsNameLookAlikeTaken(call.Player, NameSkeleton(name)); ++attempt) {
        Require(attempt < kMostMarks, "NAME_TAKEN", "That name is taken. Choose another.");
        name = attempt == 0 ? fmt::format("{} #{}", typed, call.Player.Id)
                            : fmt::format("{} #{}-{}", typed, call.Player.Id, attempt);
    }
    return name;
}

Player CreatePlayer(Call& call, const std::string& deviceId) {
    AccountLimiter* limiter = call.ClientAddress.empty() ? nullptr : call.NewAccounts;
    Require(!limiter || limiter->Allows(call.ClientAddress, call.NowMs), "TOO_MANY_ACCOUNTS",
            "Too many new players have signed up from this network address lately. Try again later.");
    if (limiter) limiter->Record(call.ClientAddress, call.NowMs);
    Player player{.FirstLoginMs = call.NowMs, .EnergyStampMs = call.NowMs};
    Grant(player, call.Config.StarterGoods);
    Grant(player, {{kEnergy, MaxEnergy(player, call.Config)}});
    call.Db.Insert(player, deviceId);
    player.UserId = fmt::format("{:016x}{:08x}", call.Random.Next(), player.Id);  // Row IDs are never used twice.
    return player;
}

}  // namespace

Json Authenticate(Call& call) {
    const std::string deviceId = call.Data.Text("deviceId");
    const size_t characters = Engine::Utf8::Length(deviceId);
    call.Data.Check(characters >= kMinDeviceIdCharacters && characters <= kMaxDeviceIdCharacters, "deviceId",
                    "must have 16 to 128 characters");
    const std::string name = CleanName(call.Data.Text("displayName", ""));

    auto known = call.Db.FindByDevice(deviceId);
    call.Player = known ? std::move(*known) : CreatePlayer(call, deviceId);
    if (!name.empty() && name != call.Player.Name) call.Player.Name = DistinctName(call, name);
    const std::string token = Engine::SecureRandomHex(kSessionTokenBytes);
    call.Db.AddSession(call.Player, token, call.NowMs);

    return {{"userId", call.Player.UserId},
            {"session", token},
            {"scriptData",
             {{"globalGameConstants", call.Config.SentConstants}, {"globalConfiguration", call.Config.SentLists}}}};
}

Json AccountDetails(Call& call) {
    const Player& player = call.Player;
    Json currencies;
    for (const char* code : {kGems, kCash, kEnergy, kTickets}) currencies[code] = AmountOf(player.Balances, code);

    // "energyGiven" would be added to a balance that is already settled.
    const Json script = {{"maxEnergy", MaxEnergy(player, call.Config)},
                         {"lastEnergyUpdate", player.EnergyStampMs},
                         {"nextEnergyUpdate", player.EnergyStampMs + call.Config.EnergyIntervalMs},
                         {"energyGiven", 0},
                         {"firstLogin", player.FirstLoginMs},
                         {"stuntPoints", player.StuntPoints},
                         {"rewardCardsRotationData", DescribeCards(call)},
                         {"vehicleUseCounts", player.CarUses},
                         {"rewardChests", DescribeChests(player)},
                         {"lastOpenedRewardChestItems", DescribeLastOpenedChest(player)},
                         {"timeStamp", call.NowMs}};
    return {{"userId", player.UserId},
            {"displayName", player.Name},
            {"currencies", currencies},
            {"virtualGoods", ToJson(player.Owned)},
            {"scriptData", script}};
}

Json DeletePlayer(Call& call) {
    call.Db.Delete(call.Player);
    return ScriptAnswer();
}

Json StoreErrorLog(Call& call) {
    const std::string log = call.Data.Text("Log");
    const int64_t cap = std::min(call.Options.ErrorLogBytes, call.Options.ErrorLogBytesPerPlayer);
    call.Db.AddErrorLog(call.Player, call.NowMs, std::string(CutToBytes(log, cap)));
    return ScriptAnswer();
}

}  // namespace Server
