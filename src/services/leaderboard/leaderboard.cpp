/*
 * Checks leaderboard data against a schema while the objects are being built, so a finished
 * Leaderboard holds only rows with the right columns and types. The schema pairs names with types,
 * each LeaderboardRow copies the cells that the schema asks for, and a mismatch throws out of the
 * constructor. Types are told apart by the variant's index.
 */
#include "services/leaderboard/leaderboard.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Brimvale {
namespace {

// Relies on the enum and the variant listing their types in the same order: a string cell has
// index 2, which is String.
LeaderboardValueType TypeOf(const LeaderboardValue& value) {
    return static_cast<LeaderboardValueType>(value.index());
}

const char* NameOf(LeaderboardValueType type) {
    // Indexed by the enum's value, so a new type needs its name added at the same position.
    constexpr const char* kNames[] = {"Int32", "Int64", "String"};
    return kNames[static_cast<size_t>(type)];
}

}  // namespace

LeaderboardSchema::LeaderboardSchema(std::vector<std::string> columnNames,
                                     const std::vector<LeaderboardValueType>& columnTypes)
    : ColumnNames(std::move(columnNames)) {
    if (ColumnNames.size() != columnTypes.size()) {
        throw std::invalid_argument("Number of column names and types must be identical.");
    }
    // Names and types are paired by position. If a name is repeated, the last type wins.
    for (size_t i = 0; i < ColumnNames.size(); ++i) ColumnTypes[ColumnNames[i]] = columnTypes[i];
}

const LeaderboardSchema& LeaderboardSchema::GlobalPlayerScoreLeaderboardSchema() {
    using enum LeaderboardValueType;
    // Built on first use and shared by later callers. "Player" is the second name and so takes the
    // second type, String.
    static const LeaderboardSchema schema({"Rank", "Player", "Score", "1st's", "2nd's", "3rd's", "4th's"},
                                          {Int32, String, Int32, Int32, Int32, Int32, Int32});
    return schema;
}

LeaderboardRow::LeaderboardRow(const LeaderboardSchema& schema, const LeaderboardProperties& inProperties) {
    // Walks the schema's columns and not the input's, which is how missing cells are noticed and
    // extra ones left behind.
    for (const std::string& column : schema.ColumnNames) {
        const LeaderboardValueType type = schema.ColumnTypes.at(column);
        const auto cell = inProperties.find(column);
        if (cell == inProperties.end()) {
            throw std::invalid_argument(
                fmt::format(R"(Value of type "{}" must be set for "{}" property.)", NameOf(type), column));
        }
        // Nothing is converted: an int64_t 5 in an Int32 column is refused although the value
        // would fit.
        if (TypeOf(cell->second) != type) {
            throw std::invalid_argument(
                fmt::format(R"(Property "{}"'s type ({}) did not match schema type for that column ({}).)", column,
                            NameOf(TypeOf(cell->second)), NameOf(type)));
        }
        properties.insert(*cell);
    }
}

const LeaderboardValue& LeaderboardRow::GetProperty(std::string_view key) const {
    const auto cell = properties.find(key);
    if (cell == properties.end()) {
        throw std::invalid_argument(fmt::format(R"(Property by the name of "{}" was not found in the schema.)", key));
    }
    return cell->second;
}

const LeaderboardValue& LeaderboardRow::GetProperty(std::string_view key, LeaderboardValueType& type) const {
    const LeaderboardValue& value = GetProperty(key);
    // Set only after the lookup has succeeded, so the caller's variable is unchanged when the name
    // is unknown.
    type = TypeOf(value);
    return value;
}

Leaderboard::Leaderboard(const LeaderboardSchema& schema, const LeaderboardProperties& playerRowProperties,
                         const std::vector<LeaderboardProperties>& otherPlayerRowProperties)
    : Schema(schema), PlayerRow(schema, playerRowProperties) {
    // One bad row throws and abandons the whole leaderboard; rows are not skipped.
    for (const LeaderboardProperties& row : otherPlayerRowProperties) OtherPlayerRows.emplace_back(schema, row);
}

}  // namespace Brimvale
