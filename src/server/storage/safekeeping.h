#pragma once

#include <filesystem>
#include <optional>
#include <string>

struct sqlite3;

namespace SQLite {
class Database;
}

namespace Server {

/// Where the copy of a database is kept: beside it, as "backend.db.last-good".
std::filesystem::path BackupOf(const std::filesystem::path& database);

/// Writes a consistent copy of an open database to a file, which holds either its old or its new contents however
/// this ends: a killed copy leaves only a draft that the data folder's holder sweeps. Readable by its owner only.
/// Throws when it cannot.
void CopyDatabase(sqlite3* from, const std::filesystem::path& to);

/// Copies the database as CopyDatabase does, having counted one more backup in it first, so that both hold the same
/// count. Throws, leaving the backup as it is, when the backup counts more: the database has lost what came since.
void BackUpDatabase(SQLite::Database& db, const std::filesystem::path& to);

/// The sentence for a database that cannot be written, which says what to do.
std::string ReadOnlyDatabase(const std::filesystem::path& file);

/// For a database that only one player's game uses, before it opens it. When the database is missing, empty, damaged
/// or holds no account for the device that names one (none for a new player), while its backup is good, the backup
/// takes its place, with a line that says so, and what it replaces is set aside beside it; so does a sound database
/// that counts fewer backups than its backup, as it has lost what came since. A newer database and a sound one are
/// left as they are. A backup that cannot be used is set aside before a new database is made. A link, a folder or a
/// device in the place of the database's log or index is set aside first. Throws one sentence that names the file and
/// what to do when the database cannot be written, or is damaged and no good backup is left.
void RestoreWhereNeeded(const std::filesystem::path& database, const std::optional<std::string>& deviceId);

}  // namespace Server
