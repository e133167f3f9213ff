#include "server/http_server.h"

#include <utility>  // Before Asio, whose coroutines use std::exchange without including it.

#include <fmt/format.h>
#include <boost/asio.hpp>
#include <boost/asio/ssl.hpp>
#include <optional>
#include <thread>
#include <vector>

#include "engine/base/files.h"
#include "server/net/connection.h"
#include "server/net/peer.h"
#include "server/operator_log.h"

namespace Server {
namespace {

namespace asio = boost::asio;
using asio::ip::tcp;
using boost::system::error_code;

constexpr auto kAcceptRetry =
    std::chrono::milliseconds(50);  ///< After a failed accept, such as with no descriptor left.
constexpr auto kDrainPoll = std::chrono::milliseconds(5);
constexpr auto kSummaryInterval = std::chrono::minutes(1);

/// Such as "1 request" or "25 requests".
std::string Counted(long count, std::string_view noun) {
    return fmt::format("{} {}{}", count, noun, count == 1 ? "" : "s");
}

/// Far more than a certificate with a long chain; read so, a pipe or a device given in place of one ends the start.
constexpr std::size_t kMostPemBytes = 1 << 20;

/// The file's text, or one sentence that says which file could not be read and why.
std::string ReadPem(const std::string& file, const char* role) {
    try {
        return Engine::ReadFile(file, kMostPemBytes);
    } catch (const std::system_error& error) {
        throw std::runtime_error(fmt::format("Cannot read the {} {}: {}", role, file, error.code().message()));
    }
}

std::unique_ptr<asio::ssl::context> LoadCertificate(const HttpServer::Options& options) {
    if (options.Certificate.empty()) return nullptr;
    auto context = std::make_unique<asio::ssl::context>(asio::ssl::context::tls_server);
    context->set_options(asio::ssl::context::default_workarounds | asio::ssl::context::no_sslv2 |
                         asio::ssl::context::no_sslv3 | asio::ssl::context::no_tlsv1 | asio::ssl::context::no_tlsv1_1);
    SSL_CTX_set_options(context->native_handle(), SSL_OP_NO_RENEGOTIATION);  // Each one would cost a handshake.
    const std::string chain = ReadPem(options.Certificate, "certificate");
    const std::string key = ReadPem(options.PrivateKey, "key");
    // The key before the certificate, so that a key of another certificate is told apart from one that is no key.
    error_code error;
    std::ignore = context->use_private_key(asio::buffer(key), asio::ssl::context::pem, error);
    if (error) throw std::runtime_error(fmt::format("The key {} holds no PEM private key.", options.PrivateKey));
    std::ignore = context->use_certificate_chain(asio::buffer(chain), error);
    if (error)
        throw std::runtime_error(fmt::format("The certificate {} holds no PEM certificate.", options.Certificate));
    if (SSL_CTX_check_private_key(context->native_handle()) != 1) {
        throw std::runtime_error(
            fmt::format("The key {} does not belong to the certificate {}.", options.PrivateKey, options.Certificate));
    }
    return context;
}

void Bind(tcp::acceptor& acceptor, asio::io_context& io, const HttpServer::Options& options) {
    try {
        const auto found = tcp::resolver(io).resolve(options.Host, std::to_string(options.Port),
                                                     tcp::resolver::numeric_service | tcp::resolver::passive);
        const tcp::endpoint endpoint = found.begin()->endpoint();
        acceptor.open(endpoint.protocol());
        acceptor.set_option(tcp::acceptor::reuse_address(true));  // Lets a restart bind at once; never a second server.
        acceptor.bind(endpoint);
        acceptor.listen(asio::socket_base::max_listen_connections);
    } catch (const boost::system::system_error& error) {
        throw std::runtime_error(
            fmt::format("Cannot listen on {}:{}: {}.", options.Host, options.Port, error.code().message()));
    }
}

/// Throws one sentence for what is not an IP address.
std::string ProxyAddress(const std::string& given) {
    if (given.empty()) return {};
    try {
        return Net::Peer::Of(given).Address;
    } catch (const std::exception&) {
        throw std::runtime_error(fmt::format("The trusted proxy {} is not an IP address.", given));
    }
}

}  // namespace

struct HttpServer::State {
    explicit State(const Options& options)
        : options(options),
          tls(LoadCertificate(options)),
          limits(options.MaxConnections, options.MaxConnectionsPerAddress),
          rates({.PerSecond = options.RequestsPerSecond,
                 .Burst = static_cast<double>(options.RequestBurst),
                 .MaxAddresses = static_cast<size_t>(std::max(1, options.TrackedAddresses))}),
          acceptStrand(asio::make_strand(io)),
          acceptor(acceptStrand),
          workers(std::max(1, options.Workers)) {
        Bind(acceptor, io, options);
    }

    asio::awaitable<void> Accept() {
        asio::steady_timer pause(acceptStrand);
        while (acceptor.is_open()) {
            tcp::socket socket(asio::make_strand(io));
            error_code error;
            co_await acceptor.async_accept(socket, asio::redirect_error(asio::use_awaitable, error));
            if (error == asio::error::operation_aborted) co_return;
            if (error) {
                pause.expires_after(kAcceptRetry);
                co_await pause.async_wait(asio::redirect_error(asio::use_awaitable, error));
                continue;
            }
            const tcp::endpoint remote = socket.remote_endpoint(error);
            if (error) continue;
            Net::Peer peer = Net::Peer::Of(remote.address().to_string());
            // A proxy's requests are paid for by the clients that it names, one request at a time.
            if (peer.Address == venue->TrustedProxy) {
                if (auto place = limits.Enter(peer.LimitKey)) {
                    const auto executor = socket.get_executor();
                    asio::co_spawn(
                        executor,
                        Net::ServeConnection(std::move(socket), std::move(peer), *venue, std::move(*place), false),
                        asio::detached);
                } else {
                    ++venue->ConnectionsTurnedAway;
                }
                continue;
            }
            // Closed at once: an answer would cost a TLS handshake, the very work that a flood wants from us. A
            // connection pays for its first request here, so that opening and closing is limited like asking; over
            // plain HTTP, where answering is cheap, one past the rate still hears why.
            bool paid = false;
            std::optional<Net::ConnectionLimits::Place> place = [&]() -> std::optional<Net::ConnectionLimits::Place> {
                if (auto entered = limits.Enter(peer.LimitKey)) {
                    paid = rates.Take(peer.LimitKey);
                    return entered;
                }
                // All taken: one that can pay closes the connection that has waited longest for a request, so that
                // a crowd of silent connections from many addresses cannot shut everyone out.
                paid = rates.Take(peer.LimitKey);
                return paid ? limits.Enter(peer.LimitKey, true) : std::nullopt;
            }();
            if (!place || (!paid && tls)) {
                ++venue->ConnectionsTurnedAway;
                continue;
            }
            const auto executor = socket.get_executor();
            asio::co_spawn(executor,
                           Net::ServeConnection(std::move(socket), std::move(peer), *venue, std::move(*place), paid),
                           asio::detached);
        }
    }

    /// Tells the operator of connections and requests turned away, at most once a minute and only when there were
    /// some, so that a flood fills no disk with lines.
    asio::awaitable<void> Summarize() {
        asio::steady_timer minute(acceptStrand);
        while (acceptor.is_open()) {
            minute.expires_after(kSummaryInterval);
            error_code error;
            co_await minute.async_wait(asio::redirect_error(asio::use_awaitable, error));
            ReportTurnedAway();
        }
    }

    void ReportTurnedAway() {
        const long connections = venue->ConnectionsTurnedAway.exchange(0);
        const long requests = venue->RequestsRateLimited.exchange(0);
        if (connections == 0 && requests == 0) return;
        OperatorLog::Warning(
            fmt::format("Turned away {} at the connection or rate limits, and answered {} 429 for their rate",
                        Counted(connections, "connection"), Counted(requests, "request")));
    }

    // Destroyed in this order: the workers first, since they may hold a suspended connection; the connections with
    // the loop; and then what the connections refer to.
    const Options options;
    std::unique_ptr<asio::ssl::context> tls;
    Net::ConnectionLimits limits;
    Net::RateLimiter rates;
    std::optional<Net::Venue> venue;
    asio::io_context io;
    asio::strand<asio::io_context::executor_type> acceptStrand;
    tcp::acceptor acceptor;
    asio::thread_pool workers;
    std::vector<std::thread> threads;
    bool drained = false;
};

HttpServer::HttpServer(const Options& options) : state(std::make_unique<State>(options)) {
    trustedProxy = ProxyAddress(options.TrustedProxy);
    const bool isIpv6 = options.Host.find(':') != std::string::npos;
    url = fmt::format("{}://{}:{}", options.Certificate.empty() ? "http" : "https",
                      isIpv6 ? "[" + options.Host + "]" : options.Host, state->acceptor.local_endpoint().port());
}

HttpServer::HttpServer(Backend& backend, const Options& options) : HttpServer(options) {
    Serve(backend);
}

void HttpServer::Serve(Backend& backend) {
    if (state->venue) throw std::logic_error("The server serves one backend only.");
    state->venue.emplace(backend, state->workers, state->tls.get(), state->options.RequestTime, state->rates);
    state->venue->TrustedProxy = trustedProxy;
    asio::co_spawn(state->acceptStrand, state->Accept(), asio::detached);
    asio::co_spawn(state->acceptStrand, state->Summarize(), asio::detached);
    for (int thread = 0; thread < std::max(1, state->options.Threads); ++thread)
        state->threads.emplace_back([this] { state->io.run(); });
}

void HttpServer::Drain() {
    if (std::exchange(state->drained, true)) return;
    asio::post(state->acceptStrand, [this] {
        error_code ignored;
        std::ignore = state->acceptor.close(ignored);
    });
    if (state->venue) {
        state->venue->Draining = true;
        const auto start = std::chrono::steady_clock::now();
        const int underWay = state->venue->UnderWay;
        if (underWay > 0) OperatorLog::Info(fmt::format("Draining {} under way", Counted(underWay, "request")));
        while (state->venue->UnderWay > 0 && std::chrono::steady_clock::now() < start + state->options.DrainTime)
            std::this_thread::sleep_for(kDrainPoll);
        if (const int cut = state->venue->UnderWay; cut > 0) {
            OperatorLog::Warning(fmt::format("Closed {} requests that were still under way after the drain time", cut));
        } else if (underWay > 0) {
            const auto took =
                std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
            OperatorLog::Info(fmt::format("Drained in {} ms", took.count()));
        }
    }
    state->io.stop();
    for (std::thread& thread : state->threads) thread.join();
    state->workers.join();
    if (state->venue) state->ReportTurnedAway();
}

HttpServer::~HttpServer() {
    Drain();
}

int HttpServer::OpenConnections() const {
    return state->limits.Open();
}

}  // namespace Server
