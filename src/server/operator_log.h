#pragma once

#include <functional>
#include <string_view>

namespace Server {

/// What the server tells its operator: one line for each thing that happened, stamped with the UTC time, such as
/// "2026-12-30T09:21:19.042Z warning Refused BATTLERESULT IMPOSSIBLE_RESULT from 127.0.0.2, player 7: ...".
/// A backend embedded in the game has no operator, and its lines go nowhere. Safe to use from any thread.
namespace OperatorLog {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view line);
inline void Info(std::string_view line) {
    Write(Level::Info, line);
}
inline void Warning(std::string_view line) {
    Write(Level::Warning, line);
}
inline void Error(std::string_view line) {
    Write(Level::Error, line);
}

/// Where stamped lines go from now on; an empty sink, the default, drops them. Returns the sink it replaces.
using Sink = std::function<void(std::string_view stampedLine)>;
Sink SetSink(Sink sink);

/// Writes to standard error, which a service manager keeps.
void WriteToStandardError(std::string_view stampedLine);

}  // namespace OperatorLog

}  // namespace Server
