#include "core/logging/log_hook.h"

#include <sys/stat.h>

#include <atomic>
#include <filesystem>
#include <iostream>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "engine/base/files.h"
#include "engine/base/settings.h"

namespace Brimvale {
namespace {

constexpr std::size_t kMaxPendingLines = 100;

struct LogLine {
    std::string Text;
    int Count;
};

struct ErrorLog {
    void CloseRun() {
        if (!_lastLogLine.empty()) _logLines.push_back({std::move(_lastLogLine), _lastLogLineOccurences});
        _lastLogLine.clear();
        _lastLogLineOccurences = 0;
    }

    std::mutex lock;  ///< Guards the pending lines and the run in progress.
    std::vector<LogLine> _logLines;
    std::string _lastLogLine;
    int _lastLogLineOccurences = 0;

    std::thread::id _mainThread;
    std::filesystem::path _logPath;
    std::atomic<bool> flushRequested = false;
    std::optional<Engine::LogListener> listener;
};

/// Never destroyed: other threads may log until the process ends.
ErrorLog& TheLog() {
    static auto* log = new ErrorLog;
    return *log;
}

/// A failure is not logged, since that would come straight back here.
void TryFlush() {
    try {
        LogHook::Flush();
    } catch (const std::exception& failure) {
        std::cerr << failure.what() << '\n';
    }
}

/// The log is sent at sign-in, so it must hold only what this game wrote: a link in its place, or a second name of a
/// file kept elsewhere, would send that file. Such a name is taken away, and what it leads to is left as it is; a
/// folder is nobody's file, and stays. True when a file of the game's own is there.
bool ClearForeignLog(const std::filesystem::path& file) {
    struct stat status {};
    if (lstat(file.c_str(), &status) != 0 || S_ISDIR(status.st_mode)) return false;
    if (S_ISREG(status.st_mode) && status.st_nlink == 1) return true;
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
    return false;
}

/// Keeps the file below its cap by dropping lines from its front. It shrinks to half the cap, so that a full file is
/// rewritten once per half a cap of new lines rather than at every flush.
void Append(const std::filesystem::path& file, const std::string& text) {
    ClearForeignLog(file);
    std::error_code missing;
    const std::uintmax_t size = std::filesystem::file_size(file, missing);
    if (missing || size + text.size() <= LogHook::kMostFileBytes) return Engine::AppendToFile(file, text);

    constexpr std::size_t kKeptBytes = LogHook::kMostFileBytes / 2;
    // One byte more, to see whether the kept part starts a line.
    std::string kept = text.size() <= kKeptBytes ? Engine::ReadFileTail(file, kKeptBytes - text.size() + 1) : "";
    kept += text;
    if (kept.size() > kKeptBytes + 1) kept.erase(0, kept.size() - kKeptBytes - 1);
    const std::size_t lineEnd = kept.find('\n');
    if (lineEnd != std::string::npos && lineEnd + 1 < kept.size())
        kept.erase(0, lineEnd + 1);  // Else one long line, whose end is worth keeping.
    Engine::WriteFileAtomically(file, kept);
}

}  // namespace

void LogHook::Setup() {
    ErrorLog& log = TheLog();
    log.listener.reset();
    log._mainThread = std::this_thread::get_id();
    log._logPath = Engine::DataFolder() / "errors.log";
    log.listener.emplace([](Engine::LogType type, const std::string& message) { HandleLogMessage(message, type); });
}

void LogHook::Reset() {
    ErrorLog& log = TheLog();
    log.listener.reset();
    log.CloseRun();
    log._logLines.clear();
    log._logPath.clear();
    log.flushRequested = false;
}

void LogHook::Update() {
    if (TheLog().flushRequested.exchange(false)) TryFlush();
}

void LogHook::ApplicationOnWantsToQuit() {
    {
        const std::scoped_lock guard(TheLog().lock);
        TheLog().CloseRun();
    }
    TryFlush();
}

bool LogHook::IsCurrentMainThread() {
    return std::this_thread::get_id() == TheLog()._mainThread;
}

void LogHook::HandleLogMessage(const std::string& logMessage, Engine::LogType type) {
    if (!Engine::IsFailure(type)) return;
    ErrorLog& log = TheLog();
    {
        const std::scoped_lock guard(log.lock);
        if (logMessage != log._lastLogLine) {
            log.CloseRun();
            log._lastLogLine = logMessage;
        }
        ++log._lastLogLineOccurences;
        if (log._logLines.size() <= kMaxPendingLines) return;
    }
    if (IsCurrentMainThread()) {
        TryFlush();
    } else {
        log.flushRequested = true;
    }
}

void LogHook::Flush() {
    ErrorLog& log = TheLog();
    std::string text;
    std::ptrdiff_t written = 0;
    {
        const std::scoped_lock guard(log.lock);
        for (const LogLine& line : log._logLines) text += std::to_string(line.Count) + ':' + line.Text + '\n';
        written = std::ssize(log._logLines);
    }
    if (written == 0) return;
    Append(log._logPath, text);

    const std::scoped_lock guard(log.lock);
    log._logLines.erase(log._logLines.begin(), log._logLines.begin() + written);
}

void LogHook::GetCurrentLogfileContents(std::size_t mostBytes,
                                        const std::function<void(const std::string&)>& logGetCallback) {
    const std::filesystem::path& path = TheLog()._logPath;
    if (!ClearForeignLog(path)) return;
    const std::string text = Engine::ReadFileHead(path, mostBytes);
    std::filesystem::remove(path);
    if (logGetCallback) logGetCallback(text);
}

}  // namespace Brimvale
