/*
 * Turns a player's record into JSON text for storage and back. The macros generate the conversions
 * for the nested records, and the two Player methods run the whole tree through them. A field
 * takes part only if its macro lists it.
 */
#include "server/storage/player.h"

#include <nlohmann/json.hpp>

namespace Brimvale {

// Placed in the type's own namespace, because the JSON library finds these conversions by
// argument-dependent lookup.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ConditionData, PrevTrackShortCode, PrevVehicleShortCode, TrackShortCode,
                                                VehicleShortCode, TotalPlays, TotalWins, TotalSecondPlaces,
                                                TotalThirdPlaces, TrackPlaysInARow, TrackWinsInARow, VehiclePlaysInARow,
                                                VehicleWinsInARow, CompletionTime, JumpDistance, TotalJumpDistance,
                                                RoadDistance, TotalRoadDistance, TokensCount, TotalTokensCount,
                                                StuntPointsEarned, TotalStuntPointsEarned, CashEarned, TotalCashEarned,
                                                GemsEarned, TotalGemsEarned, EnergyEarned, TotalEnergyEarned,
                                                TicketsEarned, TotalTicketsEarned)

}  // namespace Brimvale

namespace Server {

// The default variant fills a key absent from the text from a default-constructed record, so text
// saved before a field was added still loads. A field left out of the list is silently not saved.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(TrackProgress, BestTimeMs, BestAirDistance, BestRoadDistance,
                                                BestTokens, FirstCompletionMs, LastCompletionMs, BonusCompletionMs,
                                                CompletedCount, StartedCount)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Race, Track, Road, Car, BonusActive, StartedMs, StartedSteadyMs,
                                                StartedRun)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(SettledRace, Race, TimeMs, ReportHash, Answer)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Chest, ShortCode, Slot, ReceivedAt, UnlockSeconds, FinishesAt)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(CardProgress, Cycle, Completed, Collected, Counters)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Player, UserId, FirstLoginMs, Balances, Owned, EnergyStampMs,
                                                StuntPoints, Placements, CarUses, Tracks, Cards, OpenRace, LastRace,
                                                PendingOffer, Chests, LastOpenedChest, LastOpenedGoods)

std::string Player::StateText() const {
    // Throws if a string in the record is not valid UTF-8.
    return nlohmann::json(*this).dump();
}

Player Player::FromStateText(const std::string& text) {
    // Throws on malformed text or a value of the wrong type, which the restore check relies on to
    // recognise a damaged account. Id, Name and Score come back with their defaults, so the caller
    // has to fill them in.
    return nlohmann::json::parse(text).get<Player>();
}

}  // namespace Server
