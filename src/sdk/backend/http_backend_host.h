#pragma once

#include <string>

#include "sdk/backend/backend_host.h"

namespace Sdk {

/// A backend served over HTTP(S).
class HttpBackendHost final : public IBackendHost {
public:
    /// Takes "https://host[:port]"; anything else throws std::invalid_argument. The device ID is a credential, so
    /// plain HTTP goes to loopback only: to another machine every request fails as ErrorCode::kInsecureAddress, which
    /// the player is told in the window. `trustedCertificates` is a PEM file, or empty for the system's.
    explicit HttpBackendHost(const std::string& url, std::string trustedCertificates = {});

    std::string Get(const std::string& path, double timeoutSeconds) override;
    std::unique_ptr<ITransport> Connect(const BackendEnvironment& environment) override;

private:
    std::string origin;
    std::string host;
    bool insecure = false;  ///< Plain HTTP to another machine.
    std::string trustedCertificates;
};

}  // namespace Sdk
