/*
 * Splits times into units and leaves the writing of each number to the format functions. Durations
 * work on floating-point seconds and must carry when rounding fills a minute, while countdowns use
 * whole seconds and integer division.
 */
#include "core/util/format_utils.h"

#include <cmath>

#include "core/util/format.h"
#include "core/util/text.h"

namespace Brimvale::FormatUtils {
namespace {

constexpr int kSecondsPerMinute = 60;
constexpr int kMinutesPerHour = 60;
constexpr int kSecondsPerHour = kSecondsPerMinute * kMinutesPerHour;
constexpr int kSecondsPerDay = 24 * kSecondsPerHour;

}  // namespace

std::string FormatDuration(float seconds, std::string_view secondsFormat) {
    double minutes = std::floor(static_cast<double>(seconds) / kSecondsPerMinute);
    float rest = std::fmod(seconds, static_cast<float>(kSecondsPerMinute));
    // Floored before formatting, which would otherwise round: 59.9 seconds reads 59.
    if (secondsFormat == "00") rest = std::floor(rest);

    std::string secondsText = FormatNumber(rest, secondsFormat);
    // The text is parsed back because rounding happens inside FormatNumber. With "00.00", 119.996
    // splits into 1 minute and "60.00", which becomes "2:00.00". The carry has to come before the
    // hours are split off, so that it can also complete an hour.
    if (Text::Parse<double>(secondsText) == kSecondsPerMinute) {  // Rounded up to a whole minute.
        secondsText = FormatNumber(0, secondsFormat);
        ++minutes;
    }

    const double hours = std::floor(minutes / kMinutesPerHour);
    minutes = std::fmod(minutes, kMinutesPerHour);
    if (hours > 0) return Format("{0}:{1:00}:{2}", hours, minutes, secondsText);
    return Format("{0}:{1}", minutes, secondsText);
}

std::string FormatCountdownTimeString(int64_t totalSecs) {
    const int64_t days = totalSecs / kSecondsPerDay;
    const int64_t hours = totalSecs % kSecondsPerDay / kSecondsPerHour;
    const int64_t minutes = totalSecs % kSecondsPerHour / kSecondsPerMinute;
    const int64_t seconds = totalSecs % kSecondsPerMinute;
    // Days keep a zero second unit, so 86400 gives "1d 0h", while 3600 gives just "1h".
    if (days > 0) return Format("{0}d {1}h", days, hours);
    if (hours > 0) return Format(minutes == 0 ? "{0}h" : "{0}h {1}m", hours, minutes);
    if (minutes > 0) return Format(seconds == 0 ? "{0}m" : "{0}m {1}s", minutes, seconds);
    // Zero and negative totals end here too, and -90 reads "-90s".
    return Format("{0}s", totalSecs);
}

std::string FormatDistance(float meters) {
    return FormatNumber(meters, "0.00");
}

std::string FormatCurrencyNoSymbol(int64_t value) {
    return FormatNumber(value, "#,##0");
}

}  // namespace Brimvale::FormatUtils
