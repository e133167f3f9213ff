/*
 * Feeds errors to LogHook and reads back the errors.log it writes into a temporary data folder.
 * Equal errors in a row are folded into one counted line, and the last run stays open, as more of
 * the same may follow, until quitting closes it. The file is written by Flush, Update or quitting,
 * and taking its contents removes it. The tests cover threads, files that cannot be written, links
 * and size limits.
 */
#include "core/logging/log_hook.h"

#include <gmock/gmock.h>

#include <thread>

#include "engine/base/files.h"
#include "engine/base/settings.h"
#include "support/temp_folder.h"

namespace Brimvale {
namespace {

using Engine::LogType;

class LogHookTest : public testing::Test {
protected:
    LogHookTest() {
        Engine::SetDataFolder(folder.Path());
        LogHook::Setup();
    }
    // Runs before the folder member is destroyed, and leaves no hook behind for the next test.
    ~LogHookTest() override { LogHook::Reset(); }

    // None means that the callback was not called, which is how a missing or rejected file shows.
    // The callback writes to a local variable, so it has to run before the call returns.
    static std::optional<std::string> TakeFile(std::size_t mostBytes = 1 << 20) {
        std::optional<std::string> text;
        LogHook::GetCurrentLogfileContents(mostBytes, [&](const std::string& contents) { text = contents; });
        return text;
    }

    // Goes straight to the hook, past the log. Each text differs from the last, so nothing is
    // folded.
    static void ReportDistinctErrors(int count) {
        for (int i = 0; i < count; ++i) LogHook::HandleLogMessage(std::to_string(i), LogType::Error);
    }

    Testing::TempFolder folder;
};

TEST_F(LogHookTest, FoldsRunsAndWritesTheLastOneAtQuit) {
    LogHook::Setup();  // A second call must not count everything twice.
    Engine::Log::Error("A");
    Engine::Log::Warning("between");
    Engine::Log::Error("A");
    Engine::Log::Write(LogType::Exception, "B");
    Engine::Log::Error("A");
    LogHook::Flush();
    // The warning does not break the run of A. The third A, after B, is still open and is not
    // written by Flush.
    EXPECT_EQ(TakeFile(), "2:A\n1:B\n");
    EXPECT_EQ(TakeFile(), std::nullopt);

    LogHook::ApplicationOnWantsToQuit();
    EXPECT_EQ(TakeFile(), "1:A\n");
}

TEST_F(LogHookTest, AFullBatchFromAnotherThreadIsWrittenByTheNextFrame) {
    // 102 different errors close 101 runs. The other thread only collects them; the file waits for
    // Update.
    std::thread(ReportDistinctErrors, 102).join();
    EXPECT_EQ(TakeFile(), std::nullopt);
    LogHook::Update();
    EXPECT_EQ(std::ranges::count(TakeFile().value(), '\n'), 101);
}

TEST_F(LogHookTest, AnUnwritableFileLosesNothingAndNeverMakesLoggingThrow) {
    // A folder under the file's name makes every attempt to write fail.
    std::filesystem::create_directory(folder / "errors.log");
    EXPECT_NO_THROW(ReportDistinctErrors(102));
    std::thread(ReportDistinctErrors, 1).join();
    EXPECT_NO_THROW(LogHook::Update());
    EXPECT_NO_THROW(LogHook::ApplicationOnWantsToQuit());
    // Only the direct call reports the failure by throwing.
    EXPECT_ANY_THROW(LogHook::Flush());

    std::filesystem::remove(folder / "errors.log");
    LogHook::Flush();
    // All 102 and the one from the thread, the last of them closed by the attempt to quit.
    EXPECT_EQ(std::ranges::count(TakeFile().value(), '\n'), 103);
}

TEST_F(LogHookTest, OnlyWhatTheGameLoggedIsSentAndAFileElsewhereIsLeftAsItWas) {
    namespace fs = std::filesystem;
    std::filesystem::create_directory(folder / "elsewhere");
    const fs::path theirs = folder / "elsewhere/diary.txt";
    const std::string diary = "dear diary\n";
    const std::pair<const char*, void (*)(const fs::path&, const fs::path&)> links[] = {
        {"a link", [](const fs::path& from, const fs::path& log) { fs::create_symlink(from, log); }},
        {"a second name", [](const fs::path& from, const fs::path& log) { fs::create_hard_link(from, log); }},
    };
    for (const auto& [kind, link] : links) {
        Engine::WriteFileAtomically(theirs, diary);
        link(theirs, folder / "errors.log");
        EXPECT_EQ(TakeFile(), std::nullopt) << kind;
        // Creating the link again works only because the attempt above removed the first one; an
        // existing name would make it throw.
        link(theirs, folder / "errors.log");
        Engine::Log::Error("ours");
        LogHook::ApplicationOnWantsToQuit();
        EXPECT_EQ(TakeFile(), "1:ours\n") << kind;
        // Neither taking nor writing may reach through the link to the file behind it.
        EXPECT_EQ(Engine::ReadFile(theirs), diary) << kind;
    }
}

TEST_F(LogHookTest, AHugeFileCostsOnlyWhatIsSentAndIsCutToItsNewestWholeLines) {
    constexpr std::uintmax_t kHuge = std::uintmax_t{1} << 30;
    const auto makeHugeFile = [&] {
        Engine::WriteFileAtomically(folder / "errors.log", "1:oldest\n");
        std::filesystem::resize_file(folder / "errors.log", kHuge);  // Sparse: it takes no room.
    };
    makeHugeFile();
    // Nine bytes of text and 91 of the zeros that enlarging the file added: exactly the 100 asked
    // for, read from the front.
    EXPECT_EQ(TakeFile(100).value(), "1:oldest\n" + std::string(91, '\0'));
    EXPECT_FALSE(std::filesystem::exists(folder / "errors.log"));

    makeHugeFile();
    for (int flush = 0; flush < 60; ++flush) {
        Engine::Log::Error("error number " + std::to_string(flush) + std::string(500, '.'));
        LogHook::ApplicationOnWantsToQuit();
        EXPECT_LE(std::filesystem::file_size(folder / "errors.log"), LogHook::kMostFileBytes);
    }
    const std::string kept = TakeFile().value();
    EXPECT_THAT(kept, testing::StartsWith("1:error number "));
    EXPECT_THAT(kept, testing::EndsWith("1:error number 59" + std::string(500, '.') + "\n"));
    // Cutting keeps about half the cap and then drops a broken first line. A line is under 600
    // bytes long here, so no more than that can be missing.
    EXPECT_GE(kept.size(), LogHook::kMostFileBytes / 2 - 600);
}

TEST_F(LogHookTest, ALineLongerThanTheCapKeepsItsEnd) {
    std::string longLine(LogHook::kMostFileBytes, 'y');
    Engine::WriteFileAtomically(folder / "errors.log", longLine);
    // A different last letter tells the end of the new error from the old contents, which are
    // otherwise the same.
    longLine.back() = 'z';
    Engine::Log::Error(longLine);
    LogHook::ApplicationOnWantsToQuit();
    const std::string kept = TakeFile().value();
    // There is no line start to cut at, so the last half of the cap is kept, plus one line break.
    EXPECT_EQ(kept.size(), LogHook::kMostFileBytes / 2 + 1);
    EXPECT_THAT(kept, testing::EndsWith("yz\n"));
}

}  // namespace
}  // namespace Brimvale
