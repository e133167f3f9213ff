#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// How times, distances and amounts read on screen.
namespace Brimvale::FormatUtils {

/// "1:23.46" with the seconds format "00.00"; "1:02:05" with "00", which floors where other formats round.
std::string FormatDuration(float seconds, std::string_view secondsFormat);

/// The two largest units: "1d 1h", "2m 5s", "2m", "59s".
std::string FormatCountdownTimeString(int64_t totalSecs);

/// Metres with two decimals, without the unit.
std::string FormatDistance(float meters);

/// "1,234,567".
std::string FormatCurrencyNoSymbol(int64_t value);

}  // namespace Brimvale::FormatUtils
