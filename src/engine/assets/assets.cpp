/*
 * Turns asset names into files below the roots and caches what is loaded from them. `Locate` does
 * the lookup for data and other files alike. Parsed documents stay in the store until `SetRoots`
 * replaces it, whereas loaded assets are only held weakly and live as long as their users keep
 * them.
 */
#include "engine/assets/assets.h"

#include <fmt/format.h>

#include <set>

#include "engine/base/files.h"
#include "engine/base/json.h"

namespace Engine::Assets {
namespace {

namespace fs = std::filesystem;

struct Store {
    std::vector<fs::path> Roots = AssetRoots();
    // The type is part of the key, so one name can be loaded as several types side by side.
    std::map<std::pair<std::type_index, std::string>, std::weak_ptr<void>> Loaded;
    std::map<std::string, DataNode, std::less<>> Documents;
};

Store& TheStore() {
    static Store store;
    return store;
}

std::optional<fs::path> Locate(std::string_view name, std::string_view extension) {
    // Rejects absolute names and any name containing "..", before a path is built from it.
    if (name.starts_with('/') || name.find("..") != std::string_view::npos) return std::nullopt;
    for (const fs::path& root : TheStore().Roots) {
        fs::path file = root / fmt::format("{}{}", name, extension);
        std::error_code unreachable;
        if (fs::is_regular_file(file, unreachable)) return file;
    }
    return std::nullopt;
}

[[noreturn]] void FailMissing(std::string_view name) {
    throw DataError(fmt::format("there is no asset \"{}\"", name));
}

}  // namespace

void SetRoots(std::vector<fs::path> roots) {
    // Assets already handed out stay alive with their holders, but the next load of the same name
    // makes a new one.
    TheStore() = {std::move(roots), {}, {}};
}

std::optional<fs::path> FindFile(std::string_view name) {
    // The extension outranks the root: an .svg in a later root is found before a .png in an
    // earlier one. The empty extension at the end admits names that carry their own.
    for (const char* extension : {".svg", ".png", ".glb", ".gltf", ".wav", ".ogg", ".otf", ".json", ""}) {
        if (auto file = Locate(name, extension)) return file;
    }
    return std::nullopt;
}

bool HasData(std::string_view name) {
    return Locate(name, ".json").has_value();
}

DataNode ReadData(std::string_view name) {
    auto& documents = TheStore().Documents;
    if (const auto known = documents.find(name); known != documents.end()) return known->second;
    const auto file = Locate(name, ".json");
    if (!file) FailMissing(name);
    // Parsing comes before the insertion, so a malformed file leaves no entry behind. Callers get
    // a copy of the node, which shares the document.
    return documents.emplace(name, DataNode::Parse(ReadFile(*file, kMostJsonFileBytes), fmt::format("{}.json", name)))
        .first->second;
}

std::vector<std::string> List(std::string_view folder, std::string_view extension, bool recursive) {
    // The set sorts the names and merges an asset that occurs under several roots.
    std::set<std::string> names;
    for (const fs::path& root : TheStore().Roots) {
        std::error_code absent;
        for (fs::recursive_directory_iterator entry(root / folder, absent), end; entry != end; ++entry) {
            // Must be repeated for each entry, because advancing the iterator turns recursion back
            // on.
            if (!recursive) entry.disable_recursion_pending();
            if (entry->path().extension() != extension) continue;
            names.insert(entry->path().lexically_relative(root).replace_extension().generic_string());
        }
    }
    return {names.begin(), names.end()};
}

std::optional<DataNode> FindInTheme(std::string_view section, std::string_view name) {
    // A program without a theme is valid and simply has no entries; `ReadData` would throw.
    if (!TheStore().Documents.contains("theme") && !HasData("theme")) return std::nullopt;
    const auto entries = ReadData("theme").Find(section);
    return entries ? entries->Find(name) : std::nullopt;
}

std::shared_ptr<void> Detail::Cached(std::type_index type, std::string_view name,
                                     const std::function<std::shared_ptr<void>()>& load) {
    // References into a `std::map` survive insertions, so `entry` stays usable while `load` loads
    // further assets. If `load` throws, the entry stays empty and the next call tries again.
    std::weak_ptr<void>& entry = TheStore().Loaded[{type, std::string(name)}];
    std::shared_ptr<void> asset = entry.lock();
    if (asset) return asset;
    try {
        // `DataError` is itself a `runtime_error`, so it is caught first and passes unchanged;
        // other failures gain the asset's name.
        asset = load();
    } catch (const DataError&) {
        throw;
    } catch (const std::runtime_error& error) {
        throw DataError(fmt::format("{}: {}", name, error.what()));
    }
    entry = asset;
    return asset;
}

fs::path Detail::RequireFile(std::string_view name) {
    auto file = FindFile(name);
    if (!file) FailMissing(name);
    return *std::move(file);
}

}  // namespace Engine::Assets
