/*
 * Decides whether an SQLite file can serve as the game's database, and creates or upgrades its
 * schema. CheckDatabase only reads, and returns the version that PrepareDatabase acts on: 0 gets
 * the full set of tables, while 1 and 2 get what has been added since. The same scripts build a
 * scratch database in memory, whose list of objects shows what the file should contain. The check,
 * the changes and the new version number share one transaction, so a failure leaves the file at
 * its old version. Connection settings come before that transaction, and the switch to write-ahead
 * logging after it.
 */
#include "server/storage/schema.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/format.h>
#include <sqlite3.h>

#include <chrono>
#include <thread>

#include "server/name_skeleton.h"

namespace Server {
namespace {

// Stored in the file's header when the tables are made. With another value here, CheckDatabase
// would turn away the databases that already exist.
constexpr int kApplicationId = 0x5658454c;  // "VXEL"

// A rank is the number of better players. Counting them one by one would grow with the player base, so triggers keep
// a head count for each band of 64 points, and only the player's own band is counted through the index.
// The bytes of all error logs, kept up to date so that their cap costs no scan.
constexpr const char* kErrorLogTotal = R"(
CREATE TABLE error_log_bytes (total INTEGER NOT NULL);
INSERT INTO error_log_bytes SELECT coalesce(sum(length(CAST(log AS BLOB))), 0) FROM error_logs;
CREATE TRIGGER count_new_log AFTER INSERT ON error_logs BEGIN
    UPDATE error_log_bytes SET total = total + length(CAST(new.log AS BLOB));
END;
CREATE TRIGGER count_deleted_log AFTER DELETE ON error_logs BEGIN
    UPDATE error_log_bytes SET total = total - length(CAST(old.log AS BLOB));
END;
)";

// With 64 points to a band, a score of 130 falls in band 2, which spans 128 to 191. Its rank is 1,
// plus the heads in bands above 2, plus the players with 131 to 191, plus those with 130 and a
// lower id. A null score gives a null band that matches no row, so the triggers need no special
// case for a player who was unranked before.
constexpr const char* kTables = R"(
CREATE TABLE players (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    device_hash TEXT UNIQUE,  -- Null for rivals.
    name TEXT NOT NULL,
    score INTEGER,            -- Null until the first race that counts.
    state TEXT NOT NULL);
CREATE INDEX players_by_rank ON players (score DESC, id) WHERE score IS NOT NULL;

CREATE TABLE score_bands (band INTEGER PRIMARY KEY, players INTEGER NOT NULL);
CREATE TRIGGER count_new_player AFTER INSERT ON players WHEN new.score IS NOT NULL BEGIN
    INSERT INTO score_bands VALUES (new.score / 64, 1) ON CONFLICT DO UPDATE SET players = players + 1;
END;
CREATE TRIGGER count_new_score AFTER UPDATE OF score ON players WHEN new.score IS NOT old.score BEGIN
    UPDATE score_bands SET players = players - 1 WHERE band = old.score / 64;
    INSERT INTO score_bands SELECT new.score / 64, 1 WHERE new.score IS NOT NULL
        ON CONFLICT DO UPDATE SET players = players + 1;
END;
CREATE TRIGGER count_deleted_player AFTER DELETE ON players BEGIN
    UPDATE score_bands SET players = players - 1 WHERE band = old.score / 64;
END;
CREATE VIEW ranks AS SELECT id, 1
    + (SELECT coalesce(sum(players), 0) FROM score_bands WHERE band > me.score / 64)
    + (SELECT count(*) FROM players WHERE score > me.score AND score < (me.score / 64 + 1) * 64)
    + (SELECT count(*) FROM players WHERE score = me.score AND id < me.id) AS rank
    FROM players AS me WHERE score IS NOT NULL;

CREATE TABLE sessions (
    id INTEGER PRIMARY KEY,
    token_hash TEXT NOT NULL UNIQUE,
    player INTEGER NOT NULL REFERENCES players ON DELETE CASCADE,
    last_used_ms INTEGER);  -- Null for a session made before sessions were timed.
CREATE INDEX sessions_by_player ON sessions (player);

CREATE TABLE ghosts (
    id INTEGER PRIMARY KEY,
    player INTEGER NOT NULL REFERENCES players ON DELETE CASCADE,
    road TEXT NOT NULL,
    version INTEGER NOT NULL,
    car TEXT NOT NULL,
    car_level INTEGER NOT NULL,
    time_ms INTEGER NOT NULL,
    recording TEXT NOT NULL,
    UNIQUE (player, road, version));
CREATE INDEX ghosts_by_road ON ghosts (road, version);

-- Outlives the buyer, so that a receipt cannot be spent again after deleting the player.
CREATE TABLE orders (id TEXT PRIMARY KEY) WITHOUT ROWID;

CREATE TABLE error_logs (
    id INTEGER PRIMARY KEY,
    player INTEGER NOT NULL REFERENCES players ON DELETE CASCADE,
    time_ms INTEGER NOT NULL,
    log TEXT NOT NULL);
CREATE INDEX error_logs_by_player ON error_logs (player);
)";

/// From the first version: sessions are timed, and error logs counted.
constexpr const char* kUpgradeFromFirst = "ALTER TABLE sessions ADD COLUMN last_used_ms INTEGER";

// What each name looks like, so that a name that could pass for another player's is found through the index.
constexpr const char* kNameSkeletons = R"(
ALTER TABLE players ADD COLUMN name_skeleton TEXT;  -- Null only until an upgrade has filled it.
CREATE INDEX players_by_name_skeleton ON players (name_skeleton);
)";

// Needed once, when an upgrade adds the column to rows that already exist; later writes of a name
// store its skeleton along with it. The update leaves the id alone, so no row moves within the
// scan that is still running.
void FillNameSkeletons(SQLite::Database& db) {
    SQLite::Statement read(db, "SELECT id, name FROM players");
    SQLite::Statement write(db, "UPDATE players SET name_skeleton = ? WHERE id = ?");
    while (read.executeStep()) {
        // SQLite refuses new values for a statement that has run and was not reset.
        write.reset();
        write.bind(1, NameSkeleton(read.getColumn(1).getString()));
        write.bind(2, read.getColumn(0).getInt64());
        write.exec();
    }
}

/// Throws for a table, index, view or trigger that a database of that version should have and has not.
void CheckObjects(SQLite::Database& db, int version) {
    // Running the real scripts keeps the expected list in step with them, with no second list to
    // maintain. Each script is added from the version that brought it, so a file of version 2 is
    // not blamed for lacking the skeleton index. A new schema version needs its own line here.
    SQLite::Database model(":memory:", SQLite::OPEN_READWRITE);
    model.exec(kTables);
    if (version > 1) model.exec(kErrorLogTotal);
    if (version > 2) model.exec(kNameSkeletons);
    // SQLite's own objects are left out, such as the sequence table behind AUTOINCREMENT and the
    // automatic indexes of UNIQUE columns. Only types and names are compared, so a column that
    // differs goes unnoticed here.
    SQLite::Statement expected(model, "SELECT type, name FROM sqlite_schema WHERE name NOT LIKE 'sqlite_%'");
    SQLite::Statement present(db, "SELECT count(*) FROM sqlite_schema WHERE type = ? AND name = ?");
    while (expected.executeStep()) {
        const std::string type = expected.getColumn(0).getString();
        const std::string name = expected.getColumn(1).getString();
        present.reset();
        present.bind(1, type);
        present.bind(2, name);
        if (present.executeStep() && present.getColumn(0).getInt() == 0) {
            throw std::runtime_error(fmt::format("it is damaged, as its {} {} is missing", type, name));
        }
    }
}

}  // namespace

int CheckDatabase(SQLite::Database& db) {
    // An empty file has no application id yet, so this must come before that test. The id in turn
    // comes before the version, which means nothing in another program's file.
    if (db.execAndGet("SELECT count(*) FROM sqlite_schema").getInt() == 0) return 0;
    if (db.execAndGet("PRAGMA application_id").getInt() != kApplicationId) {
        throw std::runtime_error("it belongs to another program");
    }
    const int version = db.execAndGet("PRAGMA user_version").getInt();
    // Comes before the object check, which can only model the versions known here. The separate
    // type lets a caller tell a newer file from a damaged one, though both are runtime errors.
    if (version > kSchemaVersion) throw NewerDatabase("it was written by a newer version of the game");
    if (version < 1) throw std::runtime_error("it is damaged, as it has no version");
    // The argument stops the search at the first problem, as one is enough to refuse the file. A
    // quick check does not compare the contents of indexes with their tables, which spares time on
    // a large file.
    if (db.execAndGet("PRAGMA quick_check(1)").getString() != "ok") throw std::runtime_error("it is damaged");
    CheckObjects(db, version);
    return version;
}

namespace {

// Changing the journal does not wait for another process as other statements do.
void UseWriteAheadLog(SQLite::Database& db) {
    // Makes up to 199 tries with 10 ms between them, about two seconds of sleep in all. The last
    // try, after the loop, uses exec, so that a database that is still busy throws.
    constexpr int kAttempts = 200;
    for (int attempt = 1; attempt < kAttempts; ++attempt) {
        if (db.tryExec("PRAGMA journal_mode = WAL") != SQLITE_BUSY) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    db.exec("PRAGMA journal_mode = WAL");
}

}  // namespace

void PrepareDatabase(SQLite::Database& db, const std::function<void()>& fill) {
    // SQLite ignores a change of foreign_keys inside a transaction, so this comes first. The
    // setting belongs to the connection, not the file, and without it deleting a player would
    // leave its sessions, ghosts and error logs behind.
    db.exec("PRAGMA foreign_keys = ON; PRAGMA synchronous = FULL; PRAGMA secure_delete = ON");
    // Takes the write lock before the check. Otherwise two processes that open a new file together
    // could both find it empty and both create the tables; now the second waits, then finds the
    // current version.
    SQLite::Transaction transaction(db, SQLite::TransactionBehavior::IMMEDIATE);
    const int version = CheckDatabase(db);
    if (version == 0) {
        db.exec(kTables);
        db.exec(kErrorLogTotal);
        db.exec(kNameSkeletons);
        db.exec(fmt::format("PRAGMA application_id = {}", kApplicationId));
        // Runs once the last script has added the skeleton column, which inserting a player fills,
        // and with the triggers in place, so the band counts include these rows.
        fill();
    } else {
        // The steps build on each other: version 1 goes through both blocks, version 2 only
        // through the second. The error log script also sums the logs already stored, so the total
        // starts out right.
        if (version == 1) {
            db.exec(kUpgradeFromFirst);
            db.exec(kErrorLogTotal);
        }
        if (version <= 2) {
            db.exec(kNameSkeletons);
            FillNameSkeletons(db);
        }
    }
    if (version != kSchemaVersion) db.exec(fmt::format("PRAGMA user_version = {}", kSchemaVersion));
    transaction.commit();
    // SQLite can't switch to write-ahead logging inside a transaction, so this waits for the
    // commit.
    UseWriteAheadLog(db);
}

}  // namespace Server
