/*
 * Connects the condition trees' field numbers and names to the members of ConditionData. One table
 * holds the numeric counters, and the lookups by name, by number and for the scale search it, so
 * that they cannot disagree. The two short codes are strings and do not fit the table; each lookup
 * handles them first. Nothing here changes after start-up.
 */
#include "core/conditions/condition_data.h"

#include <algorithm>

#include "core/util/text.h"

namespace Brimvale {
namespace {

using Field = ConditionField;

// Turns milliseconds into seconds and millimetres into metres: 12345 becomes 12.345.
constexpr double kThousandths = 0.001;

// A new counter needs a member, a field number and a row here. Without the row its name is not
// recognised, its value reads as missing and its scale is 1.
constexpr ConditionCounter kCounters[] = {
    {Field::TotalPlays, "TotalPlays", &ConditionData::TotalPlays},
    {Field::TotalWins, "TotalWins", &ConditionData::TotalWins},
    {Field::TotalSecondPlaces, "TotalSecondPlaces", &ConditionData::TotalSecondPlaces},
    {Field::TotalThirdPlaces, "TotalThirdPlaces", &ConditionData::TotalThirdPlaces},
    {Field::TrackPlaysInARow, "TrackPlaysInARow", &ConditionData::TrackPlaysInARow},
    {Field::TrackWinsInARow, "TrackWinsInARow", &ConditionData::TrackWinsInARow},
    {Field::VehiclePlaysInARow, "VehiclePlaysInARow", &ConditionData::VehiclePlaysInARow},
    {Field::VehicleWinsInARow, "VehicleWinsInARow", &ConditionData::VehicleWinsInARow},
    {Field::CompletionTime, "CompletionTime", &ConditionData::CompletionTime, kThousandths},
    {Field::JumpDistance, "JumpDistance", &ConditionData::JumpDistance, kThousandths},
    {Field::TotalJumpDistance, "TotalJumpDistance", &ConditionData::TotalJumpDistance, kThousandths},
    {Field::RoadDistance, "RoadDistance", &ConditionData::RoadDistance, kThousandths},
    {Field::TotalRoadDistance, "TotalRoadDistance", &ConditionData::TotalRoadDistance, kThousandths},
    {Field::TokensCount, "TokensCount", &ConditionData::TokensCount},
    {Field::TotalTokensCount, "TotalTokensCount", &ConditionData::TotalTokensCount},
    {Field::StuntPointsEarned, "StuntPointsEarned", &ConditionData::StuntPointsEarned},
    {Field::TotalStuntPointsEarned, "TotalStuntPointsEarned", &ConditionData::TotalStuntPointsEarned},
    {Field::CashEarned, "CashEarned", &ConditionData::CashEarned},
    {Field::TotalCashEarned, "TotalCashEarned", &ConditionData::TotalCashEarned},
    {Field::GemsEarned, "GemsEarned", &ConditionData::GemsEarned},
    {Field::TotalGemsEarned, "TotalGemsEarned", &ConditionData::TotalGemsEarned},
    {Field::EnergyEarned, "EnergyEarned", &ConditionData::EnergyEarned},
    {Field::TotalEnergyEarned, "TotalEnergyEarned", &ConditionData::TotalEnergyEarned},
    {Field::TicketsEarned, "TicketsEarned", &ConditionData::TicketsEarned},
    {Field::TotalTicketsEarned, "TotalTicketsEarned", &ConditionData::TotalTicketsEarned},
};

// Null for None, for the two short codes and for a number outside the enumeration, so callers must
// test the result.
const ConditionCounter* FindCounter(Field field) {
    const auto* counter = std::ranges::find(kCounters, field, &ConditionCounter::Field);
    return counter == std::end(kCounters) ? nullptr : counter;
}

}  // namespace

std::span<const ConditionCounter> ConditionCounters() {
    return kCounters;
}

ConditionField ConditionFieldNameMapping(const std::string& fieldName) {
    if (fieldName == "TrackShortCode") return Field::TrackShortCode;
    if (fieldName == "VehicleShortCode") return Field::VehicleShortCode;
    for (const ConditionCounter& counter : kCounters) {
        if (fieldName == counter.Name) return counter.Field;
    }
    // Text that is no known name may be a field number: "11" gives CompletionTime. An unknown
    // number such as 99 is kept as it is, and ConditionFieldMapping then finds no value for it.
    return static_cast<Field>(Text::Parse<int32_t>(fieldName).value_or(0));
}

Utils::ConditionLogic::FieldValue ConditionFieldMapping(const ConditionData& data, ConditionField field) {
    if (field == Field::TrackShortCode) return data.TrackShortCode;
    if (field == Field::VehicleShortCode) return data.VehicleShortCode;
    if (const ConditionCounter* counter = FindCounter(field)) return data.*counter->Member;
    // An empty value, which ConditionLogic treats as a condition that does not hold.
    return {};
}

double ConditionScaleMapping(ConditionField field) {
    // A short code is either right or wrong, so it adds nothing to a scaled distance.
    if (field == Field::TrackShortCode || field == Field::VehicleShortCode) return 0;
    const ConditionCounter* counter = FindCounter(field);
    return counter ? counter->Scale : 1;
}

}  // namespace Brimvale
