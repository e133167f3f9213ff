#include "services/service_settings.h"

#include "engine/assets/fields.h"

namespace Brimvale {

void ServiceSettings::Describe(Engine::Fields& f) {
    f("lookupTimeoutSeconds", LookupTimeoutSeconds);
    f.Required("productionDatabase", Production.Database);
    f.Required("stagingDatabase", Staging.Database);
    f("attributionDeveloperKey", Attribution.DeveloperKey);
    f("attributionAppId", Attribution.AppId);
    f("adGameId", AdGameId);
}

}  // namespace Brimvale
