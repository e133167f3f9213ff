/*
 * Takes a chest through its life in one of a few slots: AwardChest fills a free slot,
 * StartUnlockingChest sets the finish time, and OpenChest charges gems for any time left, grants
 * the loot and frees the slot. FinishesAt holds the state: zero means not started, a time to come
 * means unlocking, and a time reached means ready. The goods last opened stay with the player
 * until ClearLastOpenedChest, and no other chest opens before that.
 */
#include "server/rules/chests.h"

#include <algorithm>
#include <numeric>

#include "server/rules/wallet.h"

namespace Server {
namespace {

constexpr int64_t kSlots = 4;

// A slot number outside 0 to 3 throws InvalidData, while a valid slot without a chest is refused
// with NO_CHEST.
std::vector<Chest>::iterator RequestedChest(Call& call) {
    const auto chest =
        std::ranges::find(call.Player.Chests, call.Data.Integer("SLOT", {.Max = kSlots - 1}), &Chest::Slot);
    Require(chest != call.Player.Chests.end(), "NO_CHEST", "That slot is empty.");
    return chest;
}

/// In [0, count).
int64_t Below(Engine::Random& random, int64_t count) {
    // The count must be above zero, since it is the divisor.
    return static_cast<int64_t>(random.Next() % static_cast<uint64_t>(count));
}

Goods PreferredCandidates(const LootDraw& draw, const Player& player) {
    if (draw.Prefer == LootDraw::Preference::Any) return draw.Candidates;
    Goods preferred = draw.Candidates;
    std::erase_if(preferred, [&](const auto& candidate) {
        // Drops candidates whose ownership is the opposite of what is preferred: under Owned, one
        // that the player lacks compares false with true and goes.
        return (AmountOf(player.Owned, candidate.first) > 0) != (draw.Prefer == LootDraw::Preference::Owned);
    });
    // When no candidate fits the preference, all are used, so the draw still has something to pick
    // from.
    return preferred.empty() ? draw.Candidates : preferred;
}

std::string DrawByWeight(const Goods& candidates, Engine::Random& random) {
    const auto addWeight = [](int64_t sum, const auto& candidate) { return sum + candidate.second; };
    // Weights of 5, 3 and 2 give a ticket from 0 to 9. A ticket of 6 passes the first candidate,
    // becomes 1 and stops at the second. The ticket starts below the sum, which keeps the loop
    // inside the list.
    int64_t ticket = Below(random, std::accumulate(candidates.begin(), candidates.end(), int64_t{0}, addWeight));
    auto candidate = candidates.begin();
    while (ticket >= candidate->second) ticket -= (candidate++)->second;
    return candidate->first;
}

Goods RollLoot(Call& call, const ChestRules& kind) {
    Goods loot;
    for (const LootDraw& draw : kind.Loot) {
        // Each draw is decided on its own, so a chest may yield nothing, or the same item twice
        // with the amounts added together.
        if (call.Random.NextDouble() >= draw.Chance) continue;
        int64_t& amount = Slot(loot, DrawByWeight(PreferredCandidates(draw, call.Player), call.Random));
        amount =
            SaturatingAdd(amount, draw.MinAmount + Below(call.Random, draw.MaxAmount - draw.MinAmount + 1), INT32_MAX);
    }
    return loot;
}

}  // namespace

Json StartUnlockingChest(Call& call) {
    const auto chest = RequestedChest(call);
    const int64_t now = call.NowSeconds();
    Require(chest->FinishesAt == 0, "CHEST_STARTED", "That chest has already started unlocking.");
    // A chest that has finished but is not yet opened does not stand in the way of another.
    Require(std::ranges::none_of(call.Player.Chests, [now](const Chest& other) { return other.FinishesAt > now; }),
            "CHEST_BUSY", "Another chest is unlocking.");
    chest->FinishesAt = now + chest->UnlockSeconds;
    return ScriptAnswer();
}

Json OpenChest(Call& call) {
    Player& player = call.Player;
    const auto chest = RequestedChest(call);
    Require(chest->FinishesAt != 0, "CHEST_LOCKED", "That chest has not started unlocking.");
    Require(player.LastOpenedGoods.empty(), "CHEST_UNSEEN", "The last chest's goods have not been acknowledged.");

    // A kind that has left the configuration opens as the first kind, rather than block its slot for good.
    const ChestRules* kind = Find(call.Config.Chests, chest->ShortCode);
    if (!kind) kind = &call.Config.Chests.at(0);

    const int64_t secondsLeft = chest->FinishesAt - call.NowSeconds();
    // At 60 seconds per gem, 59 seconds left cost one gem and 60 cost two, so opening early is
    // never free.
    if (secondsLeft > 0) Charge(player, {{kGems, secondsLeft / call.Config.SecondsPerGem + 1}});
    player.LastOpenedChest = kind->ShortCode;
    // Rolled in full before the grant, so ownership preferences go by what the player had before
    // this chest.
    player.LastOpenedGoods = RollLoot(call, *kind);
    Grant(player, player.LastOpenedGoods);
    player.Chests.erase(chest);
    return ScriptAnswer();
}

Json ClearLastOpenedChest(Call& call) {
    call.Player.LastOpenedChest.clear();
    call.Player.LastOpenedGoods.clear();
    return ScriptAnswer();
}

void AwardChest(Call& call, const ChestRules& kind) {
    std::vector<Chest>& chests = call.Player.Chests;
    // Takes the lowest free slot, whatever the order of the list. With every slot full, the chest
    // is dropped without an error.
    for (int64_t slot = 0; slot < kSlots; ++slot) {
        if (std::ranges::count(chests, slot, &Chest::Slot) > 0) continue;
        chests.push_back({.ShortCode = kind.ShortCode,
                          .Slot = slot,
                          .ReceivedAt = call.NowSeconds(),
                          .UnlockSeconds = kind.UnlockSeconds});
        return;
    }
}

Json DescribeChests(const Player& player) {
    Json chests = Json::array();
    for (const Chest& chest : player.Chests) {
        chests.push_back({{"chestVisualShortCode", chest.ShortCode},
                          {"slot", chest.Slot},
                          {"receiveTime", chest.ReceivedAt},
                          {"unlockDurationSeconds", chest.UnlockSeconds},
                          {"unlockFinishTime", chest.FinishesAt}});
    }
    return chests;
}

Json DescribeLastOpenedChest(const Player& player) {
    return {{"chestVisualShortCode", player.LastOpenedChest}, {"goods", ToJson(player.LastOpenedGoods)}};
}

}  // namespace Server
