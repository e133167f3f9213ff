#pragma once

#include <chrono>
#include <cstdint>

namespace Brimvale {

class IBackend;

/// The server's clock, by which chests, rotations and energy run: the local clock, corrected by the offset learned from
/// the last account answer. It counts from the Unix epoch once such an answer has arrived, and from the year 1 before.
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
};

}  // namespace Brimvale
