#pragma once

#include <functional>

namespace SQLite {
class Database;
}

namespace Server {

inline constexpr int kSchemaVersion = 2;

/// Checks an open database and makes it ready for use. An empty one gets its tables, and `fill` runs in the same
/// transaction; an older one is brought up to date. One that is damaged, newer or not ours throws before anything is
/// written.
void PrepareDatabase(SQLite::Database& db, const std::function<void()>& fill);

}  // namespace Server
