#include "support/loopback_client.h"

#include <utility>  // Before Asio, whose coroutines use std::exchange without including it.

#include <boost/asio.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast.hpp>
#include <boost/beast/ssl.hpp>
#include <functional>
#include <optional>
#include <sstream>

namespace Testing {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using asio::use_awaitable;
using asio::ip::tcp;

constexpr auto kTrickleInterval = std::chrono::seconds(2);
constexpr auto kReopenDelay = std::chrono::milliseconds(100);

asio::ssl::context& ClientContext() {
    static asio::ssl::context context = [] {
        asio::ssl::context made(asio::ssl::context::tls_client);
        made.set_verify_mode(asio::ssl::verify_none);
        return made;
    }();
    return context;
}

asio::awaitable<void> ConnectFrom(tcp::socket& socket, const std::string& from, const std::string& host,
                                  const std::string& port) {
    const tcp::endpoint target(asio::ip::make_address(host), static_cast<uint16_t>(std::stoi(port)));
    socket.open(target.protocol());
    socket.set_option(tcp::socket::reuse_address(true));
    socket.bind({asio::ip::make_address(from), 0});
    co_await socket.async_connect(target, use_awaitable);
}

/// Runs one exchange on a private loop, so that a server that never answers costs only the time given.
template <typename Result>
Result RunWithin(std::chrono::milliseconds timeout,
                 const std::function<asio::awaitable<Result>(asio::io_context&)>& exchange) {
    asio::io_context io;
    std::optional<Result> result;
    std::exception_ptr failure;
    asio::co_spawn(io, exchange(io), [&](std::exception_ptr error, Result value) {
        failure = error;
        if (!error) result = std::move(value);
    });
    io.run_for(timeout);
    if (failure) std::rethrow_exception(failure);
    if (!result) throw std::runtime_error("No answer in time.");
    return std::move(*result);
}

/// Writes the bytes, then reads with the given reader, over TCP or TLS.
template <typename Result, typename Read>
asio::awaitable<Result> Exchange(asio::io_context& io, bool secure, const std::string& from, const std::string& host,
                                 const std::string& port, std::string bytes, Read read, bool endSending = false) {
    tcp::socket socket(io);
    co_await ConnectFrom(socket, from, host, port);
    if (!secure) {
        co_await asio::async_write(socket, asio::buffer(bytes), use_awaitable);
        if (endSending) socket.shutdown(tcp::socket::shutdown_send);
        co_return co_await read(socket);
    }
    beast::ssl_stream<tcp::socket> stream(std::move(socket), ClientContext());
    co_await stream.async_handshake(asio::ssl::stream_base::client, use_awaitable);
    co_await asio::async_write(stream, asio::buffer(bytes), use_awaitable);
    co_return co_await read(stream);
}

template <typename Stream>
asio::awaitable<std::string> ReadToEnd(Stream& stream) {
    std::string received;
    std::array<char, 4096> chunk{};
    boost::system::error_code error;
    while (!error) {
        const size_t size =
            co_await stream.async_read_some(asio::buffer(chunk), asio::redirect_error(use_awaitable, error));
        received.append(chunk.data(), size);
    }
    co_return received;
}

template <typename Stream>
asio::awaitable<HttpReply> ReadReply(Stream& stream) {
    beast::flat_buffer buffer;
    http::response_parser<http::string_body> parser;
    parser.body_limit(64 << 20);
    co_await http::async_read(stream, buffer, parser, use_awaitable);
    std::ostringstream head;
    head << parser.get().base();
    co_return HttpReply{.Status = static_cast<int>(parser.get().result_int()),
                        .Head = head.str(),
                        .Body = std::move(parser.get().body())};
}

}  // namespace

LoopbackClient::LoopbackClient(std::string url, std::string fromAddress) : from(std::move(fromAddress)) {
    secure = url.starts_with("https://");
    url.erase(0, url.find("//") + 2);
    const size_t colon = url.rfind(':');
    host = url.substr(0, colon);
    port = url.substr(colon + 1);
}

HttpReply LoopbackClient::Post(const std::string& body, const std::string& contentType,
                               std::chrono::milliseconds timeout) const {
    http::request<http::string_body> request(http::verb::post, "/api", 11);
    request.set(http::field::host, host);
    request.set(http::field::content_type, contentType);
    request.set(http::field::connection, "close");
    request.body() = body;
    request.prepare_payload();
    std::ostringstream bytes;
    bytes << request;
    return RunWithin<HttpReply>(timeout, [&, text = bytes.str()](asio::io_context& io) {
        return Exchange<HttpReply>(io, secure, from, host, port, text, [](auto& stream) { return ReadReply(stream); });
    });
}

std::string LoopbackClient::SendRaw(const std::string& bytes, std::chrono::milliseconds timeout) const {
    return RunWithin<std::string>(timeout, [&](asio::io_context& io) {
        return Exchange<std::string>(
            io, secure, from, host, port, bytes, [](auto& stream) { return ReadToEnd(stream); }, true);
    });
}

Engine::Json LoopbackClient::Ask(const std::string& request, const std::string& session, const Engine::Json& data,
                                 std::chrono::milliseconds timeout) const {
    Engine::Json envelope = {{"request", request}, {"data", data}};
    if (!session.empty()) envelope["session"] = session;
    const HttpReply reply = Post(Engine::ToText(envelope), "application/json", timeout);
    if (reply.Status != 200) throw std::runtime_error("Status " + std::to_string(reply.Status) + ": " + reply.Body);
    return Engine::ParseJson(reply.Body);
}

std::string LoopbackClient::SignIn(const std::string& deviceId, std::chrono::milliseconds timeout) const {
    const Engine::Json answer = Ask("AUTHENTICATE", {}, {{"deviceId", deviceId}}, timeout);
    if (!answer.contains("session")) throw std::runtime_error("No session: " + Engine::ToText(answer));
    return answer["session"];
}

struct Siege::Crowd {
    asio::io_context io;
    std::atomic<int> open = 0;
    std::atomic<int> opened = 0;
    bool secure = false;
    std::string host;
    std::string port;

    asio::awaitable<void> Hold(std::string from, bool trickle) {
        asio::steady_timer pause(io);
        for (;;) {
            try {
                tcp::socket socket(io);
                co_await ConnectFrom(socket, from, host, port);
                ++open;
                ++opened;
                struct Closed {
                    std::atomic<int>& open;
                    ~Closed() { --open; }
                } closed{open};
                if (!trickle) {
                    std::array<char, 256> ignored{};
                    for (;;) co_await socket.async_read_some(asio::buffer(ignored), use_awaitable);
                }
                if (secure) {
                    beast::ssl_stream<tcp::socket> stream(std::move(socket), ClientContext());
                    co_await stream.async_handshake(asio::ssl::stream_base::client, use_awaitable);
                    co_await Trickle(stream, pause);
                } else {
                    co_await Trickle(socket, pause);
                }
            } catch (const boost::system::system_error&) {
                pause.expires_after(kReopenDelay);  // Closed by the server: open it again after a moment.
            }
            co_await pause.async_wait(use_awaitable);
        }
    }

    template <typename Stream>
    asio::awaitable<void> Trickle(Stream& stream, asio::steady_timer& pause) {
        const std::string start = "POST /api HTTP/1.1\r\nHost: " + host + "\r\n";
        co_await asio::async_write(stream, asio::buffer(start), use_awaitable);
        for (int line = 0;; ++line) {
            pause.expires_after(kTrickleInterval);
            co_await pause.async_wait(use_awaitable);
            const std::string header = "X-Line-" + std::to_string(line) + ": waiting\r\n";
            co_await asio::async_write(stream, asio::buffer(header), use_awaitable);
        }
    }
};

Siege::Siege(const std::string& url, int silent, int trickling, int addresses) : crowd(std::make_unique<Crowd>()) {
    std::string rest = url.substr(url.find("//") + 2);
    crowd->secure = url.starts_with("https://");
    crowd->host = rest.substr(0, rest.rfind(':'));
    crowd->port = rest.substr(rest.rfind(':') + 1);
    for (int number = 0; number < silent + trickling; ++number) {
        const std::string from = "127.0.1." + std::to_string(1 + number % addresses);
        asio::co_spawn(crowd->io, crowd->Hold(from, number >= silent), asio::detached);
    }
    runner = std::thread([this] { crowd->io.run(); });
}

Siege::~Siege() {
    crowd->io.stop();
    runner.join();
}

int Siege::Open() const {
    return crowd->open;
}

int Siege::Opened() const {
    return crowd->opened;
}

}  // namespace Testing
