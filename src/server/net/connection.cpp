#include "server/net/connection.h"

#include <algorithm>
#include <iterator>

#include <boost/asio.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast.hpp>
#include <boost/beast/ssl.hpp>

#include "core/util/text.h"
#include "server/backend.h"

namespace Server::Net {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using asio::use_awaitable;
using boost::system::error_code;
using Request = http::request<http::string_body>;
using Response = http::response<http::string_body>;

constexpr std::string_view kApiPath = "/api";
constexpr const char* kJsonType = "application/json";
constexpr size_t kMaxHeaderBytes = 16 << 10;
/// Of a request's bytes held at once while it is read. Body bytes move on into the body as they come; this bounds
/// what must be whole before it can be read, such as a chunk's line with its extensions, or the trailer fields.
constexpr size_t kMaxBufferedBytes = 64 << 10;
constexpr auto kLingerTime = std::chrono::seconds(2);
constexpr size_t kMaxLingerBytes = 1 << 20;

/// How a request is to be answered, decided from its header alone.
struct Verdict {
    http::status Status = http::status::ok;
    std::string Body;  ///< Set unless the backend is to answer.
};

std::string ErrorBody(std::string_view code, std::string_view message) {
    return Engine::ToText({{"error", {{"code", code}, {"message", message}}}});
}

Verdict Refusal(http::status status, std::string_view message) {
    return {status, ErrorBody("BAD_REQUEST", message)};
}

// A parameter such as a charset may follow the media type, which is compared without regard to case.
bool IsJson(std::string_view contentType) {
    std::string_view type = contentType.substr(0, contentType.find(';'));
    while (!type.empty() && (type.back() == ' ' || type.back() == '\t')) type.remove_suffix(1);
    return beast::iequals(beast::string_view(type.data(), type.size()), kJsonType);
}

Verdict Screen(const http::request_header<>& header, const Peer& peer, RateLimiter& rates, bool prepaid) {
    const std::string_view target(header.target().data(), header.target().size());
    const std::string_view path = target.substr(0, target.find('?'));
    if (!prepaid && !rates.Take(peer.LimitKey)) {
        return {http::status::too_many_requests,
                ErrorBody("RATE_LIMITED", "Too many requests from this address; try again in a minute.")};
    }
    if (header.method() == http::verb::get && path == Backend::kLookupPath)
        return {.Body = Backend::EnvironmentAnswer()};
    if (header.method() != http::verb::post || path != kApiPath)
        return Refusal(http::status::not_found, "Requests are posted to /api.");
    const auto type = header[http::field::content_type];
    if (!IsJson({type.data(), type.size()}))
        return Refusal(http::status::unsupported_media_type, "The content type must be application/json.");
    return {};
}

/// Whom a request is for: a trusted proxy's is for the last address of its X-Forwarded-For, the peer that the proxy
/// itself saw, since the entries before it are whatever that peer claimed.
Peer Client(const http::request_header<>& header, const Peer& peer, const Venue& venue) {
    if (venue.TrustedProxy.empty() || peer.Address != venue.TrustedProxy) return peer;
    std::string_view forwarded;
    for (const auto& field : header) {
        if (beast::iequals(field.name_string(), "X-Forwarded-For"))
            forwarded = {field.value().data(), field.value().size()};
    }
    if (forwarded.empty()) return peer;
    const std::vector<std::string_view> entries = Brimvale::Text::Split(forwarded, ',');
    try {
        return Peer::Of(Brimvale::Text::Trim(entries.back()));
    } catch (const std::exception&) {
        return peer;
    }
}

/// Why the header leaves where its body ends open to doubt, if it does. Chunked must be the last transfer coding and
/// come once, without the parameters that it does not have, or a front end that reads the framing otherwise could slip
/// a request past in the body; and no other is decoded here. HTTP/1.0 knows no transfer coding at all.
std::optional<std::pair<http::status, const char*>> FramingFault(const http::request_header<>& header) {
    std::vector<std::string_view> codings;
    bool chunkedHasParameters = false;
    const auto isChunked = [](std::string_view coding) {
        return beast::iequals(beast::string_view(coding.data(), coding.size()), "chunked");
    };
    const auto [first, last] = header.equal_range(http::field::transfer_encoding);
    if (first == last) return std::nullopt;
    for (auto field = first; field != last; ++field) {
        for (std::string_view coding : Brimvale::Text::Split({field->value().data(), field->value().size()}, ',')) {
            const size_t parameters = coding.find(';');
            coding = Brimvale::Text::Trim(coding.substr(0, parameters));
            if (coding.empty()) continue;
            chunkedHasParameters = chunkedHasParameters || (parameters != std::string_view::npos && isChunked(coding));
            codings.push_back(coding);
        }
    }
    if (header.version() < 11) return {{http::status::bad_request, "An HTTP/1.0 request has no transfer coding."}};
    if (codings.empty() || !isChunked(codings.back()) || std::ranges::count_if(codings, isChunked) > 1 ||
        chunkedHasParameters) {
        return {{http::status::bad_request, "The body must be chunked once, as its last transfer coding."}};
    }
    if (codings.size() > 1)
        return {{http::status::not_implemented, "No transfer coding but chunked is understood here."}};
    return std::nullopt;
}

/// Why the header leaves the request's target or the kind of its body open to doubt, if it does: HTTP/1.1 names one
/// host, and a request names one content type.
const char* HeaderFault(const http::request_header<>& header) {
    const auto count = [&](http::field field) {
        const auto [first, last] = header.equal_range(field);
        return std::distance(first, last);
    };
    if (header.version() >= 11 && count(http::field::host) != 1) return "An HTTP/1.1 request names exactly one Host.";
    if (count(http::field::content_type) > 1) return "A request names at most one Content-Type.";
    return nullptr;
}

/// A character that a line of the framing may not hold. A front end that ends lines at a bare LF, or stops at a
/// control character, would read the body otherwise, and could find another request in it.
bool IsForbiddenInLine(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return (byte < 0x20 && c != '\t') || byte == 0x7f;
}

bool HoldsForbidden(beast::string_view text) {
    return std::ranges::any_of(text, IsForbiddenInLine);
}

/// Runs the work on the worker pool and resumes the caller on its own executor with the result.
asio::awaitable<std::string> OnWorkers(asio::thread_pool& workers, std::function<std::string()> work) {
    return asio::async_initiate<decltype(use_awaitable), void(std::string)>(
        [&workers, work = std::move(work)](auto handler) mutable {
            asio::post(workers, [handler = std::move(handler), work = std::move(work)]() mutable {
                std::string result = work();
                const auto executor = asio::get_associated_executor(handler);
                asio::dispatch(executor, [handler = std::move(handler), result = std::move(result)]() mutable {
                    handler(std::move(result));
                });
            });
        },
        use_awaitable);
}

/// Counts a request as under way for as long as it lives.
struct UnderWay {
    explicit UnderWay(std::atomic<int>& count) : count(count) { ++count; }
    UnderWay(const UnderWay&) = delete;
    UnderWay& operator=(const UnderWay&) = delete;
    ~UnderWay() { --count; }
    std::atomic<int>& count;
};

template <typename Stream>
auto& Transport(Stream& stream) {
    return beast::get_lowest_layer(stream);
}

// Closing with the client's bytes unread would reset the connection, and the client could lose the answer.
template <typename Stream>
asio::awaitable<void> Linger(Stream& stream) {
    error_code error;
    if constexpr (std::is_same_v<Stream, beast::tcp_stream>)
        stream.socket().shutdown(asio::socket_base::shutdown_send, error);
    Transport(stream).expires_after(kLingerTime);
    std::array<char, 16 << 10> discarded{};
    for (size_t total = 0; !error && total < kMaxLingerBytes;)
        total += co_await stream.async_read_some(asio::buffer(discarded), asio::redirect_error(use_awaitable, error));
}

template <typename Stream>
asio::awaitable<void> Close(Stream& stream) {
    error_code error;
    if constexpr (std::is_same_v<Stream, beast::tcp_stream>) {
        stream.socket().shutdown(asio::socket_base::shutdown_send, error);
    } else {
        Transport(stream).expires_after(kLingerTime);
        co_await stream.async_shutdown(asio::redirect_error(use_awaitable, error));
    }
}

/// Answers the request whose header has been read, and says whether the connection may carry another.
template <typename Stream>
asio::awaitable<bool> Answer(Stream& stream, beast::flat_buffer& buffer,
                             http::request_parser<http::string_body>& parser, const Peer& peer, Venue& venue,
                             ConnectionLimits::Place& place, bool prepaid) {
    const UnderWay underWay(venue.UnderWay);
    const Peer client = Client(parser.get().base(), peer, venue);
    Verdict verdict = Screen(parser.get().base(), client, venue.Rates, prepaid);
    if (verdict.Status == http::status::too_many_requests) ++venue.RequestsRateLimited;
    const auto headerFields = std::distance(parser.get().begin(), parser.get().end());
    bool forbiddenInLine = false;
    auto screenChunkLine = [&forbiddenInLine](std::uint64_t, beast::string_view extensions, error_code& fault) {
        forbiddenInLine = forbiddenInLine || HoldsForbidden(extensions);
        if (forbiddenInLine) fault = http::error::bad_chunk_extension;
    };
    parser.on_chunk_header(screenChunkLine);
    error_code error;
    if (verdict.Status == http::status::ok && beast::iequals(parser.get()[http::field::expect], "100-continue")) {
        http::response<http::empty_body> proceed(http::status::continue_, parser.get().version());
        co_await http::async_write(stream, proceed, asio::redirect_error(use_awaitable, error));
    }
    if (!error) co_await http::async_read(stream, buffer, parser, asio::redirect_error(use_awaitable, error));
    // The trailer's fields follow the header's.
    const auto holdsForbidden = [](const auto& field) { return HoldsForbidden(field.value()); };
    forbiddenInLine = forbiddenInLine || (!error && std::any_of(std::next(parser.get().begin(), headerFields),
                                                                parser.get().end(), holdsForbidden));
    if (forbiddenInLine) {
        error = http::error::bad_chunk_extension;
        verdict = Refusal(http::status::bad_request, "A chunk line or a trailer field holds a control character.");
    } else if (error == http::error::body_limit || error == http::error::buffer_overflow) {
        verdict = Refusal(http::status::payload_too_large, "The request is too large.");
    } else if (error == beast::error::timeout || error == asio::error::operation_aborted) {
        co_return false;  // The connection is closed already.
    } else if (error == http::error::bad_chunk || error == http::error::bad_chunk_extension ||
               error == http::error::bad_field || error == http::error::bad_value ||
               error == http::error::bad_line_ending) {
        verdict = Refusal(http::status::bad_request, "A chunk line or a trailer field is not well-formed.");
    } else if (error) {
        verdict = Refusal(http::status::bad_request, "The request was cut short.");
    } else if (verdict.Status == http::status::ok && verdict.Body.empty()) {
        if (!place.Busy()) co_return false;  // Given up to a newcomer just as the request came whole.
        verdict.Body = co_await OnWorkers(venue.Workers, [&venue, &parser, &client] {
            return venue.Backend.Answer(parser.get().body(), client.Address);
        });
    }

    const bool complete = !error;
    Response response(verdict.Status, parser.get().version());
    response.set(http::field::content_type, kJsonType);
    response.body() = std::move(verdict.Body);
    const bool keepAlive =
        complete && verdict.Status == http::status::ok && parser.get().keep_alive() && !venue.Draining;
    response.keep_alive(keepAlive);
    if (!keepAlive) response.set(http::field::connection, "close");
    response.prepare_payload();
    Transport(stream).expires_after(venue.RequestTime);
    co_await http::async_write(stream, response, asio::redirect_error(use_awaitable, error));
    if (!error && !complete) co_await Linger(stream);
    co_return !error && keepAlive;
}

/// Answers a request that cannot be read any further, and closes the connection.
template <typename Stream>
asio::awaitable<void> Refuse(Stream& stream, http::status status, std::string_view message, Venue& venue) {
    Response response(status, 11);
    response.set(http::field::content_type, kJsonType);
    response.set(http::field::connection, "close");
    response.body() = ErrorBody("BAD_REQUEST", message);
    response.prepare_payload();
    Transport(stream).expires_after(venue.RequestTime);
    error_code error;
    co_await http::async_write(stream, response, asio::redirect_error(use_awaitable, error));
    if (!error) co_await Linger(stream);
}

/// Lets a newcomer close the connection while it waits. The closing runs on the connection's own strand, and only
/// while the transport still lives, since this dies before it.
class Shedding {
public:
    Shedding(ConnectionLimits::Place& place, beast::tcp_stream& transport)
        : place(place), alive(std::make_shared<beast::tcp_stream*>(&transport)) {
        place.OnShed([executor = transport.get_executor(), weak = std::weak_ptr(alive)] {
            asio::post(executor, [weak] {
                if (const auto transport = weak.lock()) (*transport)->close();
            });
        });
    }
    Shedding(const Shedding&) = delete;
    Shedding& operator=(const Shedding&) = delete;
    ~Shedding() { place.OnShed(nullptr); }

private:
    ConnectionLimits::Place& place;
    std::shared_ptr<beast::tcp_stream*> alive;
};

bool IsGone(const error_code& error) {
    return !error ? false
                  : error == http::error::end_of_stream || error == beast::error::timeout ||
                        error == asio::error::operation_aborted || error == asio::ssl::error::stream_truncated ||
                        error.category() == asio::error::get_system_category();
}

template <typename Stream>
asio::awaitable<void> Serve(Stream& stream, const Peer& peer, Venue& venue, ConnectionLimits::Place& place,
                            bool prepaid) {
    beast::flat_buffer buffer(kMaxBufferedBytes);
    for (bool more = true; more;) {
        place.Waiting();
        http::request_parser<http::string_body> parser;
        parser.header_limit(kMaxHeaderBytes);
        parser.body_limit(Backend::kMaxRequestBytes);
        error_code error;
        co_await http::async_read_header(stream, buffer, parser, asio::redirect_error(use_awaitable, error));
        if (IsGone(error)) co_return;
        if (error == http::error::body_limit) {
            co_return co_await Refuse(stream, http::status::payload_too_large, "The request is too large.", venue);
        }
        if (error) {
            co_return co_await Refuse(stream, http::status::bad_request, "The request is not well-formed HTTP.", venue);
        }
        if (const auto fault = FramingFault(parser.get())) {
            co_return co_await Refuse(stream, fault->first, fault->second, venue);
        }
        if (const char* fault = HeaderFault(parser.get())) {
            co_return co_await Refuse(stream, http::status::bad_request, fault, venue);
        }
        more = co_await Answer(stream, buffer, parser, peer, venue, place, std::exchange(prepaid, false));
        // A connection kept open for another request gets the same time for it as a new one.
        Transport(stream).expires_after(venue.RequestTime);
    }
    co_await Close(stream);
}

}  // namespace

asio::awaitable<void> ServeConnection(asio::ip::tcp::socket socket, Peer peer, Venue& venue,
                                      ConnectionLimits::Place place, bool prepaid) {
    ConnectionLimits::Place held = std::move(place);
    error_code ignored;
    std::ignore = socket.set_option(asio::ip::tcp::no_delay(true), ignored);
    beast::tcp_stream transport(std::move(socket));
    transport.expires_after(venue.RequestTime);
    if (!venue.Tls) {
        const Shedding shedding(held, transport);
        co_await Serve(transport, peer, venue, held, prepaid);
        co_return;
    }
    beast::ssl_stream<beast::tcp_stream> stream(std::move(transport), *venue.Tls);
    const Shedding shedding(held, stream.next_layer());
    error_code error;
    co_await stream.async_handshake(asio::ssl::stream_base::server, asio::redirect_error(use_awaitable, error));
    if (!error) co_await Serve(stream, peer, venue, held, prepaid);
}

}  // namespace Server::Net
