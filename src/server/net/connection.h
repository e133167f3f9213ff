#pragma once

#include <utility>  // Before Asio, whose coroutines use std::exchange without including it.

#include <boost/asio/awaitable.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <string>

#include "server/net/connection_limits.h"
#include "server/net/peer.h"
#include "server/net/venue.h"

namespace Server::Net {

/// Serves the requests of one accepted connection, one after another, until either side closes it or a request
/// takes longer than the venue allows. Each request takes a token of the address's rate, but a prepaid connection's
/// first one has been paid for at the accept.
boost::asio::awaitable<void> ServeConnection(boost::asio::ip::tcp::socket socket, Peer peer, Venue& venue,
                                             ConnectionLimits::Place place, bool prepaid);

}  // namespace Server::Net
