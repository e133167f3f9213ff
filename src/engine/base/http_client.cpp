/*
 * Sends one blocking request through a client made for that call, so calls share no connection.
 * The body is gathered piece by piece as it arrives, and a transfer that yields no result becomes
 * an `HttpFailure`.
 */
#include "engine/base/http_client.h"

#include <fmt/format.h>
#include <httplib.h>

namespace Engine {

HttpResponse SendHttp(const HttpRequest& request) {
    httplib::Client client(request.Origin);
    if (!client.is_valid())
        throw HttpFailure(HttpFailure::Cause::NoAnswer, fmt::format("{} is not a web address.", request.Origin));

    // Fractions of a millisecond are cut off: 2.5 seconds gives 2500. Connecting, reading and
    // writing each get this limit, so the whole call may take longer.
    const std::chrono::milliseconds timeout(static_cast<int64_t>(request.TimeoutSeconds * 1000));
    client.set_connection_timeout(timeout);
    client.set_read_timeout(timeout);
    client.set_write_timeout(timeout);
    client.set_tcp_nodelay(true);
    client.enable_server_certificate_verification(true);
    if (!request.TrustedCertificates.empty()) client.set_ca_cert_path(request.TrustedCertificates);

    HttpResponse response;
    httplib::Request outgoing;
    outgoing.method = request.Method;
    outgoing.path = request.Path;
    outgoing.headers.insert(request.Headers.begin(), request.Headers.end());
    outgoing.body = request.Body;
    if (!request.Body.empty()) outgoing.set_header("Content-Type", "application/json");
    // A body of exactly `MaxAnswerBytes` passes. One byte more returns false, which aborts the
    // transfer, so an oversized answer is reported as `NoAnswer` rather than cut short.
    outgoing.content_receiver = [&](const char* data, size_t size, uint64_t, uint64_t) {
        response.Body.append(data, size);
        return response.Body.size() <= request.MaxAnswerBytes;
    };

    const httplib::Result result = client.send(outgoing);
    if (!result) {
        // A trusted-certificates file that holds none trusts nothing, so no server's certificate can pass either.
        const bool untrusted = result.error() == httplib::Error::SSLServerVerification ||
                               result.error() == httplib::Error::SSLLoadingCerts;
        throw HttpFailure(untrusted ? HttpFailure::Cause::UntrustedCertificate : HttpFailure::Cause::NoAnswer,
                          fmt::format("No answer from {} ({}).", request.Origin, httplib::to_string(result.error())));
    }
    // Only the status is taken from the result, since the receiver has already put the body into
    // the response.
    response.Status = result->status;
    return response;
}

}  // namespace Engine
