#include "server/http_server.h"

#include <fmt/format.h>
#include <httplib.h>

#include "server/backend.h"

namespace Server {
namespace {

constexpr const char* kApiPath = "/api";
constexpr const char* kJsonType = "application/json";
constexpr int kBadRequest = 400;
constexpr int kNotFound = 404;
constexpr int kTooLarge = 413;
constexpr int kUnsupportedType = 415;

using Handling = httplib::Server::HandlerResponse;

void Reject(httplib::Response& response, int status, const char* message) {
    response.status = status;
    response.set_header("Connection", "close");
    response.set_content(Engine::ToText({{"error", {{"code", "BAD_REQUEST"}, {"message", message}}}}), kJsonType);
}

/// Runs before any body is read, so that only our own capped reader ever takes one.
Handling Screen(const httplib::Request& request, httplib::Response& response) {
    if (request.method == "GET" && request.path == Backend::kLookupPath) {
        response.set_content(Backend::EnvironmentAnswer(), kJsonType);
    } else if (request.method != "POST" || request.path != kApiPath) {
        Reject(response, kNotFound, "Requests are posted to /api.");
    } else if (!request.get_header_value("Content-Type").starts_with(kJsonType)) {
        Reject(response, kUnsupportedType, "The content type must be application/json.");
    } else {
        return Handling::Unhandled;
    }
    return Handling::Handled;
}

// The library's own limit looks only at the declared length, which chunked and compressed bodies get round.
void ServeApi(Backend& backend, httplib::Response& response, const httplib::ContentReader& readBody) {
    std::string body;
    const bool complete = readBody(
        [&](const char* data, size_t size) { return body.append(data, size).size() <= Backend::kMaxRequestBytes; });
    if (body.size() > Backend::kMaxRequestBytes) return Reject(response, kTooLarge, "The request is too large.");
    if (!complete) return Reject(response, kBadRequest, "The request was cut short.");
    response.set_content(backend.Answer(body), kJsonType);
}

std::unique_ptr<httplib::Server> MakeServer(const HttpServer::Options& options) {
    if (options.Certificate.empty()) return std::make_unique<httplib::Server>();
    auto server = std::make_unique<httplib::SSLServer>(options.Certificate.c_str(), options.PrivateKey.c_str());
    if (!server->is_valid()) {
        throw std::runtime_error(
            fmt::format("Cannot use the certificate {} with the key {}.", options.Certificate, options.PrivateKey));
    }
    return server;
}

int Bind(httplib::Server& server, const HttpServer::Options& options) {
    const auto listening = std::make_shared<socket_t>(-1);
    // The library's default would let a second server share the port without a word.
    server.set_socket_options([listening](socket_t socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
        *listening = socket;
    });
    int port = options.Port;
    if (port == 0) {
        port = server.bind_to_any_port(options.Host);
    } else if (!server.bind_to_port(options.Host, port)) {
        port = -1;
    }
    // The library lets only five connections wait, and the rest of a crowd would be turned away.
    if (port <= 0 || listen(*listening, SOMAXCONN) != 0) {
        throw std::runtime_error(fmt::format("Cannot listen on {}:{}.", options.Host, options.Port));
    }
    return port;
}

}  // namespace

HttpServer::HttpServer(Backend& backend, const Options& options) : server(MakeServer(options)) {
    server->set_keep_alive_max_count(1);  // An idle connection would hold one of the few threads.
    server->set_tcp_nodelay(true);
    server->set_pre_routing_handler(Screen);
    server->Post(kApiPath,
                 [&backend](const httplib::Request&, httplib::Response& response,
                            const httplib::ContentReader& readBody) { ServeApi(backend, response, readBody); });

    const int port = Bind(*server, options);
    const bool isIpv6 = options.Host.find(':') != std::string::npos;
    url = fmt::format("{}://{}:{}", options.Certificate.empty() ? "http" : "https",
                      isIpv6 ? "[" + options.Host + "]" : options.Host, port);
    listener = std::thread([this] {
        server->listen_after_bind();
        stopped = true;
    });

    // A stop is ignored until the listener runs.
    while (!server->is_running() && !stopped) std::this_thread::yield();
}

HttpServer::~HttpServer() {
    server->stop();
    listener.join();
}

}  // namespace Server
