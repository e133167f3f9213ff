/*
 * Works out the server's time as the local clock plus an offset, and derives such offsets from
 * server stamps. Local ticks count from the year 1 and stamps from the Unix epoch, so an offset
 * from the local clock also carries the change of origin.
 */
#include "services/backend/backend_time.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "engine/base/clock.h"
#include "services/backend/backend.h"

namespace Brimvale {
namespace {

constexpr int64_t kTicksPerMillisecond = BackendTime::TicksPerSecond / 1000;
constexpr int64_t kYearOneToUnixEpochTicks = 621'355'968'000'000'000;

/// The year 10000. Stamps are clamped to it, so that no sum or difference of times overflows.
constexpr int64_t kMaxStampMs = 253'402'300'800'000;

// Atomic, so that one thread can ask the time while another sets the backend. It does not keep the
// backend alive.
std::atomic<const IBackend*> offsetSource = nullptr;

int64_t LocalTicks() {
    return kYearOneToUnixEpochTicks + Engine::Clock().UtcMs() * kTicksPerMillisecond;
}

int64_t SteadyTicks() {
    return std::llround(Engine::Clock().SteadySeconds() * static_cast<double>(BackendTime::TicksPerSecond));
}

}  // namespace

void BackendTime::SetBackend(const IBackend* backend) {
    offsetSource = backend;
}

const IBackend* BackendTime::Backend() {
    return offsetSource;
}

int64_t BackendTime::NowTicks() {
    const IBackend* backend = Backend();
    return LocalTicks() + (backend ? backend->BackendTimeOffsetTicks() : 0);
}

BackendTime::Ticks BackendTime::FromBackendStamp(int64_t timestamp) {
    // The clamp comes before the multiplication, whose largest product, about 2.5e18, fits in 64
    // bits. A stamp of 1,000 ms gives 10,000,000 ticks.
    return Ticks(std::clamp(timestamp, -kMaxStampMs, kMaxStampMs) * kTicksPerMillisecond);
}

int64_t BackendTime::OffsetTicksFor(int64_t timestamp) {
    return FromBackendStamp(timestamp).count() - LocalTicks();
}

int64_t BackendTime::SteadyOffsetTicksFor(int64_t timestamp) {
    return FromBackendStamp(timestamp).count() - SteadyTicks();
}

int64_t BackendTime::OffsetTicksFromSteady(int64_t steadyOffsetTicks) {
    // NowTicks adds LocalTicks again, so the device's date cancels out. A stamp of 5,000 ms
    // learned at steady second 2 gives the steady offset 30,000,000; at second 3 the server's time
    // reads 60,000,000 ticks, or 6,000 ms.
    return steadyOffsetTicks + SteadyTicks() - LocalTicks();
}

}  // namespace Brimvale
