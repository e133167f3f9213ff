#pragma once

#include <string>
#include <string_view>

namespace Server::Net {

/// Who is at the other end of a connection.
struct Peer {
    std::string Address;   ///< Such as "127.0.0.2" or "2001:db8::7", as the backend is told it.
    std::string LimitKey;  ///< What the limits count: the address, or for IPv6 its /64, which one subscriber is given.

    /// An IPv4 address given in IPv6's mapped form becomes plain IPv4. Throws on what is not an address.
    static Peer Of(std::string_view address);
};

}  // namespace Server::Net
