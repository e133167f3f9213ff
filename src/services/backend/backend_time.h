#pragma once

#include <chrono>
#include <cstdint>

namespace Brimvale {

class IBackend;

/// The server's clock, by which chests, rotations and energy run: the local clock, corrected by the offset learned from
/// the last account answer. It counts from the Unix epoch once such an answer has arrived, and from the year 1 before.
/// A backend may keep its offset from the steady clock, so that a date set back or forward on the device moves the
/// server's time no more than it moves the server.
class BackendTime {
public:
    static constexpr int64_t TicksPerSecond = 10'000'000;
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, TicksPerSecond>>;

    /// The source of the offset, or null for no offset. Clear it before the backend is destroyed.
    static void SetBackend(const IBackend* backend);
    static const IBackend* Backend();

    static Ticks Now() { return Ticks(NowTicks()); }
    static int64_t NowTicks();
    static int64_t NowSeconds() { return NowTicks() / TicksPerSecond; }

    /// A server stamp in milliseconds, made comparable with Now.
    static Ticks FromBackendStamp(int64_t timestamp);

    /// The offset that makes the clock read that stamp at this moment.
    static int64_t OffsetTicksFor(int64_t timestamp);

    /// The same, but from the local steady clock, so that the time since a stamp runs on whatever the date is set to.
    static int64_t SteadyOffsetTicksFor(int64_t timestamp);
    /// The offset from the local clock at this moment of one from the steady clock.
    static int64_t OffsetTicksFromSteady(int64_t steadyOffsetTicks);
};

}  // namespace Brimvale
