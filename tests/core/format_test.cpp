/*
 * Checks the text that numbers, durations, countdowns and amounts turn into, mainly at the points
 * where rounding, carrying or signs change the result. Format must survive bad patterns: it logs
 * one failure and returns the pattern itself.
 */
#include "core/util/format.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/util/format_utils.h"
#include "engine/base/log.h"

namespace Brimvale {
namespace {

using namespace FormatUtils;

TEST(Format, SubstitutesAndLaysOutNumbers) {
    EXPECT_EQ(Format("{1} {0} {{{0}}} %s", "a", 7), "7 a {a} %s");
    EXPECT_EQ(Format("{0} / {1}", 2500.0, 0.1f), "2500 / 0.1");
    EXPECT_EQ(Format("{0}", 0.001 * 9), "0.009");
    // Halves round away from zero, and by the decimal digits: 2.675 is stored slightly too low in
    // binary, yet gives 2.68.
    EXPECT_EQ(Format("{0:0.00} {1:0} {2:0} {3:00.0}", 2.675, 2.5, -2.5, 9.96f), "2.68 3 -3 10.0");
    // A negative number that rounds to zero loses its sign.
    EXPECT_EQ(Format("{0:0.00} {1:0.##} {2:0.##} {3:0}", -0.001, 1.5, 2.0, 99.5), "0.00 1.5 2 100");
    EXPECT_EQ(Format("{0:X16}", 255), "00000000000000FF");
    EXPECT_EQ(Format("{0:0.0} {1}", NAN, -INFINITY), "NaN -Infinity");
    EXPECT_EQ(Format("{0:0}", 1e300).size(), 301U);
}

TEST(Format, ReportsAMalformedPatternAndGivesItBack) {
    int errors = 0;
    const Engine::LogListener listener([&](Engine::LogType type, const std::string&) { errors += IsFailure(type); });
    // With one argument only index 0 exists, so "{1}" is as wrong as a missing brace.
    for (const char* pattern :
         {"{", "}", "a {0", "{}", "{1}", "{-1}", "{x}", "{0:%n}", "{0:X999999999}", "{0:0.0.0}"}) {
        errors = 0;
        EXPECT_EQ(Format(pattern, 1), pattern);
        EXPECT_EQ(errors, 1) << pattern;
    }
}

TEST(FormatUtils, Durations) {
    EXPECT_EQ(FormatDuration(83.456f, "00.00"), "1:23.46");
    EXPECT_EQ(FormatDuration(3725.2f, "00"), "1:02:05");
    // Whole seconds are cut off, not rounded, while the next line's hundredths round up and carry
    // into the minutes.
    EXPECT_EQ(FormatDuration(59.999f, "00"), "0:59");
    EXPECT_EQ(FormatDuration(119.999f, "00.00"), "2:00.00");
    EXPECT_EQ(FormatDuration(3599.999f, "00.00"), "1:00:00.00");
}

TEST(FormatUtils, CountdownsShowTheTwoLargestUnits) {
    // A zero second unit is shown after days, "1d 0h", but dropped after hours and minutes.
    const std::pair<int, const char*> cases[] = {{90061, "1d 1h"}, {86400, "1d 0h"}, {86399, "23h 59m"}, {3600, "1h"},
                                                 {125, "2m 5s"},   {120, "2m"},      {59, "59s"},        {0, "0s"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(FormatCountdownTimeString(seconds), text);
}

TEST(FormatUtils, AmountsAndDistances) {
    EXPECT_EQ(FormatCurrencyNoSymbol(0), "0");
    EXPECT_EQ(FormatCurrencyNoSymbol(123456), "123,456");
    EXPECT_EQ(FormatCurrencyNoSymbol(-1234), "-1,234");
    // The smallest value has no positive counterpart in its type, so negating it first would
    // overflow.
    EXPECT_EQ(FormatCurrencyNoSymbol(INT64_MIN), "-9,223,372,036,854,775,808");
    EXPECT_EQ(FormatDistance(120.5f), "120.50");
}

}  // namespace
}  // namespace Brimvale
