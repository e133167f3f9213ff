#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace Brimvale {

/// One value to substitute into a pattern. A text is only borrowed.
struct FormatArgument {
    template <std::integral Integer>
    FormatArgument(Integer value) : Value(static_cast<int64_t>(value)) {}
    FormatArgument(bool value) : Value(std::string_view(value ? "True" : "False")) {}
    FormatArgument(float value) : Value(value) {}
    FormatArgument(double value) : Value(value) {}
    FormatArgument(const char* value) : Value(std::string_view(value)) {}
    FormatArgument(std::string_view value) : Value(value) {}
    FormatArgument(const std::string& value) : Value(std::string_view(value)) {}

    std::variant<int64_t, float, double, std::string_view> Value;
};

/// Writes a number in a number format, whatever the locale, rounding half away from zero:
///  - "" gives the shortest text of the number, with at most 15 significant digits;
///  - in "0.00", "00" or "#,##0.#", a 0 is a digit always shown, a # one shown when needed, and a comma groups
///    thousands;
///  - "X16" gives an integer as at least 16 hexadecimal digits.
/// A text is given back unchanged. Gives none for a malformed format.
std::optional<std::string> TryFormatNumber(const FormatArgument& number, std::string_view numberFormat);

/// Replaces each "{index}" or "{index:number format}" by that argument; "{{" and "}}" stand for braces. Gives none for
/// a malformed pattern or an index without an argument.
std::optional<std::string> TryFormat(std::string_view pattern, std::span<const FormatArgument> arguments);

/// As TryFormatNumber, but a malformed format is logged as an error and the number is written plainly.
std::string FormatNumber(const FormatArgument& number, std::string_view numberFormat);

/// As TryFormat, but a malformed pattern is logged as an error and given back as it is.
std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments);

/// Format("{0} / {1:0.00}", 3, 2.5) gives "3 / 2.50". Safe for patterns from data files and from the server.
template <typename... Arguments>
std::string Format(std::string_view pattern, const Arguments&... arguments) {
    const std::array<FormatArgument, sizeof...(Arguments)> list{FormatArgument(arguments)...};
    return FormatList(pattern, list);
}

}  // namespace Brimvale
