#include "core/logging/log_hook.h"

#include <gmock/gmock.h>

#include <thread>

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
    ~LogHookTest() override { LogHook::Reset(); }

    static std::optional<std::string> TakeFile() {
        std::optional<std::string> text;
        LogHook::GetCurrentLogfileContents([&](const std::string& contents) { text = contents; });
        return text;
    }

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
    EXPECT_EQ(TakeFile(), "2:A\n1:B\n");
    EXPECT_EQ(TakeFile(), std::nullopt);

    LogHook::ApplicationOnWantsToQuit();
    EXPECT_EQ(TakeFile(), "1:A\n");
}

TEST_F(LogHookTest, AFullBatchFromAnotherThreadIsWrittenByTheNextFrame) {
    std::thread(ReportDistinctErrors, 102).join();
    EXPECT_EQ(TakeFile(), std::nullopt);
    LogHook::Update();
    EXPECT_EQ(std::ranges::count(TakeFile().value(), '\n'), 101);
}

TEST_F(LogHookTest, AnUnwritableFileLosesNothingAndNeverMakesLoggingThrow) {
    std::filesystem::create_directory(folder / "errors.log");
    EXPECT_NO_THROW(ReportDistinctErrors(102));
    std::thread(ReportDistinctErrors, 1).join();
    EXPECT_NO_THROW(LogHook::Update());
    EXPECT_NO_THROW(LogHook::ApplicationOnWantsToQuit());
    EXPECT_ANY_THROW(LogHook::Flush());

    std::filesystem::remove(folder / "errors.log");
    LogHook::Flush();
    EXPECT_EQ(std::ranges::count(TakeFile().value(), '\n'), 103);
}

}  // namespace
}  // namespace Brimvale
