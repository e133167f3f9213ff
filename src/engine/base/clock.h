#pragma once

#include <atomic>
#include <cstdint>

namespace Engine {

/// A source of calendar and elapsed time. Safe to read from any thread.
class IClock {
public:
    virtual ~IClock() = default;
    /// Milliseconds since 1970-01-01 UTC.
    virtual int64_t UtcMs() const = 0;
    /// Seconds since some fixed moment; never runs backwards.
    virtual double SteadySeconds() const = 0;
    /// Local time minus UTC, in milliseconds.
    virtual int64_t LocalOffsetMs() const = 0;

    int64_t LocalMs() const { return UtcMs() + LocalOffsetMs(); }
    /// 1 on the first of January.
    int LocalDayOfYear() const;
};

/// A clock that moves only when told to. Its local time is UTC.
class VirtualClock final : public IClock {
public:
    static constexpr int64_t kDefaultStartMs = 1'780'315'200'000;  ///< Noon on Monday, 1 June 2026.

    explicit VirtualClock(int64_t startUtcMs = kDefaultStartMs) : startUtcMs(startUtcMs) {}

    int64_t UtcMs() const override { return startUtcMs + elapsedMicroseconds / 1000; }
    double SteadySeconds() const override { return static_cast<double>(elapsedMicroseconds) / 1e6; }
    int64_t LocalOffsetMs() const override { return 0; }

    void Advance(double seconds);
    /// Moves the calendar without any time elapsing, as a user changing the date would.
    void SetUtcMs(int64_t utcMs) { startUtcMs = utcMs - elapsedMicroseconds / 1000; }

private:
    std::atomic<int64_t> startUtcMs;
    std::atomic<int64_t> elapsedMicroseconds = 0;
};

/// The process-wide clock: the system's, unless a `ScopedClock` replaces it.
const IClock& Clock();

class ScopedClock {
public:
    explicit ScopedClock(const IClock& clock);
    ScopedClock(const ScopedClock&) = delete;
    ScopedClock& operator=(const ScopedClock&) = delete;
    ~ScopedClock();

private:
    const IClock* previous;
};

}  // namespace Engine
