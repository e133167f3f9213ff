/*
 * Passes each message on unchanged to the engine's log; the shared instance is built when Instance
 * is first called.
 */
#include "core/logging/host_logger.h"

#include "engine/base/log.h"

namespace Brimvale {

HostLogger& HostLogger::Instance() {
    static HostLogger instance;
    return instance;
}

void HostLogger::LogInfo(const std::string& msg) {
    Engine::Log::Info(msg);
}

void HostLogger::LogWarning(const std::string& msg) {
    Engine::Log::Warning(msg);
}

void HostLogger::LogError(const std::string& msg) {
    Engine::Log::Error(msg);
}

}  // namespace Brimvale
