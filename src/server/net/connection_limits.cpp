#include "server/net/connection_limits.h"

namespace Server::Net {

std::optional<ConnectionLimits::Place> ConnectionLimits::Enter(const std::string& address) {
    const std::lock_guard lock(mutex);
    if (open >= total) return std::nullopt;
    int& ofAddress = byAddress[address];
    if (ofAddress >= perAddress) return std::nullopt;
    ++ofAddress;
    ++open;
    return Place(*this, address);
}

int ConnectionLimits::Open() const {
    const std::lock_guard lock(mutex);
    return open;
}

void ConnectionLimits::Leave(const std::string& address) {
    const std::lock_guard lock(mutex);
    --open;
    if (const auto found = byAddress.find(address); found != byAddress.end() && --found->second <= 0)
        byAddress.erase(found);
}

}  // namespace Server::Net
