#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>

namespace Server::Net {

/// Counts open connections by client address and in all, so that no one address, nor a crowd, can hold them all.
/// Safe to use from any thread.
class ConnectionLimits {
public:
    /// Holds one connection's place for as long as it lives.
    class Place {
    public:
        Place(ConnectionLimits& limits, std::string address) : limits(&limits), address(std::move(address)) {}
        Place(Place&& other) noexcept
            : limits(std::exchange(other.limits, nullptr)), address(std::move(other.address)) {}
        Place(const Place&) = delete;
        Place& operator=(const Place&) = delete;
        Place& operator=(Place&&) = delete;
        ~Place() {
            if (limits) limits->Leave(address);
        }

    private:
        ConnectionLimits* limits;
        std::string address;
    };

    ConnectionLimits(int total, int perAddress) : total(total), perAddress(perAddress) {}

    /// None when the address, or the server, already has as many connections open as it may.
    std::optional<Place> Enter(const std::string& address);

    int Open() const;

private:
    void Leave(const std::string& address);

    const int total;
    const int perAddress;
    mutable std::mutex mutex;
    int open = 0;
    std::unordered_map<std::string, int>
        byAddress;  ///< Only addresses with connections open, so it is bounded by them.
};

}  // namespace Server::Net
