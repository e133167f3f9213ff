/*
 * Maps the entries of the services asset, including its store listings, onto the settings
 * structures.
 */
#include "services/service_settings.h"

#include "engine/assets/fields.h"

namespace Sdk {

// Placed in the namespace of ProductMetadata, where argument-dependent lookup can find it.
static void ReadData(const Engine::DataNode& node, ProductMetadata& listing) {
    Engine::Fields f;
    f.Required("title", listing.LocalizedTitle);
    f.Required("description", listing.LocalizedDescription);
    f.Required("price", listing.LocalizedPriceString);
    // The fields have to be registered before the node is read into them.
    f.Read(node);
    f.CheckComplete(node);
}

}  // namespace Sdk

namespace Brimvale {

void ServiceSettings::Describe(Engine::Fields& f) {
    f("lookupTimeoutSeconds", LookupTimeoutSeconds);
    // Both databases are required, since Configure may connect to either one.
    f.Required("productionDatabase", Production.Database);
    f.Required("stagingDatabase", Staging.Database);
    f("attributionDeveloperKey", Attribution.DeveloperKey);
    f("attributionAppId", Attribution.AppId);
    f("adGameId", AdGameId);
    f("storeListings", StoreListings);
}

}  // namespace Brimvale
