/*
 * Queues errors and exceptions as they are logged, then counts and forwards them from Update, so
 * the counter and the window change only there.
 */
#include "services/analytics/error_analytics.h"

#include "core/util/format.h"
#include "engine/base/clock.h"
#include "sdk/analytics/analytics_kits.h"

namespace Brimvale {
namespace {

using Severity = Sdk::ProgressionAnalytics::Severity;

constexpr double kWindowSeconds = 60;

}  // namespace

// The listener is the last member, so it is built after the queue that its callback fills, and
// destroyed before it.
ErrorAnalytics::ErrorAnalytics(Sdk::ProgressionAnalytics& analytics)
    : analytics(analytics),
      windowStartSeconds(Engine::Clock().SteadySeconds()),
      listener([this](Engine::LogType kind, const std::string& message) { LogCallback(kind, message); }) {}

void ErrorAnalytics::Update() {
    // Drained first, so that these errors count in the window that may close below.
    logged.Drain();
    const double now = Engine::Clock().SteadySeconds();
    if (now - windowStartSeconds <= kWindowSeconds) return;
    // With a limit of 4, 10 errors give 4 events and one warning that 6 were skipped.
    if (errorsInWindow > MaxErrorsPerMinute) {
        analytics.NewErrorEvent(Severity::Warning, Format("{0} errors were skipped to avoid spamming error analytics.",
                                                          errorsInWindow - MaxErrorsPerMinute));
    }
    errorsInWindow = 0;
    windowStartSeconds = now;
}

void ErrorAnalytics::LogCallback(Engine::LogType kind, const std::string& message) {
    if (kind != Engine::LogType::Error && kind != Engine::LogType::Exception) return;
    logged.Enqueue([this, message] { Count(message); });
}

void ErrorAnalytics::Count(const std::string& message) {
    if (errorsInWindow++ < MaxErrorsPerMinute) analytics.NewErrorEvent(Severity::Error, message);
}

}  // namespace Brimvale
