/*
 * Turns the backend's account and catalogue answers into game records. Fields are read one by one,
 * each with its own default, so a single bad value does not lose the rest of the answer.
 * ReadAccount fills the top-level fields first and the script data last, because the script data
 * adds energy on top of what the account already holds. ReadGoods is shared with the other readers
 * of the namespace.
 */
#include "core/util/text.h"
#include "services/account/player_account_details.h"
#include "services/wire/answers.h"

namespace Brimvale::Wire {
namespace {

ConditionData ReadConditionData(JsonView source) {
    ConditionData data{.PrevTrackShortCode = source["PrevTrackShortCode"].Text().value_or("NONE"),
                       .PrevVehicleShortCode = source["PrevVehicleShortCode"].Text().value_or("NONE"),
                       .TrackShortCode = source["TrackShortCode"].Text().value_or("NONE"),
                       .VehicleShortCode = source["VehicleShortCode"].Text().value_or("NONE")};
    // Each table entry pairs a JSON key with the member it fills, so a counter added to
    // ConditionCounters() is read here without further change.
    for (const ConditionCounter& counter : ConditionCounters()) {
        data.*counter.Member = source[counter.Name].Int64().value_or(0);
    }
    return data;
}

RewardCardStatusMap ReadCardStatuses(JsonView source) {
    RewardCardStatusMap statuses;
    for (const auto& [code, status] : source.Members()) {
        statuses[code] = {.ShortCode = code,
                          .CompletedCount = status["CompletedCount"].Int32().value_or(0),
                          .CollectedCount = status["CollectedCount"].Int32().value_or(0),
                          .ConditionData = ReadConditionData(status["ConditionData"])};
    }
    return statuses;
}

// A missing slot becomes -1, which keeps it apart from a chest sent with slot 0.
RewardChest ReadChest(JsonView chest) {
    return {.chestVisualShortCode = chest["chestVisualShortCode"].Text().value_or(""),
            .slot = chest["slot"].Int32().value_or(-1),
            .receiveTime = chest["receiveTime"].Int32().value_or(0),
            .unlockDurationSeconds = chest["unlockDurationSeconds"].Int32().value_or(0),
            .unlockFinishTime = chest["unlockFinishTime"].Int32().value_or(0)};
}

LastOpenedRewardChestItems ReadLastOpenedChest(JsonView source) {
    LastOpenedRewardChestItems items{.chestVisualShortCode = source["chestVisualShortCode"].Text().value_or("")};
    for (const auto& [code, amount] : ReadGoods(source["goods"])) {
        // Zero and negative amounts are left out: {"A": 3, "B": 0} gives a bag with A alone.
        if (amount > 0) items.goods.Add(code, amount);
    }
    return items;
}

void ReadAccountScriptData(JsonView script, PlayerAccountDetails& account) {
    account.maxEnergy = script["maxEnergy"].Int64().value_or(0);
    account.lastEnergyGainTimestamp = script["lastEnergyUpdate"].Int64().value_or(0);
    account.nextEnergyGainTimestamp = script["nextEnergyUpdate"].Int64().value_or(0);
    account.firstLogin = script["firstLogin"].Int64().value_or(0);
    account.stuntPoints = script["stuntPoints"].Int32().value_or(0);
    account.RewardCardsRotationData = ReadCardStatuses(script["rewardCardsRotationData"]);
    for (const auto& [code, count] : script["vehicleUseCounts"].Members()) {
        account.VehicleUseCounts[code] = count.Int64().value_or(0);
    }
    account.RewardChests = ReadList(script["rewardChests"], ReadChest);
    account.LastOpenedRewardChestItems = ReadLastOpenedChest(script["lastOpenedRewardChestItems"]);

    const int64_t given = script["energyGiven"].Int64().value_or(0);
    // Adds without overflowing by lowering the balance first. With a balance of INT64_MAX - 5 and
    // 10 given, min picks INT64_MAX - 10 and the sum is exactly INT64_MAX. The check for a
    // positive gift comes first because INT64_MAX - given would itself overflow for a negative
    // one.
    if (given > 0) account.energy() = std::min(account.energy(), INT64_MAX - given) + given;
}

std::shared_ptr<VirtualGood> ReadCatalogueEntry(JsonView entry) {
    auto good = std::make_shared<VirtualGood>();
    good->shortCode = entry["shortCode"].Text().value_or("");
    good->name = entry["name"].Text().value_or("");
    good->description = entry["description"].Text().value_or("");
    good->cost = ReadGoods(entry["currencyCosts"]);
    // Without a sent limit the good keeps the one it was constructed with.
    good->maxQuantity = entry["maxQuantity"].Int64().value_or(good->maxQuantity);
    if (const auto tags = entry["tags"].Text()) {
        // Trimming lets the list be written with spaces: "fast, red" gives "fast" and "red".
        for (const std::string_view tag : Text::Split(*tags, ',')) good->tags.emplace_back(Text::Trim(tag));
    }
    return good;
}

}  // namespace

VirtualGoods ReadGoods(JsonView goods) {
    VirtualGoods bag;
    // Zero amounts are passed to Add as well; a caller that wants real gains alone filters them,
    // as ReadLastOpenedChest does.
    for (const auto& [code, amount] : goods.Members()) bag.Add(code, amount.Int32().value_or(0));
    return bag;
}

std::shared_ptr<PlayerAccountDetails> ReadAccount(JsonView answer) {
    auto account = std::make_shared<PlayerAccountDetails>();
    account->userId = answer["userId"].Text().value_or("");
    account->displayName = answer["displayName"].Text().value_or("");
    if (account->displayName.empty()) account->displayName = "Guest";
    // The codes already in the map decide what is read. A currency the map lacks is ignored, and
    // one the answer lacks is set to 0.
    for (auto& [code, balance] : account->CurrenciesByShortCode)
        balance = answer["currencies"][code].Int64().value_or(0);
    account->VirtualGoods = ReadGoods(answer["virtualGoods"]);
    ReadAccountScriptData(answer["scriptData"], *account);
    return account;
}

VirtualGoodList ReadCatalogue(JsonView answer) {
    VirtualGoodList goods;
    for (const JsonView& entry : answer["virtualGoods"].Elements()) {
        // An entry without the flag counts as enabled.
        if (!entry["disabled"].Flag().value_or(false)) goods.push_back(ReadCatalogueEntry(entry));
    }
    return goods;
}

}  // namespace Brimvale::Wire
