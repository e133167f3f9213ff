#pragma once

#include <CLI/CLI.hpp>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <type_traits>

namespace Brimvale {

/// Refuses an empty value, which would otherwise quietly stand for the default, or for nothing.
inline CLI::Validator NotEmpty() {
    return {[](const std::string& value) { return value.empty() ? "The value must not be empty." : std::string(); },
            ""};
}

/// A count of at least that many, such as races to run.
inline CLI::Validator AtLeast(int least) {
    return CLI::Range(least, std::numeric_limits<int>::max());
}

/// Refuses a number that T cannot hold, which would otherwise be cut to the largest one, and "nan", which passes every
/// range and makes every comparison with it false.
template <typename T>
CLI::Validator Representable() {
    return {[](const std::string& text) -> std::string {
                T value{};
                const char* end = text.data() + text.size();
                const auto [stop, failure] = std::from_chars(text.data(), end, value);
                if constexpr (std::is_floating_point_v<T>) {
                    if (failure == std::errc() && stop == end && std::isfinite(value)) return {};
                    return "The value must be a finite number, such as 2.5.";
                } else {
                    if (failure == std::errc() && stop == end) return {};
                    return "The value must be a number from " + std::to_string(std::numeric_limits<T>::lowest()) +
                           " to " + std::to_string(std::numeric_limits<T>::max()) + ".";
                }
            },
            ""};
}

}  // namespace Brimvale
