#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Brimvale {

struct CarLevelUpEvent {
    std::string carShortCode;
    int32_t reachedLevel = 0;

    bool operator==(const CarLevelUpEvent&) const = default;
};

/// News for the player that the client derives by comparing one account snapshot with the next.
struct ClientOnlyPlayerAccountDetails {
    int32_t PlayerAccountDetailsFetchCount = 0;   ///< Account answers that replaced an earlier one.
    int32_t NewlyAcquiredRewardChestInSlot = -1;  ///< The slot of a new chest not yet shown, or -1.
    std::vector<CarLevelUpEvent> CarLevelUps;     ///< Not yet shown, oldest first.

    /// Throws std::out_of_range when there is none.
    CarLevelUpEvent PopNextLevelUpToShow() {
        CarLevelUpEvent next = std::move(CarLevelUps.at(0));
        CarLevelUps.erase(CarLevelUps.begin());
        return next;
    }
};

}  // namespace Brimvale
