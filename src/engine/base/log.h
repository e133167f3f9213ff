#pragma once

#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/event.h"

namespace Engine {

enum class LogType { Log, Warning, Error, Assertion, Exception };

constexpr bool IsFailure(LogType type) {
    return type >= LogType::Error;
}

/// The process-wide log. Safe to use from any thread.
namespace Log {

void Write(LogType type, std::string_view message);
void Info(std::string_view message);
void Warning(std::string_view message);
void Error(std::string_view message);

/// Entries of this type and graver are also printed to standard error; none prints nothing. Starts as `Warning`.
void SetConsoleThreshold(std::optional<LogType> lowest);

}  // namespace Log

/// Hears every log entry while it lives, on the thread that logs. Calls never overlap, and none outlasts the listener.
class LogListener {
public:
    using Callback = std::function<void(LogType type, const std::string& message)>;

    explicit LogListener(Callback callback);
    LogListener(const LogListener&) = delete;
    LogListener& operator=(const LogListener&) = delete;
    ~LogListener();

private:
    Subscription subscription;
};

/// Runs `action`, and logs what it throws as an exception entry so that the frame can go on.
template <class F>
void LogExceptions(F&& action) {
    try {
        action();
    } catch (const std::exception& exception) {
        Log::Write(LogType::Exception, exception.what());
    }
}

}  // namespace Engine
