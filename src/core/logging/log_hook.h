#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "engine/base/log.h"

namespace Brimvale {

/// Keeps the error log: "errors.log" in the data folder, which the next login sends to the backend.
///
/// It hears the errors of every thread. A run of one repeated message becomes the single line "count:message". Lines
/// are held in memory and written on the main thread, in batches and at quit. When the file grows too large its
/// oldest lines go.
class LogHook {
public:
    /// Starts recording, with the calling thread as the main thread.
    static void Setup();
    /// Stops recording and forgets whatever has not been written.
    static void Reset();

    /// Does the writing that other threads asked for. Call once per frame.
    static void Update();
    /// Writes everything, the run in progress included.
    static void ApplicationOnWantsToQuit();

    static bool IsCurrentMainThread();
    static void HandleLogMessage(const std::string& logMessage, Engine::LogType type);

    /// Appends the finished runs to the file. When that fails it throws, and they stay pending.
    static void Flush();

    /// Takes the start of the file's text, no more than that many bytes, deletes the file and passes the text on.
    /// Does nothing when there is no file.
    static void GetCurrentLogfileContents(std::size_t mostBytes,
                                          const std::function<void(const std::string&)>& logGetCallback);

    /// The file keeps no more than its newest this many bytes. A byte is at most a character, so the login sends all
    /// of them.
    static constexpr std::size_t kMostFileBytes = 50 << 10;
};

}  // namespace Brimvale
