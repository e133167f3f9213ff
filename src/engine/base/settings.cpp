/*
 * Keeps a small map of values in memory and mirrors it as JSON to the settings file and to a last
 * good copy beside it. Construction inspects, parses and judges both, takes the values of one and
 * repairs or sets aside the other. After that a change goes through `Set` or `DeleteKey` to
 * `Save`, which writes the whole map again, the file first and then the copy. `saved` carries the
 * outcome of the last write, so that a failed one is repeated even when the next value set is no
 * different.
 */
#include "engine/base/settings.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/base/files.h"
#include "engine/base/json.h"
#include "engine/base/log.h"

namespace Engine {
namespace {

// A static inside a function exists before its first use, even when that comes from another file's
// static initialiser.
std::filesystem::path& MutableDataFolder() {
    static std::filesystem::path folder;
    return folder;
}

/// Settings are a handful of short values; a larger file is no settings file.
constexpr std::size_t kMostFileBytes = 64 << 10;
/// Longer than any name that the game makes for a device.
constexpr std::size_t kMostIdentityBytes = 256;

// Space lies below '!' and is refused. So is each byte of a non-ASCII character, whether `char` is
// signed (negative, below '!') or not (above '~').
bool IsIdentity(const std::string& text) {
    constexpr char kFirstPrintable = '!';
    constexpr char kLastPrintable = '~';
    return !text.empty() && text.size() <= kMostIdentityBytes &&
           std::ranges::all_of(text, [](char c) { return c >= kFirstPrintable && c <= kLastPrintable; });
}

}  // namespace

Settings::Settings(std::filesystem::path file, std::string identityKey)
    : file(std::move(file)), identityKey(std::move(identityKey)) {
    Load();
}

std::filesystem::path Settings::LastGoodCopy() const {
    return file.string() + ".last-good";
}

Settings::Stored Settings::Inspect(const std::filesystem::path& stored, bool mayLink) {
    namespace fs = std::filesystem;
    std::error_code failure;
    // Looks at the link itself, not at what it leads to; with an error code, a failure shows in
    // the type instead of being thrown.
    const fs::file_status own = fs::symlink_status(stored, failure);
    if (own.type() == fs::file_type::not_found) return {};
    Stored found{.Exists = true, .IsLink = fs::is_symlink(own)};
    // A link to nothing yet is where the settings will be kept; a loop of links is damaged.
    if (found.IsLink && mayLink && fs::status(stored, failure).type() == fs::file_type::not_found) return {};
    // The copy's link is not followed: it is reported without text, so `Load` can take no values
    // from it.
    if (found.IsLink && !mayLink) return found;
    found.IsFile = fs::is_regular_file(fs::status(stored, failure));
    try {
        found.Text = ReadFile(stored, kMostFileBytes);
    } catch (const FileTooLarge&) {
        found.Why = "too large";
    } catch (const std::system_error& error) {
        found.Why = fmt::format("unreadable ({})", error.code().message());
    }
    return found;
}

void Settings::Load() {
    const std::filesystem::path copy = LastGoodCopy();
    // The copy is the game's own: one that leads elsewhere, such as to another device's settings, is none of it.
    const Stored copied = Inspect(copy, false);
    const Stored stored = Inspect(file, true);
    // On a first start the values stay empty, and nothing is written until the first change.
    if (!stored.Exists && !copied.Exists) return;

    std::optional<Values> copyValues = copied.Text ? Parse(*copied.Text) : std::nullopt;
    // The copy is judged with no other beside it, so only its own identity counts; one that names
    // no account still passes.
    if (copyValues && !IsSound(*copyValues, std::nullopt)) copyValues.reset();
    std::optional<Values> fileValues = stored.Text ? Parse(*stored.Text) : std::nullopt;
    if (fileValues && IsSound(*fileValues, copyValues)) {
        values = std::move(*fileValues);
        // Has to come after `values` is filled, since the identities are compared, and before the
        // write below, which would overwrite a copy worth keeping.
        KeepCopyBeside(copied, copyValues);
        // `copied` still describes what was found before any renaming. A copy that was set aside
        // had no text, a different text or was no regular file, so a new one is written in each of
        // these cases, while an intact, equal copy costs no write.
        if (copied.Text != stored.Text || !copied.IsFile) Write(copy, *stored.Text);
        return;
    }
    if (copyValues && copied.IsFile && !copied.IsLink) {
        values = std::move(*copyValues);
        if (stored.Exists) {
            // `SetAside` runs while this message is put together, so the damaged file is already
            // out of the way when the copy's text is written to its place. `Why` is empty when the
            // text was read but did not parse or was not sound.
            Log::Warning(fmt::format(
                "The settings were {}, so their last good copy took their place and the damaged file was set aside as "
                "{}.",
                stored.Why.empty() ? "damaged" : stored.Why, SetAside(file).string()));
        } else {
            Log::Warning("The settings were missing, so their last good copy took their place.");
        }
        // If this fails, `saved` stays false and the next `Set` writes even an unchanged value.
        saved = Write(file, *copied.Text);
        return;
    }

    // The device's identity is lost with them, and the game will make a new player.
    std::vector<std::string> asides;
    // At least one of the two exists here, or `Load` would have returned early, so the list of
    // names is never empty.
    for (const auto& [damaged, found] : {std::pair{file, stored}, std::pair{copy, copied}}) {
        if (found.Exists) asides.push_back(SetAside(damaged).string());
    }
    Log::Error(
        fmt::format("The settings were damaged and no good copy of them was left, so the old progress could not "
                    "be found; the damaged {} set aside as {}.",
                    asides.size() == 1 ? "file was" : "files were", fmt::join(asides, " and ")));
}

void Settings::KeepCopyBeside(const Stored& copied, const std::optional<Values>& copyValues) {
    if (!copied.Exists) return;
    std::string why;
    if (copied.IsLink || !copied.IsFile) {
        // A device or a pipe would refuse every save, and a link would lead them elsewhere.
        why = "no file";
    } else if (!copied.Why.empty()) {
        why = copied.Why;
    } else if (copyValues && !identityKey.empty() && copyValues->contains(identityKey) &&
               values.contains(identityKey) && values.at(identityKey) != copyValues->at(identityKey)) {
        // The settings name the account; the copy's is kept, so that it can still be reached.
        why = "of another account than the settings";
    }
    // A copy that was read but did not parse or was not sound gives no reason, so it stays in
    // place and `Load` overwrites it.
    if (why.empty()) return;
    Log::Warning(fmt::format("The last good copy of the settings was {}, so it was set aside as {}.", why,
                             SetAside(LastGoodCopy()).string()));
}

Settings& Settings::Shared() {
    static Settings shared;
    return shared;
}

std::optional<Settings::Values> Settings::Parse(const std::string& text) {
    const Json stored = TryParseJson(text);
    if (!stored.is_object()) return std::nullopt;
    Values parsed;
    // One value of another kind, such as a bool, null or nested object, refuses the whole text, so
    // that settings are never taken over in part.
    for (const auto& [key, value] : stored.items()) {
        if (value.is_string()) {
            parsed[key] = value.get<std::string>();
        } else if (value.is_number_integer()) {
            parsed[key] = value.get<int>();
        } else if (value.is_number_float() && std::abs(value.get<double>()) <= std::numeric_limits<float>::max()) {
            // A number such as 1e39 does not get here: it is beyond the largest float, about
            // 3.4e38, and has no defined conversion.
            parsed[key] = value.get<float>();
        } else {
            return std::nullopt;
        }
    }
    return parsed;
}

// Without an identity key all parsed values are sound. With one, an identity that is present must
// be well formed, and one may be absent only when the copy has none either.
bool Settings::IsSound(const Values& candidate, const std::optional<Values>& copy) const {
    if (identityKey.empty()) return true;
    const auto identity = [this](const Values& of) {
        const auto entry = of.find(identityKey);
        return entry == of.end() ? nullptr : &entry->second;
    };
    const Value* own = identity(candidate);
    if (own && !(std::holds_alternative<std::string>(*own) && IsIdentity(std::get<std::string>(*own)))) return false;
    // Settings that name an account stand, even beside a copy that names another.
    const Value* copied = copy ? identity(*copy) : nullptr;
    // If the copy names "a" and the candidate names nobody, this is false and `Load` falls back to
    // the copy; if the candidate names "b", it is true.
    return !copied || own;
}

std::filesystem::path Settings::SetAside(const std::filesystem::path& damaged) {
    std::filesystem::path aside;
    // The empty path forces the first round. With "x.damaged-1" already there, the second round
    // tries "x.damaged-2", so earlier damaged files are kept.
    for (int number = 1; aside.empty() || std::filesystem::exists(aside); ++number) {
        aside = fmt::format("{}.damaged-{}", damaged.string(), number);
    }
    // Renaming a link moves the link itself and leaves its target alone.
    std::filesystem::rename(damaged, aside);
    return aside;
}

bool Settings::Write(const std::filesystem::path& target, const std::string& text) {
    try {
        WriteFileAtomically(target, text);
        return true;
    } catch (const std::system_error& error) {
        Log::Error(error.what());
        return false;
    }
}

void Settings::Set(std::string_view key, Value value) {
    // JSON has no infinity or NaN, so such a number is dropped and the old value stays.
    if (const float* number = std::get_if<float>(&value); number && !std::isfinite(*number)) return;
    const auto entry = values.find(key);
    // The comparison includes the type: an int 1 and a float 1 differ, and the later one replaces
    // the other.
    if (saved && entry != values.end() && entry->second == value) return;
    values[std::string(key)] = std::move(value);
    Save();
}

void Settings::DeleteKey(std::string_view key) {
    const auto entry = values.find(key);
    // Deleting an absent key writes nothing, even while an earlier change is still unsaved.
    if (entry == values.end()) return;
    values.erase(entry);
    Save();
}

void Settings::Save() {
    if (file.empty()) return;
    Json stored = Json::object();
    for (const auto& entry : values) {
        // Each alternative is stored as its own JSON type, which is how `Parse` tells them apart
        // again.
        std::visit([&](const auto& value) { stored[entry.first] = value; }, entry.second);
    }
    const std::string text = ToText(stored, 2) + '\n';
    // The copy is touched only once the file is written, so a failed first write leaves the
    // previous copy to fall back on.
    saved = Write(file, text) && Write(LastGoodCopy(), text);
}

const std::filesystem::path& DataFolder() {
    return MutableDataFolder();
}

// Settings that were already opened keep the path they were given.
void SetDataFolder(std::filesystem::path folder) {
    MutableDataFolder() = std::move(folder);
}

}  // namespace Engine
