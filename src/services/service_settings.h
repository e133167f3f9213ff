#pragma once

#include <string>

#include "sdk/analytics/analytics_kits.h"
#include "sdk/backend/backend_host.h"
#include "sdk/store/practice_store.h"

namespace Engine {
class Fields;
}

namespace Brimvale {

/// The settings of the outside services, from assets/services.json.
struct ServiceSettings {
    static constexpr const char* kAssetName = "services";

    void Describe(Engine::Fields& f);

    double LookupTimeoutSeconds = 3;  ///< The first frame waits this long, at most, to learn its environment.
    Sdk::BackendEnvironment Production;
    Sdk::BackendEnvironment Staging;
    Sdk::AttributionKit::Settings Attribution;
    std::string AdGameId;
    Sdk::PracticeStore::Listings StoreListings;
};

}  // namespace Brimvale
