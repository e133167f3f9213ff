/*
 * Keeps players, sessions, ghosts, orders and error logs in one SQLite database, with a short SQL
 * statement or two behind most methods. The constructor opens the file, has PrepareDatabase check
 * or build the schema, and turns failures into one sentence for the user. After that, callers
 * group their calls in Transact, as the methods start no transaction of their own and some make
 * several changes that belong together. Execute runs a statement that writes, while Select turns
 * rows into values through a reader such as ReadPlayer. Rank counts, the total of log bytes and
 * the removal of a player's belongings are left to the schema's triggers and cascades.
 */
#include "server/storage/storage.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <SQLiteCpp/VariadicBind.h>
#include <fmt/format.h>
#include <sqlite3.h>

#include <cerrno>

#include "engine/base/crypto.h"
#include "engine/base/utf8.h"
#include "server/name_skeleton.h"
#include "server/storage/safekeeping.h"
#include "server/storage/schema.h"

namespace Server {
namespace {

// How long a statement waits for another process to release its lock before it fails as busy.
constexpr int kBusyTimeoutMs = 2500;
constexpr int kSessionsPerPlayer = 4;
constexpr int kErrorLogsPerPlayer = 5;

// Returns how many rows the statement changed, which RecordOrder relies on. Values are bound in
// the order given, one for each question mark.
template <typename... Parameters>
int Execute(SQLite::Database& db, const char* sql, const Parameters&... parameters) {
    SQLite::Statement statement(db, sql);
    SQLite::bind(statement, parameters...);
    return statement.exec();
}

/// Every row of a query, through `read`.
template <typename Reader, typename... Parameters>
auto Select(SQLite::Database& db, Reader read, const char* sql, const Parameters&... parameters) {
    SQLite::Statement statement(db, sql);
    if constexpr (sizeof...(parameters) > 0) SQLite::bind(statement, parameters...);
    // The type of a row is whatever the reader returns. Rows are collected before this returns, so
    // a caller may change the same table while going through them.
    std::vector<decltype(read(statement))> rows;
    while (statement.executeStep()) rows.push_back(read(statement));
    return rows;
}

// Does not limit the query itself. Its callers look up by a primary key or a unique column or set
// of columns, so there is at most one row to take.
template <typename Row>
std::optional<Row> First(std::vector<Row> rows) {
    if (rows.empty()) return std::nullopt;
    return std::move(rows.front());
}

int64_t ReadNumber(SQLite::Statement& row) {
    return row.getColumn(0).getInt64();
}

// The state text yields a whole player, so it is read first and the columns are laid over it. A
// null score leaves the value that came with the state. Columns are found by name, so their order
// in the table does not matter.
Player ReadPlayer(SQLite::Statement& row) {
    Player player = Player::FromStateText(row.getColumn("state").getString());
    player.Id = row.getColumn("id").getInt64();
    player.Name = Engine::Utf8::WithoutInvisibleMarks(row.getColumn("name").getString());  // Kept by older builds.
    if (!row.isColumnNull("score")) player.Score = row.getColumn("score").getInt64();
    return player;
}

// A type of its own, so that the constructor can pass on this finished sentence without wrapping
// it in another.
struct ReadOnly : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Expects a reason without a full stop: "it is damaged" becomes "Cannot use the database
// backend.db: it is damaged."
std::runtime_error Unusable(const std::filesystem::path& file, const char* why) {
    return std::runtime_error(fmt::format("Cannot use the database {}: {}.", file.string(), why));
}

// The ghosts table has no name column, so each query read through this must supply one, from a
// join or as a bound value.
Ghost ReadGhost(SQLite::Statement& row) {
    return {.DisplayName = Engine::Utf8::WithoutInvisibleMarks(row.getColumn("name").getString()),
            .Car = row.getColumn("car").getString(),
            .CarLevel = row.getColumn("car_level").getInt64(),
            .TimeMs = row.getColumn("time_ms").getInt64(),
            .Recording = row.getColumn("recording").getString()};
}

/// SQLite says "disk I/O error" when it cannot grow its shared-memory file, so the system's error decides that too.
bool IsDiskFull(const SQLite::Exception& error, const std::unique_ptr<SQLite::Database>& db) {
    if (error.getErrorCode() == SQLITE_FULL) return true;
    // The database is null when opening it failed, and then there is no handle to ask for the
    // system's error.
    return error.getErrorCode() == SQLITE_IOERR && db && sqlite3_system_errno(db->getHandle()) == ENOSPC;
}

}  // namespace

Storage::Storage(const std::filesystem::path& file, const std::vector<Rival>& rivals, StorageLimits limits)
    : limits(limits) {
    try {
        db = std::make_unique<SQLite::Database>(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE,
                                                kBusyTimeoutMs);
        // SQLite falls back to reading only, and every request would then fail.
        if (sqlite3_db_readonly(db->getHandle(), "main") == 1) throw ReadOnly(ReadOnlyDatabase(file));
        // The rivals are inserted inside the transaction that creates the tables, so a file never
        // holds the tables without them. Insert uses the member `db`, which is why it is assigned
        // before this call.
        PrepareDatabase(*db, [&] {
            for (const Rival& rival : rivals) {
                Player player{.Name = rival.Name, .Score = rival.Score, .Placements = rival.Placements};
                Insert(player, std::nullopt);
            }
        });
    } catch (const SQLite::Exception& error) {
        // SQLite's exception and ReadOnly both derive from std::runtime_error, so their handlers
        // must stay ahead of the general one. What is thrown inside a handler is not caught by the
        // ones after it.
        if (!IsDiskFull(error, db)) throw Unusable(file, error.what());
        throw DiskFull(fmt::format(
            "Cannot use the database {}, because the disk is full; free some space and try again.", file.string()));
    } catch (const ReadOnly&) {
        throw;
    } catch (const std::runtime_error& error) {
        throw Unusable(file, error.what());
    }
}

// Defined here because the header only declares SQLite::Database, and the unique pointer needs the
// full type to delete it.
Storage::~Storage() = default;

void Storage::BackUp(const std::filesystem::path& copy) {
    BackUpDatabase(*db, copy);
}

void Storage::Transact(Access access, const std::function<void()>& work) {
    using Behavior = SQLite::TransactionBehavior;
    try {
        // A write takes its lock at the start, so work that reads first and then writes can't find
        // that another process has changed the data in between. A read takes no lock until its
        // first query, and from then on sees one state of the data. If `work` throws, the
        // transaction is rolled back as it goes out of scope. Calls can't be nested, as SQLite
        // refuses a transaction within another.
        SQLite::Transaction transaction(*db, access == Access::Write ? Behavior::IMMEDIATE : Behavior::DEFERRED);
        work();
        transaction.commit();
    } catch (const SQLite::Exception& error) {
        if (IsDiskFull(error, db)) throw DiskFull("The disk that holds the database is full.");
        throw;
    }
}

std::optional<Player> Storage::FindByDevice(const std::string& deviceId) {
    return First(Select(*db, ReadPlayer, "SELECT * FROM players WHERE device_hash = ?", Engine::Sha256Hex(deviceId)));
}

// A session from before sessions were timed has no time until it is used.
std::optional<Player> Storage::FindBySession(const std::string& token, int64_t usedSinceMs) {
    // A session that is unknown or too old makes the inner query null, which equals no id, so no
    // player is found.
    return First(Select(*db, ReadPlayer,
                        "SELECT * FROM players WHERE id = (SELECT player FROM sessions WHERE token_hash = ? "
                        "AND (last_used_ms IS NULL OR last_used_ms >= ?))",
                        Engine::Sha256Hex(token), usedSinceMs));
}

std::optional<int64_t> Storage::SessionLastUsed(const std::string& token) {
    // Tells two cases apart: no value means there is no such session, and 0 means it exists but
    // has not been timed yet.
    return First(Select(*db, ReadNumber, "SELECT coalesce(last_used_ms, 0) FROM sessions WHERE token_hash = ?",
                        Engine::Sha256Hex(token)));
}

void Storage::MarkSessionUsed(const std::string& token, int64_t nowMs, int64_t granularityMs) {
    // Skips the write while the stored time is recent enough. With a granularity of 60,000 and a
    // current time of 1,000,000, only a time below 940,000 is replaced. A stored time may
    // therefore lag behind the real last use by up to the granularity, which a cutoff given to
    // FindBySession has to allow for.
    Execute(*db,
            "UPDATE sessions SET last_used_ms = ? WHERE token_hash = ? AND (last_used_ms IS NULL OR last_used_ms < ?)",
            nowMs, Engine::Sha256Hex(token), nowMs - granularityMs);
}

void Storage::Insert(Player& player, const std::optional<std::string>& deviceId) {
    // The unranked score is stored as null, which keeps the player out of the rank index, the
    // bands and the view. A missing device is null too, and a unique column accepts many nulls, so
    // any number of rivals fit.
    Execute(*db,
            "INSERT INTO players (device_hash, name, name_skeleton, score, state) "
            "VALUES (nullif(?, ''), ?, ?, nullif(?, ?), ?)",
            deviceId ? Engine::Sha256Hex(*deviceId) : "", player.Name, NameSkeleton(player.Name), player.Score,
            Player::kUnranked, player.StateText());
    // The id is the row's own number. The insert that a trigger makes into score_bands does not
    // disturb it, as SQLite restores the value when the trigger ends.
    player.Id = db->getLastInsertRowid();
}

// The skeleton is worked out again with each save, so it can't fall behind the name. A changed
// score moves the player between bands through a trigger. The device hash is not touched, and a
// player who is no longer stored is not added again.
void Storage::Save(const Player& player) {
    Execute(*db, "UPDATE players SET name = ?, name_skeleton = ?, score = nullif(?, ?), state = ? WHERE id = ?",
            player.Name, NameSkeleton(player.Name), player.Score, Player::kUnranked, player.StateText(), player.Id);
}

// The skeleton must come from NameSkeleton, as the stored ones do, or equal looks would not
// compare equal. One row settles the answer, so the search stops there.
bool Storage::IsNameLookAlikeTaken(const Player& player, const std::string& skeleton) {
    return !Select(
                *db, [](SQLite::Statement&) { return true; },
                "SELECT 1 FROM players WHERE name_skeleton = ? AND id != ? LIMIT 1", skeleton, player.Id)
                .empty();
}

void Storage::Delete(const Player& player) {
    // Sessions, ghosts and error logs go with the player through the foreign keys, and triggers
    // correct the head count and the log total. Orders stay.
    Execute(*db, "DELETE FROM players WHERE id = ?", player.Id);
}

void Storage::AddSession(const Player& player, const std::string& token, int64_t nowMs) {
    Execute(*db, "INSERT INTO sessions (token_hash, player, last_used_ms) VALUES (?, ?, ?)", Engine::Sha256Hex(token),
            player.Id, nowMs);
    // Skips the newest four and deletes the rest, so a fifth session pushes out the first. Age
    // goes by id, meaning when a session was made and not when it was last used. SQLite allows
    // OFFSET only after LIMIT, and -1 means no limit.
    Execute(*db,
            "DELETE FROM sessions WHERE id IN (SELECT id FROM sessions WHERE player = ? ORDER BY id DESC LIMIT -1 "
            "OFFSET ?)",
            player.Id, kSessionsPerPlayer);
}

std::optional<int64_t> Storage::RankOf(const Player& player) {
    return First(Select(*db, ReadNumber, "SELECT rank FROM ranks WHERE id = ?", player.Id));
}

// Adds up the bands instead of counting players, so the cost depends on how far scores spread. The
// sum is null while there are no bands, hence the 0.
int64_t Storage::RankedCount() {
    return db->execAndGet("SELECT coalesce(sum(players), 0) FROM score_bands").getInt64();
}

std::vector<Player> Storage::TopPlayers(int count) {
    // The order matches the ranks view, so the first player here has rank 1. Repeating the index's
    // own condition on the score is what lets SQLite use that partial index.
    return Select(*db, ReadPlayer, "SELECT * FROM players WHERE score IS NOT NULL ORDER BY score DESC, id LIMIT ?",
                  count);
}

std::vector<Storage::GhostTime> Storage::GhostTimesOfOthers(const Player& player, const std::string& road, int newest) {
    const auto read = [](SQLite::Statement& row) {
        return GhostTime{.Id = row.getColumn(0).getInt64(), .TimeMs = row.getColumn(1).getInt64()};
    };
    // Ghosts from another recorder version are passed over. Replacing a ghost gives it a new id,
    // so it counts among the newest again.
    return Select(
        *db, read,
        "SELECT id, time_ms FROM ghosts WHERE road = ? AND version = ? AND player != ? ORDER BY id DESC LIMIT ?", road,
        Ghost::kRecorderVersion, player.Id, newest);
}

// An id picked earlier may be gone, as its player was deleted or has replaced the ghost; the
// result is then empty.
std::optional<Ghost> Storage::GhostById(int64_t id) {
    return First(Select(*db, ReadGhost,
                        "SELECT name, ghosts.* FROM ghosts JOIN players ON players.id = player WHERE ghosts.id = ?",
                        id));
}

std::optional<Ghost> Storage::GhostOf(const Player& player, const std::string& road) {
    // The player is at hand, so the name is bound as a value and no join is needed.
    return First(Select(*db, ReadGhost, "SELECT ? AS name, * FROM ghosts WHERE player = ? AND road = ? AND version = ?",
                        player.Name, player.Id, road, Ghost::kRecorderVersion));
}

// Removes the player's ghost for the same road and recorder version, if there is one, and adds
// this one. Times are not compared here, so whether the new ghost deserves the place is up to the
// caller.
void Storage::ReplaceGhost(const Player& player, const std::string& road, const Ghost& ghost) {
    Execute(
        *db,
        "REPLACE INTO ghosts (player, road, version, car, car_level, time_ms, recording) VALUES (?, ?, ?, ?, ?, ?, ?)",
        player.Id, road, Ghost::kRecorderVersion, ghost.Car, ghost.CarLevel, ghost.TimeMs, ghost.Recording);
}

bool Storage::RecordOrder(const std::string& orderId) {
    // Checks and records in a single statement, so two processes can't both be told that the same
    // order is new. If the surrounding transaction is undone, the order is forgotten with it.
    return Execute(*db, "INSERT OR IGNORE INTO orders VALUES (?)", orderId) == 1;
}

void Storage::AddErrorLog(const Player& player, int64_t timeMs, const std::string& log) {
    Execute(*db, "INSERT INTO error_logs (player, time_ms, log) VALUES (?, ?, ?)", player.Id, timeMs, log);
    // Remembered because the size limits below must spare the log just added, even when it exceeds
    // them alone.
    const int64_t newest = db->getLastInsertRowid();
    Execute(*db,
            "DELETE FROM error_logs WHERE id IN (SELECT id FROM error_logs WHERE player = ? ORDER BY id DESC LIMIT -1 "
            "OFFSET ?)",
            player.Id, kErrorLogsPerPlayer);
    // Adds up sizes from the newest log back, and drops those where the sum passes the limit. With
    // a limit of 262,144 and three logs of 100,000 bytes, the sums are 100,000, 200,000 and
    // 300,000, so only the oldest goes. The cast makes length count bytes and not characters.
    Execute(*db,
            "DELETE FROM error_logs WHERE id IN (SELECT id FROM (SELECT id, sum(length(CAST(log AS BLOB))) "
            "OVER (ORDER BY id DESC) AS newer FROM error_logs WHERE player = ?) WHERE newer > ? AND id != ?)",
            player.Id, limits.ErrorLogBytesPerPlayer, newest);

    // The oldest logs of anyone go, a few at a time, so that this reads only what it drops.
    constexpr int kDroppedAtOnce = 16;
    // The triggers have already taken the deletions above off the total, so it is read once and
    // then counted down. If it is 100 bytes over and the oldest logs have 60 and 80, both go and
    // the excess ends at -20.
    for (int64_t excess = ErrorLogBytes() - limits.ErrorLogBytesInAll; excess > 0;) {
        const auto oldest = Select(
            *db,
            [](SQLite::Statement& row) { return std::pair(row.getColumn(0).getInt64(), row.getColumn(1).getInt64()); },
            "SELECT id, length(CAST(log AS BLOB)) FROM error_logs WHERE id != ? ORDER BY id LIMIT ?", newest,
            kDroppedAtOnce);
        // Only the newest log is left. Without this, the loop would never end when that log alone
        // is over the limit.
        if (oldest.empty()) break;
        for (const auto& [id, bytes] : oldest) {
            // A batch may hold more logs than need to go, so the rest of it is kept.
            if (excess <= 0) break;
            Execute(*db, "DELETE FROM error_logs WHERE id = ?", id);
            excess -= bytes;
        }
    }
}

// Triggers keep this total in step with each added or deleted log, including those that go with a
// deleted player.
int64_t Storage::ErrorLogBytes() {
    return db->execAndGet("SELECT total FROM error_log_bytes").getInt64();
}

}  // namespace Server
