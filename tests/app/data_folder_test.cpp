#include <SQLiteCpp/SQLiteCpp.h>
#include <fcntl.h>
#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/wait.h>

#include <array>
#include <filesystem>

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

}  // namespace
}  // namespace Brimvale
