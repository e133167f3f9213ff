/*
 * Kills processes that are writing to a temporary folder, or lets writes to it fail, then opens
 * what is left and compares it with what had been acknowledged. The killing tests share one order:
 * the parent forks, sleeps for a random time, sends SIGKILL, reaps the child and only then opens
 * the data itself. Parent and child share nothing but the folder, so a racing child reports
 * through a file there, whose size the parent reads. The points found after one round are the base
 * for the next.
 */
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <thread>

#include "app/game_host.h"
#include "app/headless/headless_race.h"
#include "core/game.h"
#include "engine/base/files.h"
#include "engine/base/random.h"
#include "server/storage/safekeeping.h"
#include "server/storage/storage.h"
#include "services/account/player_account_details.h"
#include "services/backend/backend.h"
#include "support/earn_a_point.h"
#include "support/log_capture.h"
#include "support/soak.h"
#include "support/temp_folder.h"

namespace Brimvale {
namespace {

using Testing::EarnAPoint;

// Keeps one folder for the hosts that a test starts on it in turn, so that a later host finds what
// an earlier one stored.
class CrashTest : public testing::Test {
protected:
    // Starts a fresh host and signs in, so that the number comes from storage and not from an
    // earlier host's memory. The tests end the earlier host or reap the child before they call
    // this.
    int StoredPoints() {
        GameHost host(options);
        SignIn(host);
        return host.GetGame().Player.accountDetails->stuntPoints;
    }

    Testing::TempFolder folder;
    // Has to stay below folder: members are initialised in the order of their declaration, and
    // this one reads folder.Path().
    const GameHostOptions options{.DataFolder = folder.Path(), .Presentation = false};
};

TEST_F(CrashTest, AKilledGameStartsAgainAndHasLostNothingAcknowledged) {
    const auto begin = std::chrono::steady_clock::now();
    {
        // This host gets no DataFolder, so the timing stores nothing in the test's folder and the
        // count can begin at 0.
        GameHost timed({.Presentation = false});
        SignIn(timed);
    }
    // Scales the sleeps below to the speed of the machine. The span includes the host's
    // destruction, as the block ends before the clock is read.
    const auto startUpTime = std::chrono::steady_clock::now() - begin;

    Engine::Random random(1);
    int known = 0;
    for (int round = 0; round < Testing::Rounds(4, 100); ++round) {
        // The child notes each acknowledged race with one byte.
        const std::filesystem::path notes = folder / "acknowledged";
        // Emptied before the fork, so that the file exists when the parent polls it and the bytes
        // of an earlier round are not counted twice.
        Engine::WriteFileAtomically(notes, "");
        const pid_t child = fork();
        if (child == 0) {
            GameHost host(options);
            SignIn(host);
            while (EarnAPoint(host)) Engine::AppendToFile(notes, ".");
            // Reached only when a race earns nothing. _exit keeps the child from returning into
            // the test runner, and the parent sees a status other than SIGKILL.
            _exit(EXIT_FAILURE);
        }
        // Every other kill comes during start-up or soon after; the rest wait for a race to have been settled.
        for (int status = 0; round % 2 == 1 && std::filesystem::is_empty(notes);) {
            // With WNOHANG, 0 means that the child still runs. If it has ended by itself the test
            // fails here instead of waiting for a note for ever.
            ASSERT_EQ(waitpid(child, &status, WNOHANG), 0);
            std::this_thread::yield();
        }
        // With a start-up of 200 ms the kill comes up to 300 ms after the fork in an even round,
        // and after the first note in an odd one.
        std::this_thread::sleep_for(startUpTime * random.Range(0.0f, 1.5f));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        // The raw wait status equals the signal's number when a signal ended the child without a
        // core dump; an exit code of 1 would give 256.
        ASSERT_EQ(status, SIGKILL);

        // A race is stored before its byte is written, so a kill between the two leaves one point
        // more than was noted. With 3 known and 2 bytes, 5 or 6 points pass, while 4 would be a
        // loss.
        const int acknowledged = known + static_cast<int>(std::filesystem::file_size(notes));
        known = StoredPoints();
        ASSERT_THAT(known, testing::AnyOf(acknowledged, acknowledged + 1)) << "round " << round;
    }
    EXPECT_GT(known, 0);
}

// Every other round starts on a damaged database, so that the game is killed while it restores the backup; the others
// damage it after the kill, so that only the backup, renewed after each race, can tell what was acknowledged.
TEST_F(CrashTest, AKillWhileTheBackupIsMadeOrRestoredLosesNothingAcknowledged) {
    const std::filesystem::path database = folder / "backend.db";
    // Halves the file's length, keeping its beginning. It throws when there is no file, hence the
    // check for existence after a kill.
    const auto damage = [&] { std::filesystem::resize_file(database, std::filesystem::file_size(database) / 2); };
    const auto begin = std::chrono::steady_clock::now();
    {
        GameHost host(options);
        SignIn(host);
        // Round 0 damages the database at once, so a stored point has to exist before it; known
        // starts at 1 for this one.
        ASSERT_TRUE(EarnAPoint(host));
    }
    const auto startUpTime = std::chrono::steady_clock::now() - begin;

    Engine::Random random(2);
    int known = 1;
    for (int round = 0; round < Testing::Rounds(4, 100); ++round) {
        const std::filesystem::path notes = folder / "acknowledged";
        Engine::WriteFileAtomically(notes, "");
        if (round % 2 == 0) damage();
        const pid_t child = fork();
        if (child == 0) {
            GameHost host(options);
            SignIn(host);
            while (EarnAPoint(host)) Engine::AppendToFile(notes, ".");
            _exit(EXIT_FAILURE);
        }
        // No round waits for a note here. A kill before the first race leaves the notes empty, and
        // the count must then be known or known + 1.
        std::this_thread::sleep_for(startUpTime * random.Range(0.0f, 1.5f));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_EQ(status, SIGKILL);

        if (round % 2 == 1 && std::filesystem::exists(database)) damage();
        const int acknowledged = known + static_cast<int>(std::filesystem::file_size(notes));
        known = StoredPoints();
        ASSERT_THAT(known, testing::AnyOf(acknowledged, acknowledged + 1)) << "round " << round;
    }
}

// A file size limit of 0 plays the full disk. The points go 1, still 1 after the refused race,
// then 2 once the limit is lifted, and a new host must read that 2 from storage.
TEST_F(CrashTest, AFullDiskRefusesProgressAndDamagesNothing) {
    {
        const Testing::LogCapture log;
        GameHost host(options);
        SignIn(host);
        ASSERT_TRUE(EarnAPoint(host));

        rlimit limits{};
        getrlimit(RLIMIT_FSIZE, &limits);
        // Only the soft limit drops. A process without privileges could not raise a lowered hard
        // limit again.
        const rlimit full{0, limits.rlim_max};
        // A write beyond the limit raises SIGXFSZ, which by default ends the process. Ignored, it
        // lets the write fail with an error instead, so this has to come before the limit and be
        // undone after it.
        const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &full);
        const bool earned = EarnAPoint(host);
        setrlimit(RLIMIT_FSIZE, &limits);
        std::signal(SIGXFSZ, previousHandler);

        EXPECT_FALSE(earned);
        EXPECT_THAT(log.Errors, testing::Contains(testing::HasSubstr("disk")));
        EXPECT_TRUE(EarnAPoint(host));
    }
    EXPECT_EQ(StoredPoints(), 2);
}

// Killed at random moments while it copies the database and while it puts the copy back, again and again: what is
// left is always a whole database with every player, beside drafts at worst, which the next start sweeps.
TEST(DatabaseCopyCrashTest, AKillWhileCopyingOrRestoringLeavesAWholeDatabase) {
    namespace fs = std::filesystem;
    const Testing::TempFolder folder;
    const fs::path database = folder / "backend.db";
    const fs::path backup = Server::BackupOf(database);
    constexpr int64_t kPlayers = 200;
    const auto players = [&](const fs::path& file) {
        const fs::path look = folder / "look.db";  // Opening a database may change it.
        fs::copy_file(file, look, fs::copy_options::overwrite_existing);
        const int64_t count = Server::Storage(look, {}).RankedCount();
        // The Storage above was a temporary and is closed by now. A log left behind would lie
        // beside the next copy, to which it does not belong.
        for (const char* ending : {"", "-wal", "-shm"}) fs::remove(look.string() + ending);
        return count;
    };
    Server::Storage(database, std::vector<Server::Rival>(kPlayers, {.Name = "Rival", .Score = 10})).BackUp(backup);
    const auto size = fs::file_size(database);

    Engine::Random random(3);
    int drafts = 0;
    for (int round = 0; round < Testing::Rounds(20, 300); ++round) {
        const bool restoring = round % 2 == 1;
        const pid_t child = fork();
        if (child == 0) {
            Engine::Log::SetConsoleThreshold(std::nullopt);
            if (restoring) {
                while (true) {
                    // Cut anew on each pass, so that every restore has work to do.
                    fs::resize_file(database, size / 2);
                    Server::RestoreWhereNeeded(database, std::nullopt);
                }
            }
            Server::Storage storage(database, {});
            while (true) storage.BackUp(backup);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(random.Range(0, 40'000)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_EQ(status, SIGKILL);

        const std::string_view written[] = {"backend.db", "backend.db.last-good"};
        drafts += Engine::RemoveDrafts(folder.Path(), written);  // As the next start does, holding the folder.
        // The kill may have come just after the child cut the database, so it is restored before
        // its players are counted.
        Server::RestoreWhereNeeded(database, std::nullopt);
        ASSERT_EQ(players(backup), kPlayers) << "round " << round;
        ASSERT_EQ(players(database), kPlayers) << "round " << round;
        for (const auto& entry : fs::directory_iterator(folder.Path()))
            EXPECT_FALSE(entry.path().string().ends_with(".tmp")) << entry.path();
    }
    EXPECT_GT(drafts, 0) << "no kill came in the middle of a copy";
}

}  // namespace
}  // namespace Brimvale
