#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace Server {

class Backend;

/// Offers a backend over HTTP(S), on threads of its own, for as long as it lives.
class HttpServer {
public:
    struct Options {
        std::string Host = "127.0.0.1";
        int Port = 0;             ///< 0 takes any free port.
        std::string Certificate;  ///< PEM files; with them the server speaks HTTPS.
        std::string PrivateKey;
    };

    /// Throws one sentence when the address or the certificate cannot be used.
    HttpServer(Backend& backend, const Options& options);

    /// Lets the requests under way finish.
    ~HttpServer();

    /// Such as "http://127.0.0.1:8470".
    const std::string& Url() const { return url; }

private:
    std::unique_ptr<httplib::Server> server;
    std::string url;
    std::atomic<bool> stopped = false;
    std::thread listener;
};

}  // namespace Server
