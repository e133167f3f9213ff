/*
 * Damages the database, its log, its index or its backup between two runs of the game, then starts
 * the game again and checks what the player still has and what the log or the exception says. Most
 * tests begin with PlayTwoRaces and end with StoredPoints, where 2 means nothing was lost and 0
 * means a new player. Hosts live in short scopes, because the files are closed and the folder is
 * free for the next start only once the host is gone. A LogCapture is made before the start whose
 * lines it is to hold.
 */
#include <SQLiteCpp/SQLiteCpp.h>
#include <gmock/gmock.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include "app/game_host.h"
#include "app/headless/headless_race.h"
#include "core/game.h"
#include "engine/base/files.h"
#include "race/battle_result.h"
#include "services/account/player_account_details.h"
#include "services/backend/backend.h"
#include "support/earn_a_point.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace Brimvale {
namespace {

using Testing::EarnAPoint;

namespace fs = std::filesystem;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Opens without the flag that creates, so a missing database throws instead of being made anew.
// The connection ends with the statement, before the game opens the file.
void Execute(const fs::path& database, const char* sql) {
    SQLite::Database(database.string(), SQLite::OPEN_READWRITE).exec(sql);
}

class DatabaseBackupTest : public testing::Test {
protected:
    // Each call is a full start with a sign-in, which may itself repair, set aside or renew files.
    // The number is copied out before the host goes, so two calls in a row test two separate
    // starts.
    int64_t StoredPoints() {
        GameHost host({.DataFolder = DataFolder(), .Presentation = false});
        SignIn(host);
        return host.GetGame().Player.accountDetails->stuntPoints;
    }

    /// A player with two races, of which the backup holds both.
    void PlayTwoRaces() {
        // Each EarnAPoint adds one point, which makes the 2 that the tests look for. The host
        // closes at the end, so the database is then whole without its log.
        GameHost host({.DataFolder = DataFolder(), .Presentation = false});
        SignIn(host);
        ASSERT_TRUE(EarnAPoint(host));
        ASSERT_TRUE(EarnAPoint(host));
    }

    // Goes through the virtual DataFolder, so a derived fixture that moves the folder moves the
    // database for the shared helpers too.
    fs::path Database() const { return DataFolder() / "backend.db"; }
    virtual fs::path DataFolder() const { return folder.Path(); }

    Testing::TempFolder folder;
};

TEST_F(DatabaseBackupTest, ADatabaseThatIsEmptiedDamagedOrWithoutTheAccountIsRestoredWithOneLine) {
    // A share of 0 empties the file and 0.5 keeps its first half. Resizing follows links, so a
    // linked database is cut where it really lies.
    const auto cutTo = [](const fs::path& file, double share) {
        fs::resize_file(file, static_cast<uintmax_t>(static_cast<double>(fs::file_size(file)) * share));
    };
    // Each entry pairs words expected in the warning with the damage that should cause them. The
    // case with the link must stay last: the folder it makes remains, and the check for a link
    // below goes by that folder.
    const std::pair<const char*, std::function<void(const fs::path&)>> attacks[] = {
        {"was empty", [&](const fs::path& db) { cutTo(db, 0); }},
        {"database disk image is malformed", [&](const fs::path& db) { cutTo(db, 0.5); }},
        {"was missing", [](const fs::path& db) { fs::remove(db); }},
        {"its table ghosts is missing", [](const fs::path& db) { Execute(db, "DROP TABLE ghosts"); }},
        {"account in it cannot be read",
         [](const fs::path& db) { Execute(db, "UPDATE players SET state = '{\"cash\":' WHERE device_hash NOT NULL"); }},
        {"held no account for this player",
         [](const fs::path& db) { Execute(db, "DELETE FROM players WHERE device_hash NOT NULL"); }},
        {"elsewhere/backend.db was empty",  // Kept in another folder through a link, which stays.
         [&](const fs::path& db) {
             fs::create_directory(folder / "elsewhere");
             fs::rename(db, folder / "elsewhere/backend.db");
             fs::create_symlink(folder / "elsewhere/backend.db", db);
             cutTo(db, 0);
         }},
    };
    PlayTwoRaces();
    // Read while no host is open, so these bytes hold both races without needing a log.
    const std::string sound = Engine::ReadFile(Database());
    for (const auto& [finding, attack] : attacks) {
        // Only the database is put back each round; the backup is whatever the round before left,
        // so every restore must leave a good backup behind.
        Engine::WriteFileAtomically(Database(), sound);
        attack(Database());
        // False only in the round that removes the file, where there is nothing to be kept aside.
        const bool hadOne = fs::exists(Database());
        const std::string damaged = hadOne ? Engine::ReadFile(Database()) : "";

        const Testing::LogCapture log;
        EXPECT_EQ(StoredPoints(), 2) << finding;
        ASSERT_EQ(log.Warnings.size(), 1U) << finding;
        EXPECT_THAT(log.Warnings[0], HasSubstr(finding));
        EXPECT_THAT(log.Warnings[0], HasSubstr("so its backup took its place"));
        EXPECT_THAT(log.Errors, IsEmpty()) << finding;
        // Both sides are false until the last round, where the link must still be a link after the
        // restore.
        EXPECT_EQ(fs::is_symlink(Database()), fs::exists(folder / "elsewhere")) << finding;
        if (hadOne) {
            // The warning ends in the path of the kept copy and a full stop. From "...
            // /t/backend.db.damaged-1." the text after the last space is taken and its last
            // character dropped, which leaves /t/backend.db.damaged-1. A folder with a space in
            // its path would break this.
            const auto aside = log.Warnings[0].substr(log.Warnings[0].rfind(' ') + 1);
            EXPECT_EQ(Engine::ReadFile(aside.substr(0, aside.size() - 1)), damaged) << "kept aside as it was";
        }
    }
    // The mask drops the set-user, set-group and sticky bits, so the rest must be exactly 0600.
    EXPECT_EQ(fs::status(folder / "backend.db.last-good").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(DatabaseBackupTest, ALinkToAPipeInPlaceOfTheDatabaseIsSetAsideItselfAndWhatItPointsToIsLeftAlone) {
    PlayTwoRaces();
    const fs::path pipe = folder / "elsewhere/backend.db";
    fs::create_directory(pipe.parent_path());
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    fs::remove(Database());
    // The link holds the pipe's full path, which is what read_symlink must give back at the end.
    fs::create_symlink(pipe, Database());

    const Testing::LogCapture log;
    EXPECT_EQ(StoredPoints(), 2);
    ASSERT_EQ(log.Warnings.size(), 1U);
    EXPECT_THAT(log.Warnings[0], HasSubstr("so its backup took its place"));
    // symlink_status does not follow links: the pipe is still itself a pipe, and the database's
    // place now holds a real file rather than a link to one.
    EXPECT_TRUE(fs::is_fifo(fs::symlink_status(pipe)));
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(Database())));
    // It was the link that got the new name, so it still names the pipe.
    EXPECT_EQ(fs::read_symlink(folder / "backend.db.damaged-1"), pipe);
}

TEST_F(DatabaseBackupTest, ADamagedDatabaseWithoutAGoodBackupStopsTheGameSayingWhatToDo) {
    PlayTwoRaces();
    // The round with a backup comes first, because the other removes it for good. The database is
    // halved again in the second round, which leaves it just as unusable.
    for (const bool hasBackup : {true, false}) {
        fs::resize_file(Database(), fs::file_size(Database()) / 2);
        if (hasBackup) {
            fs::resize_file(folder / "backend.db.last-good", 4096);
        } else {
            fs::remove(folder / "backend.db.last-good");
        }
        const std::string damaged = Engine::ReadFile(Database());
        EXPECT_THAT([&] { GameHost host({.DataFolder = folder.Path(), .Presentation = false}); },
                    testing::ThrowsMessage<std::runtime_error>(
                        testing::AllOf(HasSubstr("Cannot use the database " + Database().string()),
                                       HasSubstr(hasBackup ? "its backup cannot be used either" : "it has no backup"),
                                       HasSubstr("Put back a copy of the data folder, or move the database aside"))));
        // Refusing to start must not change a byte, so that whatever can still be saved from the
        // file stays there.
        EXPECT_EQ(Engine::ReadFile(Database()), damaged);
    }
}

/// Cannot be written, even by root, while this lives.
class ReadOnlyFile {
public:
    explicit ReadOnlyFile(fs::path file) : file(std::move(file)) {
        // For an ordinary user the mode is enough. Root may write in spite of it, so for root the
        // file is mounted over itself and that mount made read-only.
        if (geteuid() != 0) {
            fs::permissions(this->file, fs::perms::owner_read);
            return;
        }
        mounted = mount(this->file.c_str(), this->file.c_str(), nullptr, MS_BIND, nullptr) == 0;
        // Linux ignores the read-only flag while it makes a bind mount, so a second call has to
        // set it on the mount that exists.
        if (mounted) mount(nullptr, this->file.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr);
    }
    // A copy would undo the mount and the mode a second time, or too early.
    ReadOnlyFile(const ReadOnlyFile&) = delete;
    ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;
    ~ReadOnlyFile() {
        // Unmounted before the mode is set, since a change of mode through a read-only mount
        // fails. MNT_DETACH takes the mount away even if something still has the file open.
        if (mounted) umount2(file.c_str(), MNT_DETACH);
        fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    }

    // Asks the system instead of relying on the mount call, which may be refused even to root, as
    // in many containers.
    bool IsReadOnly() const { return access(file.c_str(), W_OK) != 0; }

private:
    fs::path file;
    bool mounted = false;
};

TEST_F(DatabaseBackupTest, AReadOnlyDatabaseIsNamedWithWhatToDo) {
    PlayTwoRaces();
    {
        // The inner block ends the read-only state, so the start after it finds a database it can
        // write.
        const ReadOnlyFile readOnly(Database());
        if (!readOnly.IsReadOnly()) GTEST_SKIP() << "Root makes a file read-only only by mounting it so.";
        EXPECT_THAT([&] { GameHost host({.DataFolder = folder.Path(), .Presentation = false}); },
                    testing::ThrowsMessage<std::runtime_error>(
                        "Cannot use the database " + Database().string() + ": it is read-only. Make it writable, as " +
                        "chmod u+w " + Database().string() + " does, and start again."));
    }
    EXPECT_EQ(StoredPoints(), 2);
}

TEST_F(DatabaseBackupTest, ANewPlayersBackupIsMadeAtTheStartAndSaysSoWhenItHoldsNoAccountYet) {
    {
        GameHost host({.DataFolder = folder.Path(), .Presentation = false});
        // Checked before SignIn: at this point the backup exists but cannot hold the account yet.
        EXPECT_TRUE(fs::exists(folder / "backend.db.last-good")) << "made at the start";
        SignIn(host);
    }
    fs::resize_file(Database(), 0);
    const Testing::LogCapture log;
    // The emptied database gives way to a backup without the account, so the player begins at 0,
    // and the log has to say so as an error.
    EXPECT_EQ(StoredPoints(), 0);
    EXPECT_THAT(log.Errors,
                Contains(HasSubstr("holds no account for this player either, so the game starts a new one")));
}

/// The files of a data folder as a kill would leave them: the database, its log and its backup.
class Snapshot {
public:
    explicit Snapshot(const fs::path& database) : database(database) {
        for (const char* ending : kFiles) {
            const fs::path file = database.string() + ending;
            // A file that is absent is kept as nullopt, apart from one that is there but empty, so
            // that PutBack can tell whether to write or remove it.
            contents.push_back(fs::exists(file) ? std::optional(Engine::ReadFile(file)) : std::nullopt);
        }
    }

    void PutBack() const {
        for (std::size_t file = 0; file < contents.size(); ++file) {
            const fs::path place = database.string() + kFiles[file];
            if (contents[file]) {
                Engine::WriteFileAtomically(place, *contents[file]);
            } else {
                fs::remove(place);
            }
        }
        // SQLite rebuilds this index from the log. One left by a later start would not belong to
        // the log just put back.
        fs::remove(database.string() + "-shm");
    }

    const std::optional<std::string>& Database() const { return contents[0]; }

private:
    // The bare database must stay first, because Database() returns the first entry.
    static constexpr const char* kFiles[] = {"", "-wal", ".last-good"};
    fs::path database;
    std::vector<std::optional<std::string>> contents;
};

TEST_F(DatabaseBackupTest, ADatabaseThatLostItsLogOrIsOlderGivesWayToItsNewerBackup) {
    {
        GameHost host({.DataFolder = DataFolder(), .Presentation = false});
        SignIn(host);
        ASSERT_TRUE(EarnAPoint(host));
    }
    // Taken after the host has closed, so the database file alone holds the first point.
    const Snapshot older(Database());
    std::optional<Snapshot> killed;
    {
        GameHost host({.DataFolder = DataFolder(), .Presentation = false});
        SignIn(host);
        ASSERT_TRUE(EarnAPoint(host));
        // Taken while the host still runs, as a clean close would move the log into the database
        // and remove it.
        killed.emplace(Database());  // The race is in the log and in the backup.
    }
    const auto flipByte = [](const fs::path& file) {
        std::string bytes = Engine::ReadFile(file);
        // XOR with a value other than zero changes the byte whatever it was. The file must not be
        // empty, or there is no middle byte.
        bytes[bytes.size() / 2] = static_cast<char>(bytes[bytes.size() / 2] ^ 0x5a);
        Engine::WriteFileAtomically(file, bytes);
    };
    const std::pair<const char*, std::function<void(const fs::path&)>> losses[] = {
        {"log lost", [](const fs::path& wal) { fs::remove(wal); }},
        {"log emptied", [](const fs::path& wal) { fs::resize_file(wal, 0); }},
        {"one byte of the log changed", flipByte},
        {"an older database put back",
         [&](const fs::path& wal) {
             // The log goes too, since it belongs to the newer database.
             fs::remove(wal);
             Engine::WriteFileAtomically(Database(), *older.Database());
         }},
    };
    for (const auto& [loss, damage] : losses) {
        // The start in the round before has changed the files, so all three are put back and each
        // loss begins from the same moment.
        killed->PutBack();
        // Without a log to lose, the rounds below would pass while testing nothing.
        ASSERT_TRUE(fs::exists(Database().string() + "-wal"));
        damage(Database().string() + "-wal");
        {
            const Testing::LogCapture log;
            EXPECT_EQ(StoredPoints(), 2) << loss;
            EXPECT_THAT(log.Errors, IsEmpty()) << loss;
            // Compared as a string_view, because two plain pointers would be compared by address.
            // SQLite reads a log up to the first frame whose checksum fails, so how much one
            // changed byte costs depends on where it falls, and that round asks for no particular
            // warning.
            if (loss != std::string_view("one byte of the log changed")) {
                EXPECT_THAT(log.Warnings, ElementsAre(AllOf(HasSubstr("was older than its backup"),
                                                            HasSubstr("so its backup took its place"))))
                    << loss;
            }
        }
        EXPECT_EQ(StoredPoints(), 2) << loss << ": and the backup is never renewed from the older one";
    }
}

TEST_F(DatabaseBackupTest, ADamagedBackupIsKeptBesideTheNewPlayerWithWhatWasLostAndWhatToDo) {
    PlayTwoRaces();
    // The database is missing here, not damaged. With both files damaged the game refuses to
    // start; with nothing left to overwrite, it begins a new player.
    fs::remove(Database());
    const fs::path backup = folder / "backend.db.last-good";
    fs::resize_file(backup, fs::file_size(backup) / 2);
    const std::string damaged = Engine::ReadFile(backup);

    const Testing::LogCapture log;
    EXPECT_EQ(StoredPoints(), 0);
    EXPECT_THAT(log.Errors, Contains(AllOf(HasSubstr("was missing, and its backup could not be used"),
                                           HasSubstr("the backup was kept as " + backup.string() + ".damaged-1"),
                                           HasSubstr("put back a copy of the data folder from before"))));
    // The damaged backup is moved aside byte for byte before a new one takes its name.
    EXPECT_EQ(Engine::ReadFile(backup.string() + ".damaged-1"), damaged);
    EXPECT_NE(Engine::ReadFile(backup), damaged) << "renewed from the new player";
}

TEST_F(DatabaseBackupTest, WhatIsNoFileBesideTheDatabaseIsSetAsideOnceAndTheGameGoesOn) {
    // The odd things put in place of a companion: a link to nowhere, a link to itself, folders
    // that are not empty and so resist a plain remove, and a link to a device.
    const std::pair<const char*, std::function<void(const fs::path&)>> companions[] = {
        {"-wal", [](const fs::path& wal) { fs::create_symlink("nowhere/backend.db-wal", wal); }},
        {"-wal", [](const fs::path& wal) { fs::create_symlink(wal.filename(), wal); }},
        {"-wal", [](const fs::path& wal) { fs::create_directories(wal / "inside"); }},
        {"-shm", [](const fs::path& shm) { fs::create_directories(shm / "inside"); }},
        {"-shm", [](const fs::path& shm) { fs::create_symlink("/dev/null", shm); }},
    };
    PlayTwoRaces();
    int round = 0;
    for (const auto& [ending, odd] : companions) {
        const fs::path companion = Database().string() + ending;
        // The status of the link itself is asked for, since a plain exists would miss a dangling
        // link and fail on one that leads to itself.
        ASSERT_FALSE(fs::exists(fs::symlink_status(companion)));
        odd(companion);
        {
            const Testing::LogCapture log;
            EXPECT_EQ(StoredPoints(), 2) << round;
            EXPECT_THAT(log.Warnings, Contains(HasSubstr(companion.string() + " was no file, so it was set aside")))
                << round;
            EXPECT_THAT(log.Errors, IsEmpty()) << round;
        }
        // Counted after the first start, so what was set aside is included. The two starts that
        // follow must neither warn nor add a file.
        const auto files = std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator());
        for (int start = 0; start < 2; ++start) {
            const Testing::LogCapture log;
            EXPECT_EQ(StoredPoints(), 2) << round;
            EXPECT_THAT(log.Warnings, IsEmpty()) << round;
        }
        EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()), files)
            << "nothing piles up";
        ++round;
    }
    // Only the link may be set aside. Had the game followed it, the system's own device could have
    // been moved or replaced, above all when run as root.
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
}

// Opening a pipe waits for a writer, which would hold up every start.
TEST_F(DatabaseBackupTest, APipeInPlaceOfTheDatabaseOrItsBackupHoldsNothingUp) {
    PlayTwoRaces();
    const fs::path backup = folder / "backend.db.last-good";
    // The backup goes first: the start in that round has to make it anew from the sound database,
    // and the second round then restores the database from it.
    for (const fs::path& place : {backup, Database()}) {
        fs::remove(place);
        ASSERT_EQ(mkfifo(place.c_str(), 0600), 0);
        EXPECT_EQ(StoredPoints(), 2) << place;
        // A real file must have taken the pipe's place, so the next start has no pipe to wait on.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(place))) << place;
        EXPECT_EQ(StoredPoints(), 2) << place << ": and the backup holds it";
    }
    // The pipe that stood for the database is kept under this name, not deleted.
    EXPECT_TRUE(fs::is_fifo(fs::symlink_status(folder / "backend.db.damaged-1")));
}

TEST_F(DatabaseBackupTest, AnIndexThatCannotBeWrittenIsMendedOrNamedWithWhatToDo) {
    PlayTwoRaces();
    const fs::path shm = Database().string() + "-shm";
    // An empty index beside a closed database, so that there is a file to make read-only.
    Engine::WriteFileAtomically(shm, "");
    {
        const ReadOnlyFile readOnly(shm);
        // Only a read-only mount is beyond the game's power. A mode of 0400 on the player's own
        // file can be mended, so there the start must succeed, as it must where root could not
        // mount.
        if (geteuid() == 0 && readOnly.IsReadOnly()) {
            EXPECT_THAT(
                [&] { GameHost host({.DataFolder = folder.Path(), .Presentation = false}); },
                testing::ThrowsMessage<std::runtime_error>(
                    "Cannot use the database " + Database().string() + ": its companion " + shm.string() +
                    " cannot be written. Make it writable, as chmod u+rw " + shm.string() + " does, and start again."));
        } else {
            EXPECT_EQ(StoredPoints(), 2);
        }
    }
    // Once the file can be written again, nothing else needs repair.
    EXPECT_EQ(StoredPoints(), 2);
}

/// On a disk of its own, a megabyte small, which only root may mount.
class SmallDiskTest : public DatabaseBackupTest {
protected:
    SmallDiskTest() {
        // The base class has already made the folder that this one lies in. A virtual call in a
        // constructor reaches this class's own version, which is the one wanted here.
        fs::create_directory(DataFolder());
        mounted = geteuid() == 0 && mount("tmpfs", DataFolder().c_str(), "tmpfs", 0, "size=1m") == 0;
    }
    ~SmallDiskTest() override {
        // Runs before the base class is destroyed, so the disk is gone by the time the temporary
        // folder around it is removed.
        if (mounted) umount2(DataFolder().c_str(), MNT_DETACH);
    }
    fs::path DataFolder() const override { return folder / "disk"; }

    bool mounted = false;
};

TEST_F(SmallDiskTest, ABackupThatCannotBePutBackForWantOfSpaceIsSaidSoAndPutBackOnceThereIsRoom) {
    if (!mounted) GTEST_SKIP() << "A small disk of its own needs root to mount.";
    PlayTwoRaces();
    // The damage comes before the disk is filled, as the backup will then need room for a whole
    // new database.
    fs::resize_file(Database(), fs::file_size(Database()) / 2);
    const std::string damaged = Engine::ReadFile(Database());
    const fs::path filler = DataFolder() / "filler";
    // The loop has no end of its own: it appends 4096 bytes at a time until the full disk makes
    // the append throw.
    EXPECT_THROW(
        {
            for (const std::string chunk(4096, 'x');;) Engine::AppendToFile(filler, chunk);
        },
        std::system_error);

    EXPECT_THAT([&] { GameHost host({.DataFolder = DataFolder(), .Presentation = false}); },
                testing::ThrowsMessage<std::runtime_error>(
                    testing::AllOf(HasSubstr("but its backup could not take its place"),
                                   HasSubstr("Free some space on its disk and start again."))));
    // A restore that fails half way must leave the damaged file as it was, and the backup whole
    // for the next try.
    EXPECT_EQ(Engine::ReadFile(Database()), damaged);
    fs::remove(filler);
    // Room on the disk is all that was wanting: the same start now brings back both points.
    EXPECT_EQ(StoredPoints(), 2);
}

}  // namespace
}  // namespace Brimvale
