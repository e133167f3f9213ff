#include <SQLiteCpp/SQLiteCpp.h>
#include <fcntl.h>
#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/wait.h>

#include <sys/stat.h>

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
    const std::string tool = fs::read_symlink("/proc/self/exe").parent_path() / "vexel-tool";
    std::array<std::string, 6> words = {tool, "play", script, "--data-dir", data, "--no-render"};
    std::array<char*, 7> arguments{};
    for (std::size_t word = 0; word < words.size(); ++word) arguments.at(word) = words.at(word).data();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t process = -1;
    EXPECT_EQ(posix_spawn(&process, tool.c_str(), &actions, nullptr, arguments.data(), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    return process;
}

TEST(DataFolderTest, ThreeFirstStartsAtOnceOnOneFolderMakeOneAccount) {
    const Testing::TempFolder folder;
    Engine::WriteFileAtomically(folder / "sign-in.play", "tap \"Accept\"\nwait-state WaitForPlayersState 30\n");
    std::array<pid_t, 3> starts{};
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
            EXPECT_EQ(said, "vexel-tool: Another copy of the game is using the data folder " +
                                (folder / "data").string() + ".\n");
        }
    }
    EXPECT_GE(finished, 1);
    SQLite::Database database((folder / "data/backend.db").string());
    EXPECT_EQ(database.execAndGet("SELECT count(*) FROM players WHERE device_hash IS NOT NULL").getInt(), 1);
}

TEST(DataFolderTest, EverythingInItIsForThePlayersEyesOnlyWhateverTheMask) {
    const Testing::TempFolder folder;
    const fs::path old = folder / "old";
    fs::create_directory(old);
    fs::permissions(old, fs::perms(0755));
    Engine::WriteFileAtomically(old / "backend.db", "");
    fs::permissions(old / "backend.db", fs::perms(0644));
    fs::create_symlink("/dev/null", old / "kept-as-it-is");
    const fs::path fresh = folder / "new/data";

    const mode_t previous = umask(022);
    for (const fs::path& data : {old, fresh}) {
        GameHost host({.DataFolder = data});
        SignIn(host);
        EXPECT_TRUE(fs::exists(data / "backend.db-wal"));
        EXPECT_EQ(fs::status(data).permissions(), fs::perms(0700)) << data;
        for (const auto& entry : fs::directory_iterator(data)) {
            if (!entry.is_symlink()) {
                EXPECT_EQ(entry.status().permissions(), fs::perms(0600)) << entry.path();
            }
        }
    }
    EXPECT_EQ(umask(previous), 022);
}

TEST(DataFolderTest, AFolderTooDeepForTheDatabaseIsRefusedBeforeAnythingIsMade) {
    const Testing::TempFolder folder;
    const fs::path deep = folder / std::string(200, 'a') / std::string(200, 'b') / std::string(200, 'c');
    fs::path deeperThanTheSystemGoes = folder.Path();
    while (deeperThanTheSystemGoes.string().size() <= PATH_MAX) deeperThanTheSystemGoes /= std::string(200, 'd');
    for (const fs::path& tooDeep : {deep, deeperThanTheSystemGoes}) {
        EXPECT_THAT([&] { GameHost host({.DataFolder = tooDeep}); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("has too long a path")));
        EXPECT_TRUE(fs::is_empty(folder.Path()));
    }

    // A link is followed, as the database follows it.
    fs::create_directories(deep);
    fs::create_directory_symlink(deep, folder / "short");
    EXPECT_THROW(GameHost({.DataFolder = folder / "short"}), std::runtime_error);
    EXPECT_TRUE(fs::is_empty(deep));

    constexpr std::size_t kLongestTaken = 439;
    const fs::path longest =
        folder / std::string(200, 'a') / std::string(kLongestTaken - folder.Path().string().size() - 202, 'd');
    ASSERT_EQ(longest.string().size(), kLongestTaken);
    GameHost host({.DataFolder = longest});
    SignIn(host);
}

TEST(DataFolderTest, TheDefaultFolderIgnoresARelativeDataHome) {
    struct Case {
        const char* DataHome;
        const char* Home;
        const char* Folder;
    };
    const Case cases[] = {{"/data", "/home/p", "/data/vexel"},
                          {"relative", "/home/p", "/home/p/.local/share/vexel"},
                          {nullptr, "/home/p", "/home/p/.local/share/vexel"},
                          {"", "/home/p", "/home/p/.local/share/vexel"}};
    const std::string home = std::getenv("HOME");
    for (const Case& test : cases) {
        test.DataHome ? setenv("XDG_DATA_HOME", test.DataHome, 1) : unsetenv("XDG_DATA_HOME");
        setenv("HOME", test.Home, 1);
        EXPECT_EQ(DefaultDataFolder(), test.Folder);
    }
    setenv("HOME", "also-relative", 1);
    EXPECT_THROW(DefaultDataFolder(), std::runtime_error);
    setenv("HOME", home.c_str(), 1);
    unsetenv("XDG_DATA_HOME");
}

}  // namespace
}  // namespace Brimvale
