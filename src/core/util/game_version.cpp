/*
 * Reads a dotted version into up to three numbers. The result is cleared first and then filled
 * part by part, so the caller gets usable numbers even when the return value is false.
 */
#include "core/util/game_version.h"

#include <array>

#include "core/util/text.h"

namespace Brimvale {

bool GameVersion::ParseGameVersion(std::optional<std::string_view> versionString, GameVersion& gameVersion) {
    gameVersion = {};
    if (!versionString) return true;

    const std::array numbers{&gameVersion.MajorVersion, &gameVersion.MinorVersion, &gameVersion.PatchVersion};
    const auto parts = Text::Split(*versionString, '.');
    if (parts.size() > numbers.size()) return false;

    bool valid = true;
    // Goes on after a bad part: "1.x.3" stores 1, 0 and 3 and returns false.
    for (size_t i = 0; i < parts.size(); ++i) {
        const auto number = Text::Parse<int32_t>(parts[i]);
        *numbers[i] = number.value_or(0);
        valid = valid && number && *number >= 0;
    }
    return valid;
}

}  // namespace Brimvale
