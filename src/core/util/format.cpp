/*
 * Fills patterns with arguments, and writes numbers as decimal or hexadecimal text. TryFormat cuts
 * a pattern at its braces and gives each placeholder to Expand, which picks the argument and
 * passes it with its format to TryFormatNumber. From there the variant's type selects a
 * FormatValue, where a number with a digit layout first becomes plain decimal text and is then
 * rounded and padded as text by LayOut. A failure travels up as an empty optional until
 * FormatNumber or FormatList logs it and puts a fallback text in its place.
 */
#include "core/util/format.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "core/util/text.h"
#include "engine/base/log.h"

namespace Brimvale {
namespace {

// Bounds both the length of a digit layout and the width after "X", and so the padding that one
// placeholder can ask for.
constexpr size_t kMaxFormatDigits = 64;

/// The layout that a format such as "#,##0.0#" asks for.
struct DigitLayout {
    size_t MinWhole = 0;
    size_t MinFraction = 0;
    size_t MaxFraction = 0;
    bool Grouped = false;
};

// Counts characters and ignores their positions. "#,##0.0#" gives MinWhole 1, MinFraction 1,
// MaxFraction 2 and Grouped. A second point or any other character gives none.
std::optional<DigitLayout> ParseLayout(std::string_view format) {
    const auto parts = Text::Split(format, '.');
    const std::string_view whole = parts[0];
    const std::string_view fraction = parts.size() > 1 ? parts[1] : "";
    if (parts.size() > 2 || format.size() > kMaxFormatDigits || whole.find_first_not_of("0#,") != whole.npos ||
        fraction.find_first_not_of("0#") != fraction.npos) {
        return std::nullopt;
    }
    return DigitLayout{.MinWhole = static_cast<size_t>(std::ranges::count(whole, '0')),
                       .MinFraction = static_cast<size_t>(std::ranges::count(fraction, '0')),
                       .MaxFraction = fraction.size(),
                       .Grouped = whole.find(',') != whole.npos};
}

/// Keeps 15 significant digits, which hides the noise that arithmetic leaves in the last place.
double Tidy(double number) {
    // 0.1 + 0.2 is held as 0.30000000000000004 and becomes 0.3 here. Rounding the very largest
    // doubles to 15 digits can exceed the range, in which case Parse gives none and the number
    // stays as it was.
    return Text::Parse<double>(fmt::format("{:.15g}", number)).value_or(number);
}

/// The shortest decimal text of a number, without an exponent.
template <typename Number>
std::string PlainText(Number number) {
    char buffer[400];  // The widest doubles have 309 digits before the point, or 324 after it.
    if constexpr (std::is_integral_v<Number>) {
        return std::to_string(number);
    } else {
        if (std::isnan(number)) return "NaN";
        if (std::isinf(number)) return number > 0 ? "Infinity" : "-Infinity";
        // Catches negative zero too, which to_chars would write as "-0".
        if (number == 0) return "0";
        // A float goes to to_chars in its own type, so 0.1f already reads "0.1". Widened to
        // double, it would show its binary error.
        if constexpr (std::is_same_v<Number, double>) number = Tidy(number);
        return {buffer, std::to_chars(buffer, std::end(buffer), number, std::chars_format::fixed).ptr};
    }
}

// Adds one to the last digit and carries to the left: "199" becomes "200". If every digit is 9 the
// text grows, as from "99" to "100", and LayOut has to allow for that.
void Increment(std::string& digits) {
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        if (*digit != '9') {
            ++*digit;
            return;
        }
        *digit = '0';
    }
    digits.insert(0, 1, '1');
}

// Works from the right, so an insertion does not move the places still to come: "1234567" becomes
// "1234,567" and then "1,234,567". Stopping at three digits avoids a leading comma.
std::string GroupThousands(std::string whole) {
    for (size_t end = whole.size(); end > 3; end -= 3) whole.insert(end - 3, 1, ',');
    return whole;
}

// Rounding the decimal text rather than the binary value makes 2.675 round up, as a reader expects.
std::string LayOut(std::string_view plain, const DigitLayout& layout) {
    const bool negative = plain.starts_with('-');
    const auto parts = Text::Split(plain.substr(negative ? 1 : 0), '.');
    std::string fraction(parts.size() > 1 ? parts[1] : "");
    // Pads or cuts to one digit more than is shown; that extra digit alone decides the rounding.
    // For 2.675 in "0.00" the digits are "267" and the extra one is 5, which gives "268" and so
    // "2.68".
    fraction.resize(layout.MaxFraction + 1, '0');

    std::string digits = std::string(parts[0]) + fraction.substr(0, layout.MaxFraction);
    if (fraction.back() >= '5') Increment(digits);
    // Tested after rounding, so that -0.001 in "0.00" reads "0.00" and not "-0.00".
    const bool zero = digits.find_first_not_of('0') == digits.npos;

    // The point is found by counting from the end, because Increment may have added a digit in
    // front: 9.99 in "0.0" goes from "99" to "100", which splits into "10" and "0".
    std::string whole = digits.substr(0, digits.size() - layout.MaxFraction);
    fraction = digits.substr(whole.size());
    // Drops leading zeros, and the whole part altogether if it is zero, so 0.5 in "#.00" reads
    // ".50". The next line puts back as many zeros as the format demands.
    whole.erase(0, whole.find_first_not_of('0'));
    if (whole.size() < layout.MinWhole) whole.insert(0, layout.MinWhole - whole.size(), '0');
    while (fraction.size() > layout.MinFraction && fraction.back() == '0') fraction.pop_back();

    return fmt::format("{}{}{}{}", negative && !zero ? "-" : "", layout.Grouped ? GroupThousands(whole) : whole,
                       fraction.empty() ? "" : ".", fraction);
}

// Overload resolution prefers this to the template below, so a text skips the numeric code and its
// format is not even checked.
std::optional<std::string> FormatValue(std::string_view text, std::string_view) {
    return std::string(text);
}

template <typename Number>
std::optional<std::string> FormatValue(Number number, std::string_view format) {
    if (format.empty()) return PlainText(number);
    if constexpr (std::is_integral_v<Number>) {
        if (format.starts_with('X')) {
            // "X" alone means a width of one. For a float or double an "X" format goes on to
            // ParseLayout, which rejects it.
            const auto width = format.size() == 1 ? std::optional<size_t>(1) : Text::Parse<size_t>(format.substr(1));
            if (!width || *width > kMaxFormatDigits) return std::nullopt;
            // The cast shows a negative number in two's complement: -1 gives sixteen F digits.
            return fmt::format("{:0{}X}", static_cast<uint64_t>(number), *width);
        }
    }
    const auto layout = ParseLayout(format);
    if (!layout) return std::nullopt;
    // Comes after the layout check, so a malformed format fails for NaN and infinity as well.
    // Their texts have no digits for LayOut to work on.
    if (!std::isfinite(number)) return PlainText(number);
    return LayOut(PlainText(number), *layout);
}

/// Expands the inside of one pair of braces.
std::optional<std::string> Expand(std::string_view placeholder, std::span<const FormatArgument> arguments) {
    // "1:0.00" splits into index 1 and format "0.00". Without a colon the whole placeholder is the
    // index, and an empty one fails to parse.
    const size_t colon = placeholder.find(':');
    const auto index = Text::Parse<size_t>(placeholder.substr(0, colon));
    if (!index || *index >= arguments.size()) return std::nullopt;
    return TryFormatNumber(arguments[*index], colon == placeholder.npos ? "" : placeholder.substr(colon + 1));
}

}  // namespace

std::optional<std::string> TryFormatNumber(const FormatArgument& number, std::string_view numberFormat) {
    return std::visit([&](auto value) { return FormatValue(value, numberFormat); }, number.Value);
}

std::optional<std::string> TryFormat(std::string_view pattern, std::span<const FormatArgument> arguments) {
    std::string result;
    for (size_t brace; (brace = pattern.find_first_of("{}")) != pattern.npos;) {
        result += pattern.substr(0, brace);
        pattern.remove_prefix(brace);
        // Doubled braces are taken before placeholders: "{{{0}}}" with 5 gives "{", then "5", then
        // "}".
        if (pattern.starts_with("{{") || pattern.starts_with("}}")) {
            result += pattern.front();
            pattern.remove_prefix(2);
            continue;
        }
        const size_t close = pattern.find('}');
        // A close at 0 is a single "}" with no opening brace; npos is a "{" that is not closed.
        if (close == 0 || close == pattern.npos) return std::nullopt;
        const auto expanded = Expand(pattern.substr(1, close - 1), arguments);
        if (!expanded) return std::nullopt;
        result += *expanded;
        pattern.remove_prefix(close + 1);
    }
    return result += pattern;
}

std::string FormatNumber(const FormatArgument& number, std::string_view numberFormat) {
    if (auto text = TryFormatNumber(number, numberFormat)) return std::move(*text);
    Engine::Log::Error(fmt::format("Malformed number format \"{}\".", numberFormat));
    // An empty format skips all parsing, so this second attempt gives a text for each type of
    // argument.
    return TryFormatNumber(number, "").value_or("");
}

std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments) {
    if (auto text = TryFormat(pattern, arguments)) return std::move(*text);
    Engine::Log::Error(fmt::format("Malformed format text \"{}\".", pattern));
    return std::string(pattern);
}

}  // namespace Brimvale
