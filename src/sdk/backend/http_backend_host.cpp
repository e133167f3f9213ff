#include "sdk/backend/http_backend_host.h"

#include <arpa/inet.h>

#include <regex>
#include <stdexcept>

#include "engine/base/http_client.h"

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

std::string CheckedOrigin(const std::string& url) {
    static const std::regex form(R"(((https?)://([A-Za-z0-9.-]{1,253}|\[[0-9A-Fa-f:]{2,45}\])(?::([0-9]{1,5}))?)/?)");
    std::smatch parts;
    if (!std::regex_match(url, parts, form) || (parts[4].matched && std::stoi(parts[4]) > kMaxPort)) {
        throw std::invalid_argument("The backend address must look like https://host or https://host:port.");
    }
    if (parts[2] == "http" && !IsLoopback(parts[3])) {
        throw std::invalid_argument("A backend on another machine must be reached over https.");
    }
    return parts[1];
}

/// The backend's own refusals come with status 200, so any other status means that it never saw the request.
std::string Fetch(const Engine::HttpRequest& request) {
    Engine::HttpResponse response = Engine::SendHttp(request);
    if (response.Status != kHttpOk) {
        throw std::runtime_error("The backend answered with status " + std::to_string(response.Status) + ".");
    }
    return std::move(response.Body);
}

class HttpTransport final : public ITransport {
public:
    explicit HttpTransport(Engine::HttpRequest post) : post(std::move(post)) {}

    std::string Exchange(const std::string& request, double timeoutSeconds) override {
        post.Body = request;
        post.TimeoutSeconds = timeoutSeconds;
        return Fetch(post);
    }

private:
    Engine::HttpRequest post;
};

}  // namespace

HttpBackendHost::HttpBackendHost(const std::string& url, std::string trustedCertificates)
    : origin(CheckedOrigin(url)), trustedCertificates(std::move(trustedCertificates)) {}

std::string HttpBackendHost::Get(const std::string& path, double timeoutSeconds) {
    return Fetch(
        {.Origin = origin, .Path = path, .TimeoutSeconds = timeoutSeconds, .TrustedCertificates = trustedCertificates});
}

std::unique_ptr<ITransport> HttpBackendHost::Connect(const BackendEnvironment& /*environment*/) {
    return std::make_unique<HttpTransport>(Engine::HttpRequest{
        .Origin = origin, .Path = "/api", .Method = "POST", .TrustedCertificates = trustedCertificates});
}

}  // namespace Sdk
