#pragma once

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace Engine {

struct HttpRequest {
    std::string Origin;      ///< Scheme, host and port, such as "https://example.org:8443".
    std::string Path = "/";  ///< With its query.
    std::string Method = "GET";
    std::string Body;  ///< Sent as JSON when not empty.
    std::vector<std::pair<std::string, std::string>> Headers;
    double TimeoutSeconds = 10;  ///< For connecting, and for each wait on the peer.
    size_t MaxAnswerBytes = 16 << 20;
    std::string TrustedCertificates;  ///< A PEM file to check the peer against; empty uses the system's.
};

struct HttpResponse {
    int Status = 0;
    std::string Body;
};

/// Why no answer arrived, where a caller can tell the user more than that it did not.
struct HttpFailure : std::runtime_error {
    enum class Cause {
        NoAnswer,             ///< The peer could not be reached, or stopped answering.
        UntrustedCertificate  ///< The peer's certificate is not signed by one that this side trusts, or names another
                              ///< host.
    };
    HttpFailure(Cause cause, const std::string& sentence) : std::runtime_error(sentence), Reason(cause) {}
    Cause Reason;
};

/// Blocks until the answer is there. Certificates are always checked and redirects never followed.
/// Throws `HttpFailure` when no answer arrives; an error status is an answer.
HttpResponse SendHttp(const HttpRequest& request);

}  // namespace Engine
