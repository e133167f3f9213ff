#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/clock.h"
#include "sdk/backend/backend_host.h"

namespace Brimvale {

/// Runs the backend inside this process, so that the game needs no network and no set-up. The backend times races
/// by the game's clock, which is virtual in tests and tools; the clock must outlive the host.
class EmbeddedBackendHost final : public Sdk::IBackendHost {
public:
    /// A new player owns the starter cars as well as the configuration's starter goods.
    EmbeddedBackendHost(std::filesystem::path configurationFolder, std::filesystem::path dataFolder,
                        const Engine::IClock& clock = Engine::Clock(), std::vector<std::string> starterCars = {})
        : configurationFolder(std::move(configurationFolder)),
          dataFolder(std::move(dataFolder)),
          clock(clock),
          starterCars(std::move(starterCars)) {}

    std::string Get(const std::string& path, double timeoutSeconds) override;
    std::unique_ptr<Sdk::ITransport> Connect(const Sdk::BackendEnvironment& environment) override;
    bool SavesOnThisMachine() const override { return true; }

private:
    std::filesystem::path configurationFolder;
    std::filesystem::path dataFolder;
    const Engine::IClock& clock;
    std::vector<std::string> starterCars;
};

}  // namespace Brimvale
