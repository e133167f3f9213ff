#pragma once

#include <memory>
#include <string>

namespace Sdk {

/// Carries one request at a time to a backend.
class ITransport {
public:
    virtual ~ITransport() = default;

    /// Blocks until the answer's text is there. Throws when there will be none.
    virtual std::string Exchange(const std::string& request, double timeoutSeconds) = 0;
};

/// The settings of one backend environment, such as production or staging.
struct BackendEnvironment {
    std::string Database;  ///< The file, in the data folder, of the embedded backend.
};

/// Where the backend lives: inside this process or behind an address.
class IBackendHost {
public:
    virtual ~IBackendHost() = default;

    /// Blocks for the body of a GET of that path. Throws on any failure.
    virtual std::string Get(const std::string& path, double timeoutSeconds) = 0;

    /// Throws, with a sentence for the player, when the backend cannot be used at all.
    virtual std::unique_ptr<ITransport> Connect(const BackendEnvironment& environment) = 0;

    /// Whether the backend keeps its data on this machine's disk, so that the player can make room on it.
    virtual bool SavesOnThisMachine() const { return false; }
};

}  // namespace Sdk
