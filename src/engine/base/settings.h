#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace Engine {

/// The few values kept on the device. Every change is written at once; a failed write is logged as an error and tried
/// again with the next change. For the main thread only.
class Settings {
public:
    /// Settings that are kept in memory only.
    Settings() = default;
    /// Every write also goes to a last good copy beside the file. A damaged or unreadable file is set aside and the
    /// copy takes its place; only when both are damaged do the settings start empty. Either is reported. The copy is a
    /// plain file of its own: one that is a link, a folder or a device is set aside. The value of the identity key,
    /// when one is given, names this device to its account: settings are damaged when it is not a short printable
    /// text, or when they lack it while the copy names one. Sound settings are never replaced by the copy, and a copy
    /// that names another account is set aside rather than overwritten, so that it can still be reached.
    explicit Settings(std::filesystem::path file, std::string identityKey = {});

    /// The running program's settings. The application assigns the ones from its data folder.
    static Settings& Shared();

    bool HasKey(std::string_view key) const { return values.contains(key); }
    int GetInt(std::string_view key, int fallback = 0) const { return Find<int>(key).value_or(fallback); }
    float GetFloat(std::string_view key, float fallback = 0) const { return Find<float>(key).value_or(fallback); }
    std::optional<std::string> GetString(std::string_view key) const { return Find<std::string>(key); }

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }
    void DeleteKey(std::string_view key);

    /// False while a change has not reached the disk.
    bool IsSaved() const { return saved; }

private:
    using Value = std::variant<int, float, std::string>;

    template <class T>
    std::optional<T> Find(std::string_view key) const {
        const auto entry = values.find(key);
        const T* value = entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
        return value ? std::optional(*value) : std::nullopt;
    }
    using Values = std::map<std::string, Value, std::less<>>;

    /// What was found in the place of the file or its copy.
    struct Stored {
        bool Exists = false;
        bool IsLink = false;
        bool IsFile = false;              ///< A regular file, at the end of its links.
        std::optional<std::string> Text;  ///< None when it could not be read.
        std::string Why;                  ///< What kept it from being read, such as "too large".
    };

    std::filesystem::path LastGoodCopy() const;
    void Load();
    /// A link that leads nowhere yet counts as no file when the settings may be kept through one.
    static Stored Inspect(const std::filesystem::path& stored, bool mayLink);
    /// Sets aside a copy that cannot stand beside the settings loaded, saying why.
    void KeepCopyBeside(const Stored& copied, const std::optional<Values>& copyValues);
    /// Nothing when the text is not settings.
    static std::optional<Values> Parse(const std::string& text);
    /// Whether the values may stand for the settings, beside a copy whose values are given when it is sound.
    bool IsSound(const Values& candidate, const std::optional<Values>& copy) const;
    /// Renames a damaged file to a free name beside it, which is returned.
    std::filesystem::path SetAside(const std::filesystem::path& damaged);
    /// False, having logged why, when the text did not reach the disk.
    static bool Write(const std::filesystem::path& target, const std::string& text);
    void Set(std::string_view key, Value value);
    void Save();

    std::filesystem::path file;
    std::string identityKey;
    Values values;
    bool saved = true;
};

/// The folder for everything the game stores. The application sets it at start.
const std::filesystem::path& DataFolder();
void SetDataFolder(std::filesystem::path folder);

}  // namespace Engine
