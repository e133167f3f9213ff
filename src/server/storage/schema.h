#pragma once

#include <functional>
#include <stdexcept>

namespace SQLite {
class Database;
}

namespace Server {

inline constexpr int kSchemaVersion = 3;

/// A database that a newer version of the game has written, which this one must leave as it is.
struct NewerDatabase : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The version of a database's schema, 0 for an empty one. Throws why it cannot be used when it is not ours, newer
/// (NewerDatabase), damaged or lacks any of its tables. Reads only.
int CheckDatabase(SQLite::Database& db);

/// Checks an open database and makes it ready for use. An empty one gets its tables, and `fill` runs in the same
/// transaction; an older one is brought up to date. One that is damaged, newer or not ours throws before anything is
/// written.
void PrepareDatabase(SQLite::Database& db, const std::function<void()>& fill);

}  // namespace Server
