#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "core/conditions/condition_logic.h"

namespace Brimvale {

/// A card's progress counters, which the server updates after every race. Counters without "Total" describe the last
/// race. Times are in milliseconds and distances in millimetres.
struct ConditionData {
    std::string PrevTrackShortCode;
    std::string PrevVehicleShortCode;
    std::string TrackShortCode;
    std::string VehicleShortCode;
    int64_t TotalPlays = 0;
    int64_t TotalWins = 0;
    int64_t TotalSecondPlaces = 0;
    int64_t TotalThirdPlaces = 0;
    int64_t TrackPlaysInARow = 0;
    int64_t TrackWinsInARow = 0;
    int64_t VehiclePlaysInARow = 0;
    int64_t VehicleWinsInARow = 0;
    int64_t CompletionTime = 0;
    int64_t JumpDistance = 0;
    int64_t TotalJumpDistance = 0;
    int64_t RoadDistance = 0;
    int64_t TotalRoadDistance = 0;
    int64_t TokensCount = 0;
    int64_t TotalTokensCount = 0;
    int64_t StuntPointsEarned = 0;
    int64_t TotalStuntPointsEarned = 0;
    int64_t CashEarned = 0;
    int64_t TotalCashEarned = 0;
    int64_t GemsEarned = 0;
    int64_t TotalGemsEarned = 0;
    int64_t EnergyEarned = 0;
    int64_t TotalEnergyEarned = 0;
    int64_t TicketsEarned = 0;
    int64_t TotalTicketsEarned = 0;
};

/// The field numbers of the cards' condition trees. Each reads the ConditionData member of its name.
enum class ConditionField : int32_t {
    None,
    TrackShortCode,
    VehicleShortCode,
    TotalPlays,
    TotalWins,
    TotalSecondPlaces,
    TotalThirdPlaces,
    TrackPlaysInARow,
    TrackWinsInARow,
    VehiclePlaysInARow,
    VehicleWinsInARow,
    CompletionTime,
    JumpDistance,
    TotalJumpDistance,
    RoadDistance,
    TotalRoadDistance,
    TokensCount,
    TotalTokensCount,
    StuntPointsEarned,
    TotalStuntPointsEarned,
    CashEarned,
    TotalCashEarned,
    GemsEarned,
    TotalGemsEarned,
    EnergyEarned,
    TotalEnergyEarned,
    TicketsEarned,
    TotalTicketsEarned,
};

/// Ties a numeric field to its name, in conditions and on the wire, and to its member.
struct ConditionCounter {
    ConditionField Field;
    const char* Name;
    int64_t ConditionData::*Member;
    double Scale = 1;  ///< From field units to the units shown: seconds and metres.
};

std::span<const ConditionCounter> ConditionCounters();

/// The field of that exact name or decimal number; None for any other text.
ConditionField ConditionFieldNameMapping(const std::string& fieldName);
Utils::ConditionLogic::FieldValue ConditionFieldMapping(const ConditionData& data, ConditionField field);
double ConditionScaleMapping(ConditionField field);

}  // namespace Brimvale
