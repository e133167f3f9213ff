#include "app/embedded_backend_host.h"

#include "server/backend.h"
#include "server/goods.h"

namespace Brimvale {
namespace {

class EmbeddedTransport final : public Sdk::ITransport {
public:
    EmbeddedTransport(Server::Configuration config, const std::filesystem::path& database, const Engine::IClock& clock)
        : backend(std::move(config), database, clock, Engine::Random::Shared().Fork()) {}

    std::string Exchange(const std::string& request, double /*timeoutSeconds*/) override {
        return backend.Answer(request);
    }

private:
    Server::Backend backend;
};

}  // namespace

std::string EmbeddedBackendHost::Get(const std::string& path, double /*timeoutSeconds*/) {
    if (path.substr(0, path.find('?')) != Server::Backend::kLookupPath)
        throw std::runtime_error("There is no such path.");
    return Server::Backend::EnvironmentAnswer();
}

std::unique_ptr<Sdk::ITransport> EmbeddedBackendHost::Connect(const Sdk::BackendEnvironment& environment) {
    Server::Configuration config = Server::Configuration::Load(configurationFolder);
    for (const std::string& car : starterCars) Server::Slot(config.StarterGoods, car) = 1;
    return std::make_unique<EmbeddedTransport>(std::move(config), dataFolder / environment.Database, clock);
}

}  // namespace Brimvale
