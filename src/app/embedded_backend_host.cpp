#include "app/embedded_backend_host.h"

#include "engine/base/settings.h"
#include "server/backend.h"
#include "server/goods.h"
#include "server/storage/safekeeping.h"
#include "services/backend/service_backend.h"

namespace Brimvale {
namespace {

class EmbeddedTransport final : public Sdk::ITransport {
public:
    EmbeddedTransport(Server::Configuration config, const std::filesystem::path& database, const Engine::IClock& clock)
        : backend(std::move(config), database, clock, Engine::Random::Shared().Fork()) {
        backend.KeepBackup(Server::BackupOf(database));
    }

    std::string Exchange(const std::string& request, double /*timeoutSeconds*/) override {
        return backend.Answer(request);
    }

private:
    Server::Backend backend;
};

/// The device of the account that the settings name, which the database must hold; none for a new player.
std::optional<std::string> NamedAccount() {
    const Engine::Settings& settings = Engine::Settings::Shared();
    if (settings.GetString(ServiceBackend::kUserIdKey).value_or("").empty()) return std::nullopt;
    return settings.GetString(ServiceBackend::kDeviceIdKey);
}

}  // namespace

std::string EmbeddedBackendHost::Get(const std::string& path, double /*timeoutSeconds*/) {
    if (path.substr(0, path.find('?')) != Server::Backend::kLookupPath)
        throw std::runtime_error("There is no such path.");
    return Server::Backend::EnvironmentAnswer();
}

std::unique_ptr<Sdk::ITransport> EmbeddedBackendHost::Connect(const Sdk::BackendEnvironment& environment) {
    // The data folder is held by now, so no other copy of the game uses the database or its backup.
    const std::filesystem::path database = dataFolder / environment.Database;
    Server::RestoreWhereNeeded(database, NamedAccount());
    Server::Configuration config = Server::Configuration::Load(configurationFolder);
    for (const std::string& car : starterCars) Server::Slot(config.StarterGoods, car) = 1;
    return std::make_unique<EmbeddedTransport>(std::move(config), database, clock);
}

}  // namespace Brimvale
