/*
 * Admits connections under a cap per address and one in all, with counts and seats guarded by one
 * mutex. Enter adds a seat and returns a Place, whose destructor calls Leave. In between, the
 * Place marks its seat waiting or busy, which decides whether Enter may shed it.
 */
#include "server/net/connection_limits.h"

namespace Server::Net {

std::optional<ConnectionLimits::Place> ConnectionLimits::Enter(const std::string& address, bool mayShed) {
    const std::lock_guard lock(mutex);
    if (const auto found = byAddress.find(address); found != byAddress.end() && found->second >= perAddress)
        return std::nullopt;
    if (open >= total) {
        if (!mayShed) return std::nullopt;
        auto longest = seats.end();
        for (auto seat = seats.begin(); seat != seats.end(); ++seat) {
            // A seat that has no closer yet cannot be told to close, so it is passed over.
            if (seat->Busy || seat->Shed || !seat->Close) continue;
            if (longest == seats.end() || seat->WaitingSince < longest->WaitingSince) longest = seat;
        }
        if (longest == seats.end()) return std::nullopt;
        // The seat stops counting now but stays listed until its Place dies, keeping that iterator
        // valid. At a total of 1000, open falls to 999 here and returns to 1000 below.
        longest->Shed = true;
        longest->Close();
        --open;
        Forget(longest->Address);
    }
    ++byAddress[address];
    ++open;
    seats.push_back({.Address = address, .WaitingSince = std::chrono::steady_clock::now()});
    return Place(*this, std::prev(seats.end()));
}

int ConnectionLimits::Open() const {
    const std::lock_guard lock(mutex);
    return open;
}

void ConnectionLimits::Place::OnShed(std::function<void()> close) {
    const std::lock_guard lock(limits->mutex);
    seat->Close = std::move(close);
}

void ConnectionLimits::Place::Waiting() {
    const std::lock_guard lock(limits->mutex);
    seat->Busy = false;
    seat->WaitingSince = std::chrono::steady_clock::now();
}

bool ConnectionLimits::Place::Busy() {
    const std::lock_guard lock(limits->mutex);
    seat->Busy = true;
    return !seat->Shed;
}

void ConnectionLimits::Leave(std::list<Seat>::iterator seat) {
    const std::lock_guard lock(mutex);
    // Enter has already uncounted a shed seat; doing so twice would admit connections beyond the
    // total.
    if (!seat->Shed) {
        --open;
        Forget(seat->Address);
    }
    seats.erase(seat);
}

void ConnectionLimits::Forget(const std::string& address) {
    if (const auto found = byAddress.find(address); found != byAddress.end() && --found->second <= 0)
        byAddress.erase(found);
}

}  // namespace Server::Net
