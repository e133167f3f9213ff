#pragma once

#include <functional>
#include <string>

#include "engine/base/future.h"
#include "sdk/analytics/event_journal.h"

namespace Sdk {

/// Analytics of how the game is played: design, resource and error events.
class ProgressionAnalytics {
public:
    enum class Flow { Source, Sink };
    enum class Severity { Warning, Error };

    explicit ProgressionAnalytics(EventJournal& journal) : journal(journal) {}

    void Initialize();
    void NewDesignEvent(const std::string& name);
    void NewResourceEvent(Flow flow, const std::string& currency, int64_t amount, const std::string& itemType,
                          const std::string& itemId);
    void NewErrorEvent(Severity severity, const std::string& message);

private:
    EventJournal& journal;
};

/// Analytics of named events with parameters.
class EventAnalytics {
public:
    static constexpr const char* kEventLogin = "login";
    static constexpr const char* kParameterSuccess = "success";
    static constexpr const char* kParameterItemId = "item_id";
    static constexpr const char* kParameterQuantity = "quantity";
    static constexpr const char* kAvailable = "Available";

    explicit EventAnalytics(EventJournal& journal) : journal(journal) {}

    /// Gives kAvailable, or the name of what is wrong.
    Engine::Future<std::string> CheckAndFixDependencies() const { return DependencyCheck; }
    void LogEvent(const std::string& name, EventParameters parameters);

    /// The outcome of every check. A local sink depends on nothing, so only fault injection changes it.
    Engine::Future<std::string> DependencyCheck = Engine::Future<std::string>::FromValue(kAvailable);

private:
    EventJournal& journal;
};

/// The app events of a social network.
class SocialKit {
public:
    static constexpr const char* kParameterSuccess = "fb_success";

    explicit SocialKit(EventJournal& journal) : journal(journal) {}

    bool IsInitialized() const { return initialized; }
    std::string AppId() const { return "local"; }
    void Init(const std::function<void()>& onComplete);
    void ActivateApp();
    void LogAppEvent(const std::string& name, EventParameters parameters);

    bool AdvertiserIdCollectionEnabled = false;  ///< Only remembered: this kit has no such ID to collect.
    bool AutoLogAppEventsEnabled = false;
    bool FailsToInitialize = false;  ///< For fault injection.

private:
    EventJournal& journal;
    bool initialized = false;
};

/// Tells which campaign an installation or a return to the game came from.
class AttributionKit {
public:
    struct Settings {
        std::string DeveloperKey;
        std::string AppId;
    };

    explicit AttributionKit(EventJournal& journal) : journal(journal) {}

    void Start(const Settings& settings, bool collectDeviceImei, const std::string& callbackObjectName);
    void TrackEvent(const std::string& name, EventParameters values);

private:
    EventJournal& journal;
};

/// The four kits over one journal.
struct AnalyticsKits {
    explicit AnalyticsKits(std::filesystem::path journalFile = {}) : Journal(std::move(journalFile)) {}
    AnalyticsKits(const AnalyticsKits&) = delete;
    AnalyticsKits& operator=(const AnalyticsKits&) = delete;

    EventJournal Journal;
    ProgressionAnalytics Progression{Journal};
    EventAnalytics Events{Journal};
    SocialKit Social{Journal};
    AttributionKit Attribution{Journal};
    AttributionKit::Settings AttributionSettings;
};

}  // namespace Sdk
