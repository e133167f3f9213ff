#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace Brimvale {

/// One cell of a leaderboard.
using LeaderboardValue = std::variant<int32_t, int64_t, std::string>;

/// The alternatives of LeaderboardValue, in its order.
enum class LeaderboardValueType { Int32, Int64, String };

/// Cells by column name.
using LeaderboardProperties = std::map<std::string, LeaderboardValue, std::less<>>;

/// The named, typed columns of a leaderboard.
struct LeaderboardSchema {
    /// Throws std::invalid_argument unless there is one type for each name.
    LeaderboardSchema(std::vector<std::string> columnNames, const std::vector<LeaderboardValueType>& columnTypes);

    static const LeaderboardSchema& GlobalPlayerScoreLeaderboardSchema();

    std::vector<std::string> ColumnNames;  ///< In display order.
    std::map<std::string, LeaderboardValueType, std::less<>> ColumnTypes;
};

/// A row that holds exactly the columns of its schema.
class LeaderboardRow {
public:
    /// Throws std::invalid_argument when a column is missing or has another type. Other names are dropped.
    LeaderboardRow(const LeaderboardSchema& schema, const LeaderboardProperties& inProperties);

    /// Throws std::invalid_argument for a name that is no column.
    const LeaderboardValue& GetProperty(std::string_view key) const;
    const LeaderboardValue& GetProperty(std::string_view key, LeaderboardValueType& type) const;

private:
    LeaderboardProperties properties;
};

struct Leaderboard {
    Leaderboard(const LeaderboardSchema& schema, const LeaderboardProperties& playerRowProperties,
                const std::vector<LeaderboardProperties>& otherPlayerRowProperties);

    LeaderboardSchema Schema;
    std::vector<LeaderboardRow> OtherPlayerRows;  ///< The top players, in the server's order.
    LeaderboardRow PlayerRow;
};

}  // namespace Brimvale
