/*
 * Translates the calls of four analytics services into entries of one shared journal. Each entry
 * carries the name of its service, the name of the event and its parameters, and the kits keep no
 * events themselves.
 */
#include "sdk/analytics/analytics_kits.h"

namespace Sdk {
namespace {

// These names become the `Service` of the entries, by which a reader of the journal tells the kits
// apart.
constexpr const char* kProgression = "progression";
constexpr const char* kEvents = "events";
constexpr const char* kSocial = "social";
constexpr const char* kAttribution = "attribution";

}  // namespace

void ProgressionAnalytics::Initialize() {
    journal.Record({kProgression, "start", {}});
}

void ProgressionAnalytics::NewDesignEvent(const std::string& name) {
    journal.Record({kProgression, "design", {{"name", name}}});
}

void ProgressionAnalytics::NewResourceEvent(Flow flow, const std::string& currency, int64_t amount,
                                            const std::string& itemType, const std::string& itemId) {
    // The direction goes into the event's name and not into the sign of the amount, which is
    // recorded as given.
    journal.Record({kProgression,
                    flow == Flow::Source ? "source" : "sink",
                    {{"currency", currency}, {"amount", amount}, {"itemType", itemType}, {"itemId", itemId}}});
}

void ProgressionAnalytics::NewErrorEvent(Severity severity, const std::string& message) {
    journal.Record({kProgression, severity == Severity::Error ? "error" : "warning", {{"message", message}}});
}

void EventAnalytics::LogEvent(const std::string& name, EventParameters parameters) {
    journal.Record({kEvents, name, std::move(parameters)});
}

// Calls back before it returns, and also when the initialization failed, so the callback has to
// ask IsInitialized. An empty function would throw std::bad_function_call.
void SocialKit::Init(const std::function<void()>& onComplete) {
    initialized = !FailsToInitialize;
    onComplete();
}

void SocialKit::ActivateApp() {
    journal.Record({kSocial, "activate", {}});
}

void SocialKit::LogAppEvent(const std::string& name, EventParameters parameters) {
    journal.Record({kSocial, name, std::move(parameters)});
}

void AttributionKit::Start(const Settings& settings, bool collectDeviceImei, const std::string& callbackObjectName) {
    journal.Record({kAttribution,
                    "start",
                    {{"appId", settings.AppId},
                     {"hasDeveloperKey", !settings.DeveloperKey.empty()},
                     {"collectImei", collectDeviceImei},
                     {"callbacks", callbackObjectName}}});
}

void AttributionKit::TrackEvent(const std::string& name, EventParameters values) {
    journal.Record({kAttribution, name, std::move(values)});
}

}  // namespace Sdk
