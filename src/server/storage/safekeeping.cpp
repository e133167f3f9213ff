#include "server/storage/safekeeping.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <system_error>

#include "engine/base/crypto.h"
#include "engine/base/log.h"
#include "server/storage/player.h"
#include "server/storage/schema.h"

namespace Server {
namespace {

namespace fs = std::filesystem;

constexpr mode_t kOwnerOnly = 0600;
constexpr const char* kWalEnding = "-wal";
constexpr const char* kSharedMemoryEnding = "-shm";

enum class Finding { Sound, Missing, Empty, Damaged, Newer, WithoutAccount, Older };

struct Inspection {
    Finding Found = Finding::Sound;
    std::string Why;         ///< For a damaged one.
    int64_t Generation = 0;  ///< Of the backups made from it; for a sound one.
};

/// Each backup counts one more in the database first, so that a database and its backup hold the same count, and a
/// database that has lost what came since, with its log, counts fewer than its backup.
constexpr const char* kGenerationTable = "safekeeping";

int64_t GenerationOf(SQLite::Database& db) {
    if (!db.tableExists(kGenerationTable)) return 0;
    return db.execAndGet(fmt::format("SELECT coalesce(max(generation), 0) FROM {}", kGenerationTable)).getInt64();
}

void CountBackup(SQLite::Database& db) {
    SQLite::Transaction transaction(db, SQLite::TransactionBehavior::IMMEDIATE);
    const int64_t next = GenerationOf(db) + 1;
    db.exec(
        fmt::format("CREATE TABLE IF NOT EXISTS {0} (generation INTEGER NOT NULL); DELETE FROM {0}", kGenerationTable));
    db.exec(fmt::format("INSERT INTO {} VALUES ({})", kGenerationTable, next));
    transaction.commit();
}

/// None when the file cannot be read as a database.
std::optional<int64_t> GenerationOfFile(const fs::path& file) {
    try {
        std::error_code missing;
        if (!fs::is_regular_file(file, missing)) return std::nullopt;
        SQLite::Database db(file.string(), SQLite::OPEN_READONLY);
        return GenerationOf(db);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

[[noreturn]] void FailWithErrno(const std::string& what) {
    throw std::system_error(errno, std::generic_category(), what);
}

void Sync(const fs::path& path, int flags) {
    const int descriptor = open(path.c_str(), flags | O_CLOEXEC);
    if (descriptor < 0) FailWithErrno("Cannot open " + path.string());
    const int synced = fsync(descriptor);
    close(descriptor);
    if (synced != 0) FailWithErrno("Cannot write " + path.string());
}

/// Named as the drafts of the data folder are, so that one left by a killed copy is swept at the next start.
fs::path DraftOf(const fs::path& file) {
    return fmt::format("{}.{}.tmp", file.string(), gettid());
}

// What the game can tell apart in a file that it may have to replace: never a reason to change it.
Inspection Inspect(const fs::path& file, const std::optional<std::string>& deviceId, int openFlags) {
    std::error_code failure;
    const fs::file_status status = fs::status(file, failure);
    if (status.type() == fs::file_type::not_found) return {Finding::Missing};
    // Opening a pipe would wait for a writer that never comes.
    if (!fs::is_regular_file(status)) return {Finding::Damaged, "it is no file"};
    if (fs::file_size(file, failure) == 0 && !failure) return {Finding::Empty};
    try {
        SQLite::Database db(file.string(), openFlags);
        if (CheckDatabase(db) == 0) return {Finding::Empty};
        const int64_t generation = GenerationOf(db);
        if (!deviceId) return {.Generation = generation};
        SQLite::Statement account(db, "SELECT state FROM players WHERE device_hash = ?");
        account.bind(1, Engine::Sha256Hex(*deviceId));
        if (!account.executeStep()) return {Finding::WithoutAccount};
        try {
            Player::FromStateText(account.getColumn(0).getString());
        } catch (const std::exception&) {
            return {Finding::Damaged, "it is damaged, as this player's account in it cannot be read"};
        }
        return {.Generation = generation};
    } catch (const NewerDatabase& newer) {
        return {Finding::Newer, newer.what()};
    } catch (const std::exception& error) {
        return {Finding::Damaged, error.what()};
    }
}

fs::path WithEnding(const fs::path& file, const char* ending) {
    return file.string() + ending;
}

bool IsThere(const fs::path& file) {
    std::error_code failure;
    return fs::symlink_status(file, failure).type() != fs::file_type::not_found;
}

fs::path FreeNameBeside(const fs::path& file) {
    fs::path aside;
    for (int number = 1; aside.empty() || IsThere(aside) || IsThere(WithEnding(aside, kWalEnding)); ++number) {
        aside = fmt::format("{}.damaged-{}", file.string(), number);
    }
    return aside;
}

/// Moves the database and its log to a free name beside it, which is returned; empty when neither was there. Its
/// shared memory is only an index of the log, which a new database must not find.
fs::path SetAside(const fs::path& database) {
    const fs::path aside = FreeNameBeside(database);
    std::error_code missing;
    fs::remove(WithEnding(database, kSharedMemoryEnding), missing);
    bool moved = false;
    for (const char* ending : {"", kWalEnding}) {
        const fs::path from = WithEnding(database, ending);
        if (!fs::exists(from)) continue;
        fs::rename(from, WithEnding(aside, ending));
        moved = true;
    }
    return moved ? aside : fs::path();
}

bool IsDiskFull(const std::exception& failure) {
    if (const auto* sqlite = dynamic_cast<const SQLite::Exception*>(&failure))
        return sqlite->getErrorCode() == SQLITE_FULL;
    const auto* system = dynamic_cast<const std::system_error*>(&failure);
    return system && system->code() == std::errc::no_space_on_device;
}

std::string Describe(const Inspection& inspection) {
    switch (inspection.Found) {
        case Finding::Missing: return "was missing";
        case Finding::Empty: return "was empty";
        case Finding::WithoutAccount: return "held no account for this player";
        case Finding::Older: return "was older than its backup, as it had lost what was played since";
        default: return fmt::format("could not be used ({})", inspection.Why);
    }
}

/// A database kept elsewhere through a link stays there, and linked. A link to a device or a pipe is set aside itself,
/// as what it points to is not the game's to move or to fill.
fs::path PlaceOfRestore(const fs::path& database) {
    if (!fs::is_symlink(database)) return database;
    std::error_code unresolved;
    const fs::file_status target = fs::status(database, unresolved);
    const bool isFile = fs::is_regular_file(target) || target.type() == fs::file_type::not_found;
    return isFile ? fs::weakly_canonical(database) : database;
}

void Restore(const fs::path& database, const fs::path& backup, const Inspection& found, bool keepsAccount) {
    const fs::path draft = DraftOf(database);
    {
        const SQLite::Database copy(backup.string(), SQLite::OPEN_READONLY);
        CopyDatabase(copy.getHandle(), draft);
    }
    const fs::path aside = SetAside(database);
    fs::rename(draft, database);
    Sync(fs::absolute(database).parent_path(), O_RDONLY | O_DIRECTORY);
    const std::string restored =
        fmt::format("The database {} {}, so its backup took its place{}", database.string(), Describe(found),
                    aside.empty() ? "" : " and the old one was set aside as " + aside.string());
    if (keepsAccount) return Engine::Log::Warning(restored + ".");
    Engine::Log::Error(restored + "; it holds no account for this player either, so the game starts a new one.");
}

/// The log and the index that SQLite keeps beside a database must be files that it can read and write. Anything else in
/// their place would stop every start: a link, a folder or a device is set aside, as it is none of the game's making,
/// and a file of the player's own that has lost its modes gets them back.
void MendCompanions(const fs::path& database) {
    std::error_code failure;
    const fs::path real = fs::is_symlink(database, failure) ? fs::weakly_canonical(database, failure) : database;
    for (const char* ending : {kWalEnding, kSharedMemoryEnding}) {
        const fs::path file = WithEnding(real, ending);
        const fs::file_status status = fs::symlink_status(file, failure);
        if (status.type() == fs::file_type::not_found) continue;
        if (!fs::is_regular_file(status)) {
            const fs::path aside = FreeNameBeside(file);
            fs::rename(file, aside);
            Engine::Log::Warning(fmt::format("The database's companion {} was no file, so it was set aside as {}.",
                                             file.string(), aside.string()));
            continue;
        }
        if (access(file.c_str(), R_OK | W_OK) == 0) continue;
        struct stat owner {};
        if (stat(file.c_str(), &owner) == 0 && owner.st_uid == geteuid() && chmod(file.c_str(), kOwnerOnly) == 0)
            continue;
        throw std::runtime_error(fmt::format(
            "Cannot use the database {0}: its companion {1} cannot be written. Make it writable, as chmod u+rw {1} "
            "does, and start again.",
            database.string(), file.string()));
    }
}

/// A backup that cannot be used keeps its bytes beside it, as a damaged database does, before a new one is made.
void KeepDamagedBackup(const fs::path& database, const fs::path& backup, const Inspection& found,
                       const Inspection& kept, bool hadAccount) {
    const fs::path aside = SetAside(backup);
    const std::string said = fmt::format(
        "The database {} {}, and its backup could not be used ({}), so the game starts a new player; the backup was "
        "kept as {}. To go on with the old progress, quit and put back a copy of the data folder from before.",
        database.string(), Describe(found), kept.Why, aside.string());
    if (hadAccount) return Engine::Log::Error(said);
    Engine::Log::Warning(said);
}

}  // namespace

fs::path BackupOf(const fs::path& database) {
    return database.string() + ".last-good";
}

void CopyDatabase(sqlite3* from, const fs::path& to) {
    const fs::path draft = DraftOf(to);
    try {
        // Made first, so that it is never readable by others, even empty; an empty file is an empty database.
        const int descriptor = open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, kOwnerOnly);
        if (descriptor < 0) FailWithErrno("Cannot write " + draft.string());
        close(descriptor);
        {
            SQLite::Database copy(draft.string(), SQLite::OPEN_READWRITE);
            copy.exec("PRAGMA journal_mode = OFF");  // The draft is thrown away whole when this fails.
            sqlite3_backup* backup = sqlite3_backup_init(copy.getHandle(), "main", from, "main");
            if (!backup) throw SQLite::Exception(copy.getHandle());
            const int stepped = sqlite3_backup_step(backup, -1);
            sqlite3_backup_finish(backup);
            if (stepped != SQLITE_DONE) throw SQLite::Exception(sqlite3_errstr(stepped), stepped);
            // The copy keeps no log of its own beside it: it is opened only to be read, or copied back.
            copy.exec("PRAGMA journal_mode = DELETE");
        }
        Sync(draft, O_RDONLY);
        fs::rename(draft, to);
    } catch (const std::exception&) {
        std::error_code ignored;
        fs::remove(draft, ignored);
        throw;
    }
    Sync(fs::absolute(to).parent_path(), O_RDONLY | O_DIRECTORY);
}

std::string ReadOnlyDatabase(const fs::path& file) {
    return fmt::format(
        "Cannot use the database {0}: it is read-only. Make it writable, as chmod u+w {0} does, and "
        "start again.",
        file.string());
}

void RestoreWhereNeeded(const fs::path& database, const std::optional<std::string>& deviceId) {
    if (fs::exists(database) && access(database.c_str(), W_OK) != 0)
        throw std::runtime_error(ReadOnlyDatabase(database));
    MendCompanions(database);
    Inspection found = Inspect(database, deviceId, SQLite::OPEN_READWRITE);
    if (found.Found == Finding::Newer) return;
    const fs::path backup = BackupOf(database);
    const Inspection kept = Inspect(backup, deviceId, SQLite::OPEN_READONLY);
    if (found.Found == Finding::Sound) {
        if (kept.Found != Finding::Sound || kept.Generation <= found.Generation) return;
        found = {Finding::Older};
    }
    // A backup without the account still beats a database that is lost, but not one that is sound.
    const bool isUsable = kept.Found == Finding::Sound ||
                          (kept.Found == Finding::WithoutAccount && found.Found != Finding::WithoutAccount);
    if (isUsable) {
        try {
            const fs::path place = PlaceOfRestore(database);
            return Restore(place, backup, found, !deviceId || kept.Found == Finding::Sound);
        } catch (const std::exception& failure) {
            throw std::runtime_error(fmt::format("The database {} {}, but its backup could not take its place: {}. {}",
                                                 database.string(), Describe(found), failure.what(),
                                                 IsDiskFull(failure) ? "Free some space on its disk and start again."
                                                                     : "Start again to try once more."));
        }
    }

    if (found.Found == Finding::Damaged) {
        throw std::runtime_error(fmt::format(
            "Cannot use the database {}: {}, and {}. Put back a copy of the data folder, or move the database aside "
            "to start again as a new player.",
            database.string(), found.Why,
            kept.Found == Finding::Missing ? "it has no backup" : "its backup cannot be used either"));
    }
    if (kept.Found == Finding::Damaged || kept.Found == Finding::Newer)
        return KeepDamagedBackup(database, backup, found, kept, deviceId.has_value());
    if (deviceId) {
        Engine::Log::Error(
            fmt::format("The database {} {}, and no backup of it holds this player's account either, so the game "
                        "starts a new one.",
                        database.string(), Describe(found)));
    }
}

void BackUpDatabase(SQLite::Database& db, const fs::path& to) {
    const std::optional<int64_t> kept = GenerationOfFile(to);
    if (kept && *kept > GenerationOf(db)) {
        throw std::runtime_error(
            fmt::format("the backup {} is newer than the database, which has lost what was played since", to.string()));
    }
    CountBackup(db);
    CopyDatabase(db.getHandle(), to);
}

}  // namespace Server
