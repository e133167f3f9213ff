/*
 * Stamps each line with the time and level and hands it to the one sink of the process. Write
 * calls the sink under the same mutex that SetSink takes, so lines arrive one at a time, and the
 * old sink is no longer being called once SetSink returns.
 */
#include "server/operator_log.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <chrono>
#include <cstdio>
#include <mutex>
#include <utility>

namespace Server::OperatorLog {
namespace {

std::mutex sinkMutex;
Sink currentSink;

const char* LevelName(Level level) {
    switch (level) {
        case Level::Info: return "info";
        case Level::Warning: return "warning";
        case Level::Error: return "error";
    }
    return "info";
}

std::string Stamp() {
    const auto now = std::chrono::time_point_cast<std::chrono::milliseconds>(std::chrono::system_clock::now());
    const auto seconds = std::chrono::time_point_cast<std::chrono::seconds>(now);
    // The part of a second left over: 42 milliseconds are padded to "042" below.
    const auto millis = (now - seconds).count();
    return fmt::format("{:%Y-%m-%dT%H:%M:%S}.{:03}Z", seconds, millis);
}

}  // namespace

void Write(Level level, std::string_view line) {
    const std::lock_guard lock(sinkMutex);
    if (!currentSink) return;
    // A sink must not call Write or SetSink itself, as this thread still holds the lock.
    currentSink(fmt::format("{} {} {}", Stamp(), LevelName(level), line));
}

Sink SetSink(Sink sink) {
    const std::lock_guard lock(sinkMutex);
    return std::exchange(currentSink, std::move(sink));
}

void WriteToStandardError(std::string_view stampedLine) {
    fmt::print(stderr, "{}\n", stampedLine);
    std::fflush(stderr);
}

}  // namespace Server::OperatorLog
