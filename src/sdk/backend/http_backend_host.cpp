/*
 * Reaches a backend by HTTP. The constructor splits the address once into origin and host and
 * decides whether plain HTTP would leave this machine; Connect copies that verdict into a
 * transport that posts each request to /api. Get and Exchange both check the verdict before going
 * through Fetch, which returns a body or throws.
 */
#include "sdk/backend/http_backend_host.h"

#include <arpa/inet.h>

#include <regex>
#include <stdexcept>

#include "engine/base/http_client.h"
#include "sdk/backend/backend_message.h"

namespace Sdk {
namespace {

constexpr int kHttpOk = 200;
constexpr int kMaxPort = 65535;

bool IsLoopback(const std::string& host) {
    in_addr address{};
    if (inet_pton(AF_INET, host.c_str(), &address) == 1)
        return ntohl(address.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET;
    return host == "localhost" || host == "[::1]";
}

struct Address {
    std::string Origin;
    std::string Host;
    bool Plain = false;
};

Address CheckedAddress(const std::string& url) {
    static const std::regex form(R"(((https?)://([A-Za-z0-9.-]{1,253}|\[[0-9A-Fa-f:]{2,45}\])(?::([0-9]{1,5}))?)/?)");
    std::smatch parts;
    // The form allows five digits at most, which keeps stoi from overflowing; 70000 fits the form
    // and is turned away by kMaxPort.
    if (!std::regex_match(url, parts, form) || (parts[4].matched && std::stoi(parts[4]) > kMaxPort)) {
        throw std::invalid_argument("The backend address must look like https://host or https://host:port.");
    }
    return {.Origin = parts[1], .Host = parts[3], .Plain = parts[2] == "http"};
}

/// The backend's own refusals come with status 200, so any other status means that it never saw the request.
std::string Fetch(const Engine::HttpRequest& request, const std::string& host) {
    Engine::HttpResponse response;
    try {
        response = Engine::SendHttp(request);
    } catch (const Engine::HttpFailure& failure) {
        if (failure.Reason != Engine::HttpFailure::Cause::UntrustedCertificate) throw;
        throw TransportError(ErrorCode::kUntrustedCertificate, failure.what(), host);
    }
    if (response.Status != kHttpOk) {
        throw std::runtime_error("The backend answered with status " + std::to_string(response.Status) + ".");
    }
    // A member of a local is not moved implicitly, so without the move the body would be copied.
    return std::move(response.Body);
}

[[noreturn]] void RefuseInsecure(const std::string& host) {
    throw TransportError(ErrorCode::kInsecureAddress, "A backend on another machine must be reached over https.", host);
}

class HttpTransport final : public ITransport {
public:
    HttpTransport(Engine::HttpRequest post, std::string host, bool insecure)
        : post(std::move(post)), host(std::move(host)), insecure(insecure) {}

    std::string Exchange(const std::string& request, double timeoutSeconds) override {
        // Thrown here and not in Connect, so that the failure belongs to a request and carries its
        // code and host.
        if (insecure) RefuseInsecure(host);
        post.Body = request;
        post.TimeoutSeconds = timeoutSeconds;
        return Fetch(post, host);
    }

private:
    Engine::HttpRequest post;
    std::string host;
    bool insecure;
};

}  // namespace

HttpBackendHost::HttpBackendHost(const std::string& url, std::string trustedCertificates)
    : trustedCertificates(std::move(trustedCertificates)) {
    Address address = CheckedAddress(url);
    origin = std::move(address.Origin);
    host = std::move(address.Host);
    insecure = address.Plain && !IsLoopback(host);
}

std::string HttpBackendHost::Get(const std::string& path, double timeoutSeconds) {
    if (insecure) RefuseInsecure(host);
    return Fetch(
        {.Origin = origin, .Path = path, .TimeoutSeconds = timeoutSeconds, .TrustedCertificates = trustedCertificates},
        host);
}

std::unique_ptr<ITransport> HttpBackendHost::Connect(const BackendEnvironment& /*environment*/) {
    return std::make_unique<HttpTransport>(
        Engine::HttpRequest{
            .Origin = origin, .Path = "/api", .Method = "POST", .TrustedCertificates = trustedCertificates},
        host, insecure);
}

}  // namespace Sdk
