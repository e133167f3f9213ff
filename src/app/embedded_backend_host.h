#pragma once

#include <filesystem>

#include "sdk/backend/backend_host.h"

namespace Brimvale {

/// Runs the backend inside this process, so that the game needs no network and no set-up.
class EmbeddedBackendHost final : public Sdk::IBackendHost {
public:
    EmbeddedBackendHost(std::filesystem::path configurationFolder, std::filesystem::path dataFolder)
        : configurationFolder(std::move(configurationFolder)), dataFolder(std::move(dataFolder)) {}

    std::string Get(const std::string& path, double timeoutSeconds) override;
    std::unique_ptr<Sdk::ITransport> Connect(const Sdk::BackendEnvironment& environment) override;
    bool SavesOnThisMachine() const override { return true; }

private:
    std::filesystem::path configurationFolder;
    std::filesystem::path dataFolder;
};

}  // namespace Brimvale
