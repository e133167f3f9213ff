#pragma once

#include "core/logging/logger.h"

namespace Brimvale {

/// Writes one line per message to standard output.
class ConsoleLogger final : public ILogger {
public:
    void LogInfo(const std::string& msg) override;
    void LogWarning(const std::string& msg) override;
    void LogError(const std::string& msg) override;
};

}  // namespace Brimvale
