#pragma once

#include <chrono>
#include <memory>
#include <string>

namespace Server {

class Backend;

/// Offers a backend over HTTP(S) to strangers. Connections are served by events on a few threads, so that one that
/// waits costs no thread; the backend runs on workers of its own, so that slow storage never holds up reading.
class HttpServer {
public:
    struct Options {
        std::string Host = "127.0.0.1";
        int Port = 0;             ///< 0 takes any free port.
        std::string Certificate;  ///< PEM files; with them the server speaks HTTPS.
        std::string PrivateKey;

        /// The TLS handshake, the header and the body of a request must all arrive within this; a connection kept
        /// open gets as long again for each further request.
        std::chrono::milliseconds RequestTime = std::chrono::seconds(10);
        int MaxConnections = 1000;          ///< Open at once in all; beyond it a new connection is closed at once.
        int MaxConnectionsPerAddress = 16;  ///< Open at once from one client address; likewise.
        double RequestsPerSecond = 2;       ///< Per client address, in the long run; beyond it the answer is 429.
        int RequestBurst = 60;              ///< Requests that one address may send at once before the rate applies.
        int TrackedAddresses = 10'000;      ///< Addresses whose rate is remembered; the quietest are forgotten first.
        std::chrono::milliseconds DrainTime = std::chrono::seconds(10);  ///< For the requests under way at a stop.
        int Threads = 8;                                                 ///< That read and write connections.
        int Workers = 2;                                                 ///< That run the backend.
        /// A reverse proxy's IP address. Its requests count as those of the client that its X-Forwarded-For names
        /// last, for the request limits and for the backend; nobody else's X-Forwarded-For is read.
        std::string TrustedProxy;
    };

    /// Binds the address and loads the certificate, but takes no connection yet. Throws one sentence when the
    /// address, the certificate or the proxy cannot be used.
    explicit HttpServer(const Options& options);
    /// Binds, loads and serves the backend at once.
    HttpServer(Backend& backend, const Options& options);

    /// Starts taking connections for the backend, which must outlive the server. Once only.
    void Serve(Backend& backend);

    /// Stops taking connections, lets the requests under way be answered within the drain time, and closes the rest.
    /// The operator's log hears how it went.
    void Drain();

    /// Drains.
    ~HttpServer();

    /// Such as "http://127.0.0.1:8470".
    const std::string& Url() const { return url; }

    /// Connections open at the moment.
    int OpenConnections() const;

private:
    struct State;
    std::unique_ptr<State> state;
    std::string url;
    std::string trustedProxy;  ///< As the connections' peers are written.
};

}  // namespace Server
