#pragma once

#include <string>

#include "engine/base/action_queue.h"
#include "engine/base/log.h"

namespace Sdk {
class ProgressionAnalytics;
}

namespace Brimvale {

/// Forwards logged errors and exceptions to analytics, at most a few in each minute.
class ErrorAnalytics {
public:
    explicit ErrorAnalytics(Sdk::ProgressionAnalytics& analytics);

    /// Sends what was logged since the last call, from whichever thread.
    void Update();

    int MaxErrorsPerMinute = 4;

private:
    void LogCallback(Engine::LogType kind, const std::string& message);
    void Count(const std::string& message);

    Sdk::ProgressionAnalytics& analytics;
    int64_t errorsInWindow = 0;  ///< Including those not sent.
    double windowStartSeconds;
    Engine::ActionQueue logged;
    Engine::LogListener listener;
};

}  // namespace Brimvale
