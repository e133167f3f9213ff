/*
 * Checks how the game treats the folder it keeps its data in: who may use it at one time, which
 * modes its files get, what happens to files that are not its own, how long its path may be and
 * where it lies by default. The first test races real processes of the tool against each other;
 * the later ones start a GameHost in the test's own process. SignIn follows where the test needs
 * the game to have written its files.
 */
#include <SQLiteCpp/SQLiteCpp.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/wait.h>

#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <climits>
#include <cstdlib>
#include <filesystem>

#include "app/game_host.h"
#include "app/headless/headless_race.h"
#include "engine/base/files.h"
#include "support/temp_folder.h"

extern char** environ;

namespace Brimvale {
namespace {

namespace fs = std::filesystem;

/// Starts `vexel-tool play` in a process of its own, with its standard error in a file.
pid_t StartPlay(const fs::path& script, const fs::path& data, const fs::path& errors) {
    // The tool is looked for beside the running test program, so the working directory does not
    // matter.
    const std::string tool = fs::read_symlink("/proc/self/exe").parent_path() / "vexel-tool";
    std::array<std::string, 6> words = {tool, "play", script, "--data-dir", data, "--no-render"};
    // One slot more than there are words: the seventh stays null, which is how posix_spawn finds
    // the end of the arguments. The pointers lead into words, which must therefore outlive the
    // call.
    std::array<char*, 7> arguments{};
    for (std::size_t word = 0; word < words.size(); ++word) arguments.at(word) = words.at(word).data();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t process = -1;
    // An ASSERT cannot stand in a function that returns a value, so a failed start is recorded and
    // the test goes on.
    EXPECT_EQ(posix_spawn(&process, tool.c_str(), &actions, nullptr, arguments.data(), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    return process;
}

TEST(DataFolderTest, ThreeFirstStartsAtOnceOnOneFolderMakeOneAccount) {
    const Testing::TempFolder folder;
    Engine::WriteFileAtomically(folder / "sign-in.play", "tap \"Accept\"\nwait-state WaitForPlayersState 30\n");
    std::array<pid_t, 3> starts{};
    // Every process is started before the first is waited for, so that they meet on the folder.
    // Each writes its errors to a file named by its index: 0, 1 or 2.
    for (std::size_t start = 0; start < starts.size(); ++start)
        starts.at(start) = StartPlay(folder / "sign-in.play", folder / "data", folder / std::to_string(start));

    int finished = 0;
    for (std::size_t start = 0; start < starts.size(); ++start) {
        int status = 0;
        waitpid(starts.at(start), &status, 0);
        ASSERT_TRUE(WIFEXITED(status));
        const std::string said = Engine::ReadFile(folder / std::to_string(start));
        if (WEXITSTATUS(status) == 0) {
            ++finished;
        } else {
            // The whole of the error output is compared, so a start that fails for another reason,
            // such as a locked database, fails the test.
            EXPECT_EQ(said, "vexel-tool: Another copy of the game is using the data folder " +
                                (folder / "data").string() + ".\n");
        }
    }
    // More than one may finish: a process that reaches the folder after an earlier one has left it
    // plays through as well.
    EXPECT_GE(finished, 1);
    SQLite::Database database((folder / "data/backend.db").string());
    // However many of them finished, they must have shared the one account.
    EXPECT_EQ(database.execAndGet("SELECT count(*) FROM players WHERE device_hash IS NOT NULL").getInt(), 1);
}

TEST(DataFolderTest, EverythingInItIsForThePlayersEyesOnlyWhateverTheMask) {
    const Testing::TempFolder folder;
    // The first case is a folder that is already there, with a database, both readable by others.
    // The second, fresh, lacks even its parent folder.
    const fs::path old = folder / "old";
    fs::create_directory(old);
    fs::permissions(old, fs::perms(0755));
    Engine::WriteFileAtomically(old / "backend.db", "");
    fs::permissions(old / "backend.db", fs::perms(0644));
    const fs::path fresh = folder / "new/data";

    // Under this mask a plain create gives 0755 for folders and 0644 for files, so 0700 and 0600
    // can only come from the game's own doing.
    const mode_t previous = umask(022);
    for (const fs::path& data : {old, fresh}) {
        GameHost host({.DataFolder = data});
        SignIn(host);
        // Checked while the host still runs, since SQLite removes the log on a clean close; the
        // loop below then covers the log's mode too.
        EXPECT_TRUE(fs::exists(data / "backend.db-wal"));
        EXPECT_EQ(fs::status(data).permissions(), fs::perms(0700)) << data;
        for (const auto& entry : fs::directory_iterator(data)) {
            // The status of an entry follows links, so a link would show the mode of its target.
            if (!entry.is_symlink()) {
                EXPECT_EQ(entry.status().permissions(), fs::perms(0600)) << entry.path();
            }
        }
    }
    // Puts the old mask back and, as umask returns the one it replaces, shows that the game left
    // 022 in force.
    EXPECT_EQ(umask(previous), 022);
}

// Pointed at a folder of somebody's own, such as documents or a shared one, the game keeps to its own files.
TEST(DataFolderTest, SomebodyElsesFilesAndFolderAreLeftExactlyAsTheyWere) {
    const Testing::TempFolder folder;
    struct Theirs {
        const char* Name;
        fs::perms Mode;
    };
    // Names that come close to those the game uses for its drafts and databases. The modes differ
    // from 0600, so tightening everything in the folder would show.
    const Theirs theirs[] = {{"notes.2025.tmp", fs::perms(0644)},
                             {"report.12.tmp", fs::perms(0664)},
                             {"photos.db", fs::perms(0644)},
                             {"settings.json.bak", fs::perms(0640)}};
    // The second mode is that of a shared folder like /tmp, writable by all with the sticky bit.
    // The folders become documents-755 and documents-1777.
    for (const fs::perms folderMode : {fs::perms(0755), fs::perms(01777)}) {
        const fs::path documents = folder / fmt::format("documents-{:o}", static_cast<int>(folderMode));
        fs::create_directory(documents);
        fs::permissions(documents, folderMode);
        for (const Theirs& file : theirs) {
            Engine::AppendToFile(documents / file.Name, "theirs");
            fs::permissions(documents / file.Name, file.Mode);
        }
        // A relative link to the first file: a change of mode made through it would show on
        // notes.2025.tmp.
        fs::create_symlink("notes.2025.tmp", documents / "link");
        Engine::AppendToFile(documents / "settings.json.4242.tmp", "{\"half");  // A draft of the game's own.
        // Another user's files named as the game's are theirs all the same; only root can make them here, and only
        // root could remove or change them.
        const char* namedAsOurs[] = {"errors.log.7.tmp", "backend.db.damaged-9"};
        if (geteuid() == 0) {
            constexpr uid_t kNobody = 65534;
            for (const char* name : namedAsOurs) {
                Engine::AppendToFile(documents / name, "theirs");
                fs::permissions(documents / name, fs::perms(0644));
                ASSERT_EQ(chown((documents / name).c_str(), kNobody, kNobody), 0);
            }
        }

        // The second start meets a folder that already holds the game's own files.
        for (int start = 0; start < 2; ++start) {
            GameHost host({.DataFolder = documents});
            SignIn(host);
        }
        EXPECT_EQ(fs::status(documents).permissions(), folderMode);
        for (const Theirs& file : theirs) {
            EXPECT_EQ(Engine::ReadFile(documents / file.Name), "theirs") << file.Name;
            EXPECT_EQ(fs::status(documents / file.Name).permissions(), file.Mode) << file.Name;
        }
        if (geteuid() == 0) {
            for (const char* name : namedAsOurs) {
                EXPECT_EQ(Engine::ReadFile(documents / name), "theirs") << name;
                EXPECT_EQ(fs::status(documents / name).permissions(), fs::perms(0644)) << name;
            }
        }
        EXPECT_EQ(fs::read_symlink(documents / "link"), "notes.2025.tmp");
        // The half-written draft is the game's own, so unlike the files above it is cleared away.
        EXPECT_FALSE(fs::exists(documents / "settings.json.4242.tmp"));
        EXPECT_EQ(fs::status(documents / "settings.json").permissions(), fs::perms(0600));
    }
}

TEST(DataFolderTest, ASecondCopyIsKeptOutEvenWhenTheLockFileIsDeleted) {
    const Testing::TempFolder folder;
    const GameHost first({.DataFolder = folder / "data", .Presentation = false});
    // The first host still runs. Removing the name must not open the way for a second one, so the
    // exclusion cannot rest on that name alone.
    fs::remove(folder / "data/vexel.lock");
    EXPECT_THAT([&] { GameHost({.DataFolder = folder / "data", .Presentation = false}); },
                testing::ThrowsMessage<std::runtime_error>("Another copy of the game is using the data folder " +
                                                           (folder / "data").string() + "."));
}

TEST(DataFolderTest, AFolderTooDeepForTheDatabaseIsRefusedBeforeAnythingIsMade) {
    const Testing::TempFolder folder;
    // Each name keeps within the usual limit of 255 for a single name, so it is the sum, over 600
    // characters, that is too long.
    const fs::path deep = folder / std::string(200, 'a') / std::string(200, 'b') / std::string(200, 'c');
    // Grows by 201 characters a turn, a separator and a name, until the system's own calls would
    // refuse the path.
    fs::path deeperThanTheSystemGoes = folder.Path();
    while (deeperThanTheSystemGoes.string().size() <= PATH_MAX) deeperThanTheSystemGoes /= std::string(200, 'd');
    for (const fs::path& tooDeep : {deep, deeperThanTheSystemGoes}) {
        EXPECT_THAT([&] { GameHost host({.DataFolder = tooDeep}); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("has too long a path")));
        // Not even the first of the parent folders may have been made by the time the path is
        // refused.
        EXPECT_TRUE(fs::is_empty(folder.Path()));
    }

    // A link is followed, as the database follows it.
    fs::create_directories(deep);
    // The link's own path is short; only the path it leads to is too long.
    fs::create_directory_symlink(deep, folder / "short");
    EXPECT_THROW(GameHost({.DataFolder = folder / "short"}), std::runtime_error);
    EXPECT_TRUE(fs::is_empty(deep));

    constexpr std::size_t kLongestTaken = 439;
    // The 202 stands for two separators and the 200 letters a; the last name fills the rest. With
    // a temporary path of 20 characters it gets 439 - 20 - 202 = 217, and 20 + 1 + 200 + 1 + 217
    // is 439 again.
    const fs::path longest =
        folder / std::string(200, 'a') / std::string(kLongestTaken - folder.Path().string().size() - 202, 'd');
    ASSERT_EQ(longest.string().size(), kLongestTaken);
    GameHost host({.DataFolder = longest});
    // Signing in shows that a folder at the limit can be used, not merely that it is accepted.
    SignIn(host);
}

TEST(DataFolderTest, TheDefaultFolderIgnoresARelativeDataHome) {
    struct Case {
        const char* DataHome;
        const char* Home;
        const char* Folder;
    };
    // Only an absolute data home counts. A relative, unset or empty one falls back to .local/share
    // under HOME.
    const Case cases[] = {{"/data", "/home/p", "/data/vexel"},
                          {"relative", "/home/p", "/home/p/.local/share/vexel"},
                          {nullptr, "/home/p", "/home/p/.local/share/vexel"},
                          {"", "/home/p", "/home/p/.local/share/vexel"}};
    // Copied into a string because the setenv calls below may invalidate the pointer that getenv
    // returns. HOME must be set when the test starts.
    const std::string home = std::getenv("HOME");
    for (const Case& test : cases) {
        test.DataHome ? setenv("XDG_DATA_HOME", test.DataHome, 1) : unsetenv("XDG_DATA_HOME");
        setenv("HOME", test.Home, 1);
        EXPECT_EQ(DefaultDataFolder(), test.Folder);
    }
    // The last case left XDG_DATA_HOME empty, so the answer rests on HOME alone, and a relative
    // HOME is refused.
    setenv("HOME", "also-relative", 1);
    EXPECT_THROW(DefaultDataFolder(), std::runtime_error);
    setenv("HOME", home.c_str(), 1);
    unsetenv("XDG_DATA_HOME");
}

}  // namespace
}  // namespace Brimvale
