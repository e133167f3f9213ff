#pragma once

#include <string>

#include "sdk/backend/backend_host.h"

namespace Sdk {

/// A backend served over HTTP(S).
class HttpBackendHost final : public IBackendHost {
public:
    /// Takes "https://host[:port]". The device ID is a credential, so plain HTTP is accepted for loopback only; any
    /// other address throws std::invalid_argument. `trustedCertificates` is a PEM file, or empty for the system's.
    explicit HttpBackendHost(const std::string& url, std::string trustedCertificates = {});

    std::string Get(const std::string& path, double timeoutSeconds) override;
    std::unique_ptr<ITransport> Connect(const BackendEnvironment& environment) override;

private:
    std::string origin;
    std::string trustedCertificates;
};

}  // namespace Sdk
