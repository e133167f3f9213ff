#pragma once

#include <atomic>
#include <chrono>
#include <string>

#include "server/net/rate_limiter.h"

namespace boost::asio {
class thread_pool;
namespace ssl {
class context;
}
}  // namespace boost::asio

namespace Server {
class Backend;
}

namespace Server::Net {

/// What all the connections of one server share. It outlives them.
struct Venue {
    Server::Backend& Backend;
    boost::asio::thread_pool& Workers;         ///< Runs the backend, so that slow storage never holds up reading.
    boost::asio::ssl::context* Tls = nullptr;  ///< None for plain HTTP.
    std::chrono::milliseconds RequestTime;     ///< For a whole request: TLS handshake, headers and body.
    RateLimiter& Rates;
    std::atomic<int> UnderWay = 0;       ///< Requests read in part or whole and not yet answered.
    std::atomic<bool> Draining = false;  ///< Answer what is under way, and keep no connection open after.
    std::string TrustedProxy;            ///< Whose X-Forwarded-For is believed; none when empty.

    // Since the operator last heard of them.
    std::atomic<long> ConnectionsTurnedAway = 0;  ///< Closed on arrival, at the connection or rate limits.
    std::atomic<long> RequestsRateLimited = 0;    ///< Answered 429.
};

}  // namespace Server::Net
