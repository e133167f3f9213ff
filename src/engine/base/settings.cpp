#include "engine/base/settings.h"

#include <fmt/format.h>

#include <cmath>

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
    if (std::filesystem::exists(this->file) && !Parse(ReadFile(this->file))) SetAside();
}

Settings& Settings::Shared() {
    static Settings shared;
    return shared;
}

bool Settings::Parse(const std::string& text) {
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
            return false;
        }
    }
    return true;
}

void Settings::SetAside() {
    values.clear();
    std::filesystem::path aside;
    for (int number = 1; aside.empty() || std::filesystem::exists(aside); ++number) {
        aside = fmt::format("{}.damaged-{}", file.string(), number);
    }
    std::filesystem::rename(file, aside);
    Log::Error(fmt::format("The settings were damaged and have been set aside as {}.", aside.string()));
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
    try {
        WriteFileAtomically(file, ToText(stored, 2) + '\n');
        saved = true;
    } catch (const std::system_error& error) {
        saved = false;
        Log::Error(error.what());
    }
}

const std::filesystem::path& DataFolder() {
    return MutableDataFolder();
}

void SetDataFolder(std::filesystem::path folder) {
    MutableDataFolder() = std::move(folder);
}

}  // namespace Engine
