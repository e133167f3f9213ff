#include "app/online_setup.h"

#include "app/embedded_backend_host.h"
#include "engine/base/settings.h"
#include "sdk/backend/http_backend_host.h"
#include "server/config/configuration.h"

namespace Brimvale {
namespace {

std::unique_ptr<Sdk::IBackendHost> MakeHost(const std::string& url) {
    if (!url.empty()) return std::make_unique<Sdk::HttpBackendHost>(url);
    return std::make_unique<EmbeddedBackendHost>(Server::Configuration::DefaultFolder(), Engine::DataFolder());
}

}  // namespace

std::unique_ptr<OnlineServices> MakeOnlineServices(const OnlineOptions& options) {
    return std::make_unique<OnlineServices>(MakeHost(options.BackendUrl),
                                            options.Lockstep ? Sdk::Pacing::Lockstep : Sdk::Pacing::Background);
}

}  // namespace Brimvale
