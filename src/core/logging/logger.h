#pragma once

#include <string>

namespace Brimvale {

/// Where the game reports what it does and what went wrong.
class ILogger {
public:
    virtual ~ILogger() = default;

    virtual void LogInfo(const std::string& msg) = 0;
    virtual void LogWarning(const std::string& msg) = 0;
    virtual void LogError(const std::string& msg) = 0;
};

}  // namespace Brimvale
