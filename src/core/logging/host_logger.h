#pragma once

#include "core/logging/logger.h"

namespace Brimvale {

/// Writes to the engine's log, from where errors also reach the error log (see LogHook).
class HostLogger final : public ILogger {
public:
    /// For code that has no logger at hand.
    static HostLogger& Instance();

    void LogInfo(const std::string& msg) override;
    void LogWarning(const std::string& msg) override;
    void LogError(const std::string& msg) override;
};

}  // namespace Brimvale
