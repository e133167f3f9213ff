#pragma once

#include <chrono>
#include <functional>
#include <list>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>

namespace Server::Net {

/// Counts open connections by client address and in all, so that no one address can hold them all. When all are
/// taken, a newcomer may take the place of the connection that has waited longest for a request, so that a crowd of
/// addresses that open connections and say nothing cannot shut everyone else out either. Safe to use from any thread.
class ConnectionLimits {
    struct Seat {
        std::string Address;
        std::chrono::steady_clock::time_point WaitingSince;
        bool Busy = false;  ///< A whole request has been read and is being answered.
        bool Shed = false;  ///< Given up to a newcomer; it no longer counts.
        std::function<void()> Close;
    };

public:
    /// Holds one connection's place for as long as it lives.
    class Place {
    public:
        Place(ConnectionLimits& limits, std::list<Seat>::iterator seat) : limits(&limits), seat(seat) {}
        Place(Place&& other) noexcept : limits(std::exchange(other.limits, nullptr)), seat(other.seat) {}
        Place(const Place&) = delete;
        Place& operator=(const Place&) = delete;
        Place& operator=(Place&&) = delete;
        ~Place() {
            if (limits) limits->Leave(seat);
        }

        /// How to close the connection, should a newcomer take its place. It is called with the limits locked, so
        /// it must only hand the closing to the connection's own executor.
        void OnShed(std::function<void()> close);
        /// The connection waits for a request from now on, and may be shed.
        void Waiting();
        /// The connection has a whole request to answer, and is never shed from now on. False when it has been
        /// shed already, and is closing.
        bool Busy();

    private:
        ConnectionLimits* limits;
        std::list<Seat>::iterator seat;
    };

    ConnectionLimits(int total, int perAddress) : total(total), perAddress(perAddress) {}

    /// None when the address already has as many connections open as it may, or when the server has, unless
    /// `mayShed` and some connection is waiting for a request: that one is then closed to make room.
    std::optional<Place> Enter(const std::string& address, bool mayShed = false);

    int Open() const;

private:
    void Leave(std::list<Seat>::iterator seat);
    void Forget(const std::string& address);

    const int total;
    const int perAddress;
    mutable std::mutex mutex;
    int open = 0;
    std::unordered_map<std::string, int>
        byAddress;          ///< Only addresses with connections open, so it is bounded by them.
    std::list<Seat> seats;  ///< In the order the connections came.
};

}  // namespace Server::Net
