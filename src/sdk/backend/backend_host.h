#pragma once

#include <memory>
#include <stdexcept>
#include <string>

namespace Sdk {

/// A failure of the way to the backend that has a name of its own, one of the codes in ErrorCode.
struct TransportError : std::runtime_error {
    TransportError(std::string code, const std::string& sentence, std::string host)
        : std::runtime_error(sentence), Code(std::move(code)), Host(std::move(host)) {}
    std::string Code;
    std::string Host;
};

/// Carries one request at a time to a backend.
class ITransport {
public:
    virtual ~ITransport() = default;

    /// Blocks until the answer's text is there. Throws when there will be none: a TransportError when it can say why.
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
