/*
 * Fetches the player's account and works out what is new in it. Answers come in through
 * MainThread; a direct one goes straight to ApplyAccountDetails, while a deferred one is parked
 * until ApplyDeferredAccountDetails asks for it. Before the account is replaced, old and new are
 * compared, and the differences become the notes on chests and car levels. Car levels are not
 * stored here but solved from the number of copies owned.
 */
#include <algorithm>
#include <optional>
#include <stdexcept>
#include <utility>

#include "core/game.h"
#include "core/global_game_constants.h"
#include "core/logging/logger.h"
#include "services/account/client_only_player_account_details.h"
#include "services/account/player_account_details.h"
#include "services/backend/backend.h"
#include "services/cards/reward_cards_manager.h"
#include "services/level_up/vehicle_level_up.h"
#include "vehicle/tuning/car_configuration.h"

namespace Brimvale {
namespace {

constexpr std::string_view kCarPrefix = "CAR_";
constexpr int kRarityOfUnknownCars = 1;

/// The request's result. Unlike Future::Value, it turns a cancellation into a fault.
template <typename T>
const T& ResultOf(const Engine::Future<T>& request) {
    if (request.IsCancelled()) throw std::runtime_error("The request was cancelled.");
    return request.Value();
}

// Compares slot numbers only: with slots 0 and 2 filled before and 0, 1 and 2 now, the result is
// 1. A different chest in a slot that was already filled does not count as new.
std::optional<int> FindNewlyFilledSlot(const std::vector<RewardChest>& before, const std::vector<RewardChest>& after) {
    for (const RewardChest& chest : after) {
        const bool isInASlot = chest.slot >= 0 && chest.slot < RewardChest::kSlotCount;
        if (isInASlot && std::ranges::find(before, chest.slot, &RewardChest::slot) == before.end()) return chest.slot;
    }
    return std::nullopt;
}

int RarityOf(const std::string& carShortCode) {
    const auto car = Game::AllCarConfigsByVehicleID().find(carShortCode);
    return car == Game::AllCarConfigsByVehicleID().end() ? kRarityOfUnknownCars : car->second->VehicleRarity;
}

}  // namespace

Engine::Future<> Game::UpdatePlayerAccountDetails(bool deferred) {
    return MainThread.Then(Backend.GetPlayerAccountDetails(), [this, deferred](const auto& request) {
        const std::shared_ptr<PlayerAccountDetails>& details = ResultOf(request);
        if (deferred) {
            deferredAccountDetails = details;
            // The stamp tells later whether a direct answer came in between. Parked at count 3,
            // the details still apply while the count is 3, but not once a direct fetch has made
            // it 4.
            deferredAccountDetailsOrderNum = lastDirectlyAppliedAccountDetailsOrderNum;
        } else {
            ++lastDirectlyAppliedAccountDetailsOrderNum;
            ApplyAccountDetails(details);
        }
    });
}

void Game::RefreshAccount(bool deferred) {
    MainThread.Then(UpdatePlayerAccountDetails(deferred), [this, deferred](const Engine::Future<>& fetch) {
        if (!fetch.Succeeded() && !deferred) HandleBackendError(fetch.Error());
        fetch.Error();
    });
}

void Game::ApplyDeferredAccountDetails() {
    // Empties the parking place whatever follows, so the same details are applied at most once and
    // outdated ones do not linger.
    std::shared_ptr<PlayerAccountDetails> details = std::exchange(deferredAccountDetails, nullptr);
    if (details && deferredAccountDetailsOrderNum >= lastDirectlyAppliedAccountDetailsOrderNum) {
        ApplyAccountDetails(std::move(details));
    }
}

void Game::ApplyAccountDetails(std::shared_ptr<PlayerAccountDetails> details) {
    // Must come first: the comparison needs the old account, and the move in the next statement
    // leaves `details` null.
    UpdateClientOnlyPlayerAccountDetails(Player.accountDetails.get(), details.get());
    Player.accountDetails = std::move(details);
    RewardCardsManager->UpdateCards(*this);
}

void Game::UpdateClientOnlyPlayerAccountDetails(const PlayerAccountDetails* previousDetails,
                                                const PlayerAccountDetails* newDetails) {
    auto& news = Player.clientOnlyAccountDetails;
    if (!news) {
        // The first account only sets up the notes. Without this return, a sign-in could celebrate
        // cars that the player has long owned.
        news = std::make_shared<ClientOnlyPlayerAccountDetails>();
        return;
    }
    if (!previousDetails || !newDetails || previousDetails == newDetails) return;

    ++news->PlayerAccountDetailsFetchCount;
    if (const auto slot = FindNewlyFilledSlot(previousDetails->RewardChests, newDetails->RewardChests)) {
        // Holds one slot: a later find overwrites it, while a fetch without a new chest leaves the
        // earlier note standing.
        news->NewlyAcquiredRewardChestInSlot = *slot;
    }
    NoteNewCarLevels(previousDetails->VirtualGoods, newDetails->VirtualGoods);
}

void Game::NoteNewCarLevels(const VirtualGoods& previousGoods, const VirtualGoods& newGoods) {
    std::vector<CarLevelUpEvent>& levelUps = Player.clientOnlyAccountDetails->CarLevelUps;
    for (const auto& [shortCode, count] : newGoods) {
        if (!shortCode.starts_with(kCarPrefix)) continue;
        const int rarity = RarityOf(shortCode);
        int previousCount = 0;
        // A car that was not owned before starts from level 0, so that its level 1 is noted too.
        const int previous =
            previousGoods.TryGetValue(shortCode, previousCount) ? SolveCarLevel(rarity, previousCount) : 0;
        const int reached = SolveCarLevel(rarity, count);
        // Notes every level passed, not just the last: from level 2 to 4 gives events for 3 and 4.
        // An equal or lower level gives none.
        for (int level = previous + 1; level <= reached; ++level) {
            const CarLevelUpEvent event{shortCode, level};
            // Events pile up over several fetches, so one that is still listed is not added again.
            if (std::ranges::find(levelUps, event) == levelUps.end()) levelUps.push_back(event);
        }
    }
}

int Game::SolveCarLevel(int carRarity, int ownedCount) const {
    // Stands in until the constants arrive, with the default costs of 99 copies for each level.
    static const GlobalGameConstants fallback;
    return VehicleLevelUp::SolveLevelUpInfo(GameConstants ? *GameConstants : fallback, carRarity, ownedCount).level;
}

int Game::SolveLocalPlayerCarLevel(const std::string& carShortCode, int carRarity) const {
    int count = 0;
    if (Player.accountDetails && Player.accountDetails->VirtualGoods.TryGetValue(carShortCode, count)) {
        return SolveCarLevel(carRarity, count);
    }
    logger.LogWarning(
        "Player entered battle state with car \"" + carShortCode +
        "\", that was not found in his list of virtual goods. Could not solve car level, assuming level 1.");
    return 1;
}

Engine::Future<bool> Game::CollectRewardCard(const std::string& shortCode, int taskIndex) {
    return MainThread.Then(Backend.RewardCardCollectReward(shortCode, taskIndex), [this](const auto& request) {
        // The empty message means that nothing is logged here, only the sign-in is started again.
        // ResultOf still runs afterwards, so a cancelled request reaches the caller as a fault
        // rather than as false.
        if (!request.Succeeded()) HandleBackendError();
        return ResultOf(request).has_value();
    });
}

}  // namespace Brimvale
