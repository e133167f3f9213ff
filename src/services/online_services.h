#pragma once

#include <memory>
#include <string>

#include "sdk/ads/placeholder_ads.h"
#include "sdk/backend/backend_connection.h"
#include "services/service_settings.h"

namespace Brimvale {

class IBackend;
class ILogger;

/// The kits through which the game reaches the outside. The application makes one, having chosen where the backend
/// lives, and start-up then calls DetermineEndPoint, Configure and CreateBackend in that order.
class OnlineServices {
public:
    OnlineServices(std::unique_ptr<Sdk::IBackendHost> host, Sdk::Pacing pacing);
    ~OnlineServices();

    /// The one made last. Throws std::logic_error when there is none.
    static OnlineServices& Current();

    /// The name of the backend environment to use. Unless "LIVE" is already stored this blocks on a lookup, and any
    /// failure of that is logged and gives "LIVE".
    std::string DetermineEndPoint(ILogger& logger);

    /// Connects to staging for "PREVIEW" and to production for any other name. Throws one sentence on failure.
    void Configure(const std::string& environment);

    /// It must not outlive these services.
    std::unique_ptr<IBackend> CreateBackend(ILogger& logger);

    /// Whether the last request that failed did so because the disk of this machine is full. False without services.
    static bool DiskIsFull();
    /// Whether the last request that failed did so inside a backend on this machine, such as on its damaged database.
    static bool FailedOnThisMachine();

    /// Throws std::logic_error before Configure.
    Sdk::BackendConnection& Connection();
    Sdk::AnalyticsKits& Analytics() { return analytics; }
    Sdk::PracticeStore& Store() { return store; }
    Sdk::PlaceholderAds& Ads() { return ads; }
    const ServiceSettings& Settings() const { return *settings; }

private:
    std::string LookUpEnvironment();

    std::shared_ptr<const ServiceSettings> settings;
    std::unique_ptr<Sdk::IBackendHost> host;
    Sdk::Pacing pacing;
    Sdk::AnalyticsKits analytics;
    Sdk::PracticeStore store;
    Sdk::PlaceholderAds ads;
    std::unique_ptr<Sdk::BackendConnection> connection;
};

}  // namespace Brimvale
