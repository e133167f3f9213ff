/*
 * Picks the backend behind the online services: an HTTP host if an address is given, otherwise one
 * embedded in this process, with the pacing chosen separately from `Lockstep`.
 */
#include "app/online_setup.h"

#include "app/embedded_backend_host.h"
#include "engine/base/settings.h"
#include "sdk/backend/http_backend_host.h"
#include "server/config/configuration.h"

namespace Brimvale {
namespace {

std::unique_ptr<Sdk::IBackendHost> MakeHost(const OnlineOptions& options) {
    if (!options.BackendUrl.empty())
        return std::make_unique<Sdk::HttpBackendHost>(options.BackendUrl, options.TrustedCertificates);
    // The data folder is read at this point, and `Clock` is dereferenced, so it must not be null.
    return std::make_unique<EmbeddedBackendHost>(Server::Configuration::DefaultFolder(), Engine::DataFolder(),
                                                 *options.Clock, options.StarterCars);
}

}  // namespace

std::unique_ptr<OnlineServices> MakeOnlineServices(const OnlineOptions& options) {
    return std::make_unique<OnlineServices>(MakeHost(options),
                                            options.Lockstep ? Sdk::Pacing::Lockstep : Sdk::Pacing::Background);
}

}  // namespace Brimvale
