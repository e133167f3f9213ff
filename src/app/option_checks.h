#pragma once

#include <CLI/CLI.hpp>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <type_traits>

namespace Brimvale {

/// Refuses an empty value, which would otherwise quietly stand for the default, or for nothing.
inline CLI::Validator NotEmpty() {
    return {[](const std::string& value) { return value.empty() ? "The value must not be empty." : std::string(); },
            ""};
}

/// Refuses a file that holds no PEM certificate, such as a key or a certificate in DER, with which the game would trust
/// nothing and every server would seem unreachable; and what is no regular file, such as a pipe that would be waited on
/// without end. Reads no further than a bundle of certificates needs.
inline CLI::Validator HoldsPemCertificate() {
    return {[](const std::string& path) -> std::string {
                constexpr std::streamsize kMostBytes = 4 << 20;
                std::string refusal = path + " holds no PEM certificate.";
                std::error_code ignored;
                if (!std::filesystem::is_regular_file(path, ignored)) return refusal;
                std::ifstream file(path, std::ios::binary);
                std::string text(kMostBytes, '\0');
                text.resize(file.read(text.data(), kMostBytes) ? kMostBytes : file.gcount());
                const bool holdsOne =
                    text.find("-----BEGIN") != std::string::npos && text.find("CERTIFICATE-----") != std::string::npos;
                return holdsOne ? std::string() : refusal;
            },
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
