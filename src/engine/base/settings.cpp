#include "engine/base/settings.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <cmath>
#include <vector>

#include "engine/base/files.h"
#include "engine/base/json.h"
#include "engine/base/log.h"

namespace Engine {
namespace {

std::filesystem::path& MutableDataFolder() {
    static std::filesystem::path folder;
    return folder;
}

}  // namespace

Settings::Settings(std::filesystem::path file) : file(std::move(file)) {
    Load();
}

std::filesystem::path Settings::LastGoodCopy() const {
    return file.string() + ".last-good";
}

void Settings::Load() {
    namespace fs = std::filesystem;
    const fs::path copy = LastGoodCopy();
    const bool hasFile = fs::exists(file);
    const bool hasCopy = fs::exists(copy);
    if (!hasFile && !hasCopy) return;

    if (hasFile) {
        const std::string text = ReadFile(file);
        if (Parse(text)) {
            if (!hasCopy || ReadFile(copy) != text) Write(copy, text);
            return;
        }
    }
    const std::string copyText = hasCopy ? ReadFile(copy) : std::string();
    if (hasCopy && Parse(copyText)) {
        if (hasFile) {
            Log::Warning(
                fmt::format("The settings were damaged, so their last good copy took their place and the "
                            "damaged file was set aside as {}.",
                            SetAside(file).string()));
        } else {
            Log::Warning("The settings were missing, so their last good copy took their place.");
        }
        saved = Write(file, copyText);
        return;
    }

    // The device's identity is lost with them, and the game will make a new player.
    std::vector<std::string> asides;
    for (const fs::path& damaged : {file, copy}) {
        if (fs::exists(damaged)) asides.push_back(SetAside(damaged).string());
    }
    Log::Error(
        fmt::format("The settings were damaged and no good copy of them was left, so the old progress could not "
                    "be found; the damaged {} set aside as {}.",
                    asides.size() == 1 ? "file was" : "files were", fmt::join(asides, " and ")));
}

Settings& Settings::Shared() {
    static Settings shared;
    return shared;
}

bool Settings::Parse(const std::string& text) {
    values.clear();
    const Json stored = TryParseJson(text);
    if (!stored.is_object()) return false;
    for (const auto& [key, value] : stored.items()) {
        if (value.is_string()) {
            values[key] = value.get<std::string>();
        } else if (value.is_number_integer()) {
            values[key] = value.get<int>();
        } else if (value.is_number_float() && std::abs(value.get<double>()) <= std::numeric_limits<float>::max()) {
            values[key] = value.get<float>();
        } else {
            values.clear();
            return false;
        }
    }
    return true;
}

std::filesystem::path Settings::SetAside(const std::filesystem::path& damaged) {
    std::filesystem::path aside;
    for (int number = 1; aside.empty() || std::filesystem::exists(aside); ++number) {
        aside = fmt::format("{}.damaged-{}", damaged.string(), number);
    }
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
    if (const float* number = std::get_if<float>(&value); number && !std::isfinite(*number)) return;
    const auto entry = values.find(key);
    if (saved && entry != values.end() && entry->second == value) return;
    values[std::string(key)] = std::move(value);
    Save();
}

void Settings::DeleteKey(std::string_view key) {
    const auto entry = values.find(key);
    if (entry == values.end()) return;
    values.erase(entry);
    Save();
}

void Settings::Save() {
    if (file.empty()) return;
    Json stored = Json::object();
    for (const auto& entry : values) {
        std::visit([&](const auto& value) { stored[entry.first] = value; }, entry.second);
    }
    const std::string text = ToText(stored, 2) + '\n';
    saved = Write(file, text) && Write(LastGoodCopy(), text);
}

const std::filesystem::path& DataFolder() {
    return MutableDataFolder();
}

void SetDataFolder(std::filesystem::path folder) {
    MutableDataFolder() = std::move(folder);
}

}  // namespace Engine
