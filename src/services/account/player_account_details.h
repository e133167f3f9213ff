#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "services/account/currency.h"
#include "services/account/reward_chest.h"
#include "services/account/virtual_goods.h"
#include "services/cards/reward_card_status.h"

namespace Brimvale {

/// A snapshot of the player's account on the server. Every account answer replaces it as a whole.
struct PlayerAccountDetails {
    std::string userId;
    std::string displayName;
    int64_t maxEnergy = 0;
    int64_t lastEnergyGainTimestamp = 0;  ///< Server milliseconds.
    int64_t nextEnergyGainTimestamp = 0;  ///< Server milliseconds.
    int64_t firstLogin = 0;               ///< Server milliseconds.
    int32_t stuntPoints = 0;
    Brimvale::VirtualGoods VirtualGoods;  ///< Cars, tracks and the like; never currencies.
    RewardCardStatusMap RewardCardsRotationData;
    std::map<std::string, int64_t, std::less<>> CurrenciesByShortCode = {
        {Currency::kGems, 0}, {Currency::kCash, 0}, {Currency::kEnergy, 0}, {Currency::kTickets, 0}};
    std::map<std::string, int64_t, std::less<>> VehicleUseCounts;  ///< Races started, by car short code.
    std::vector<RewardChest> RewardChests;
    Brimvale::LastOpenedRewardChestItems LastOpenedRewardChestItems;

    int64_t& gems() { return CurrenciesByShortCode.at(Currency::kGems); }
    int64_t& cash() { return CurrenciesByShortCode.at(Currency::kCash); }
    int64_t& energy() { return CurrenciesByShortCode.at(Currency::kEnergy); }
    int64_t& tickets() { return CurrenciesByShortCode.at(Currency::kTickets); }
    int64_t gems() const { return CurrenciesByShortCode.at(Currency::kGems); }
    int64_t cash() const { return CurrenciesByShortCode.at(Currency::kCash); }
    int64_t energy() const { return CurrenciesByShortCode.at(Currency::kEnergy); }
    int64_t tickets() const { return CurrenciesByShortCode.at(Currency::kTickets); }
};

}  // namespace Brimvale
