/*
 * Parses an address into the text that is shown and the key that limits count by, turning IPv4
 * mapped into IPv6 back to plain IPv4 first.
 */
#include "server/net/peer.h"

#include <boost/asio/ip/address.hpp>

namespace Server::Net {

Peer Peer::Of(std::string_view address) {
    namespace ip = boost::asio::ip;
    ip::address parsed = ip::make_address(std::string(address));
    if (parsed.is_v6() && parsed.to_v6().is_v4_mapped()) parsed = ip::make_address_v4(ip::v4_mapped, parsed.to_v6());
    if (parsed.is_v4()) return {parsed.to_string(), parsed.to_string()};
    ip::address_v6::bytes_type prefix = parsed.to_v6().to_bytes();
    // 2001:db8::7 keeps its first 8 of 16 bytes, giving "2001:db8::/64".
    std::fill(prefix.begin() + prefix.size() / 2, prefix.end(), 0);
    return {parsed.to_string(), ip::address_v6(prefix).to_string() + "/64"};
}

}  // namespace Server::Net
