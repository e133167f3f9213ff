#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

namespace Brimvale {

/// A "major.minor.patch" version, ordered by its first difference.
struct GameVersion {
    int32_t MajorVersion = 0;
    int32_t MinorVersion = 0;
    int32_t PatchVersion = 0;

    auto operator<=>(const GameVersion&) const = default;

    /// True when the text is up to three non-negative numbers, or absent. `gameVersion` always receives the numbers
    /// that could be read, and 0 for the rest.
    static bool ParseGameVersion(std::optional<std::string_view> versionString, GameVersion& gameVersion);
};

}  // namespace Brimvale

template <>
struct std::hash<Brimvale::GameVersion> {
    size_t operator()(const Brimvale::GameVersion& version) const {
        constexpr size_t kRadix = 1009;
        return (static_cast<size_t>(version.MajorVersion) * kRadix + static_cast<size_t>(version.MinorVersion)) *
                   kRadix +
               static_cast<size_t>(version.PatchVersion);
    }
};
