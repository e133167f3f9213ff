/*
 * Supplies the time through one process-wide atomic pointer, which starts at the system's clock
 * and which a `ScopedClock` redirects for its lifetime.
 */
#include "engine/base/clock.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace Engine {
namespace {

namespace chrono = std::chrono;

constexpr double kNanosecondsPerSecond = 1e9;

class SystemClock final : public IClock {
public:
    int64_t UtcMs() const override {
        return chrono::duration_cast<chrono::milliseconds>(chrono::system_clock::now().time_since_epoch()).count();
    }
    // Unlike the steady clock of the standard library, this one counts the time that the device spent asleep, which
    // passed for the server too.
    double SteadySeconds() const override {
        timespec now{};
        clock_gettime(CLOCK_BOOTTIME, &now);
        return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / kNanosecondsPerSecond;
    }
    int64_t LocalOffsetMs() const override {
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        return int64_t{local.tm_gmtoff} * 1000;
    }
};

const SystemClock systemClock;
std::atomic<const IClock*> current = &systemClock;

}  // namespace

// Counts whole local days since the first of January, so 1 February gives 31 + 1 = 32. `floor`
// rounds down for moments before 1970 too, where a plain cast would round towards the later day.
int IClock::LocalDayOfYear() const {
    const auto day =
        chrono::floor<chrono::days>(chrono::sys_time<chrono::milliseconds>(chrono::milliseconds(LocalMs())));
    const chrono::sys_days newYear = chrono::year_month_day(day).year() / chrono::January / 1;
    return static_cast<int>((day - newYear).count()) + 1;
}

void VirtualClock::Advance(double seconds) {
    // Each call is rounded to whole microseconds on its own: sixty steps of 1/60 s add 16,667
    // each, 1,000,020 in all.
    elapsedMicroseconds += std::llround(seconds * 1e6);
}

const IClock& Clock() {
    return *current;
}

// Scopes must end in the reverse order of their start, as each restores the pointer it found, and
// the clock must outlive its scope.
ScopedClock::ScopedClock(const IClock& clock) : previous(current.exchange(&clock)) {}

ScopedClock::~ScopedClock() {
    current = previous;
}

}  // namespace Engine
