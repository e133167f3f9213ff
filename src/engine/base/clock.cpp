#include "engine/base/clock.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace Engine {
namespace {

namespace chrono = std::chrono;

class SystemClock final : public IClock {
public:
    int64_t UtcMs() const override {
        return chrono::duration_cast<chrono::milliseconds>(chrono::system_clock::now().time_since_epoch()).count();
    }
    double SteadySeconds() const override {
        return chrono::duration<double>(chrono::steady_clock::now().time_since_epoch()).count();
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

int IClock::LocalDayOfYear() const {
    const auto day =
        chrono::floor<chrono::days>(chrono::sys_time<chrono::milliseconds>(chrono::milliseconds(LocalMs())));
    const chrono::sys_days newYear = chrono::year_month_day(day).year() / chrono::January / 1;
    return static_cast<int>((day - newYear).count()) + 1;
}

void VirtualClock::Advance(double seconds) {
    elapsedMicroseconds += std::llround(seconds * 1e6);
}

const IClock& Clock() {
    return *current;
}

ScopedClock::ScopedClock(const IClock& clock) : previous(current.exchange(&clock)) {}

ScopedClock::~ScopedClock() {
    current = previous;
}

}  // namespace Engine
