/*
 * Passes each entry to standard error, if it is grave enough, and then to the listeners, all under
 * one process-wide mutex. Entries from several threads therefore go through one at a time.
 */
#include "engine/base/log.h"

#include <array>
#include <cstdio>
#include <mutex>

namespace Engine {
namespace {

struct LogState {
    std::recursive_mutex Mutex;  ///< Recursive, because a listener may log.
    Event<LogType, const std::string&> Written;
    std::optional<LogType> ConsoleThreshold = LogType::Warning;
};

LogState& State() {
    // Never destroyed, so that destructors of other statics can still log.
    static auto& state = *new LogState;
    return state;
}

void Print(LogType type, const std::string& message) {
    // Indexed by the value of `LogType`, so the order must match that enum: `Error` is 2 and
    // prints "error".
    static constexpr std::array kNames = {"info", "warning", "error", "assertion", "exception"};
    std::fprintf(stderr, "[%s] %s\n", kNames[static_cast<size_t>(type)], message.c_str());
}

}  // namespace

void Log::Write(LogType type, std::string_view message) {
    const std::string text(message);
    LogState& state = State();
    const std::lock_guard lock(state.Mutex);
    // Relies on the enum running from mild to grave: with the threshold at `Warning`, `Log` is
    // skipped and `Error` is printed.
    if (state.ConsoleThreshold && type >= *state.ConsoleThreshold) Print(type, text);
    state.Written(type, text);
}

void Log::Info(std::string_view message) {
    Write(LogType::Log, message);
}

void Log::Warning(std::string_view message) {
    Write(LogType::Warning, message);
}

void Log::Error(std::string_view message) {
    Write(LogType::Error, message);
}

void Log::SetConsoleThreshold(std::optional<LogType> lowest) {
    const std::lock_guard lock(State().Mutex);
    State().ConsoleThreshold = lowest;
}

LogListener::LogListener(Callback callback) {
    const std::lock_guard lock(State().Mutex);
    subscription = State().Written.Subscribe(std::move(callback));
}

LogListener::~LogListener() {
    const std::lock_guard lock(State().Mutex);
    // Reset here rather than left to the member's own destructor, which runs only after the lock
    // is released. Taking the lock also waits for a call under way on another thread.
    subscription.Reset();
}

}  // namespace Engine
