#pragma once

#include <filesystem>
#include <functional>
#include <typeindex>

#include "engine/assets/data_node.h"

/// Finds assets by name: a path below an asset root, without its extension, such as "icons/coin".
/// For the main thread only. A missing or malformed asset throws `DataError`.
namespace Engine::Assets {

/// Replaces the program's own roots, and forgets what was loaded. Earlier roots hide later ones.
void SetRoots(std::vector<std::filesystem::path> roots);

/// A picture, model, sound or font of that name, or else a data file. Names cannot lead out of the roots.
std::optional<std::filesystem::path> FindFile(std::string_view name);
bool HasData(std::string_view name);
DataNode ReadData(std::string_view name);
/// The names of the assets with that extension in a folder, sorted.
std::vector<std::string> List(std::string_view folder, std::string_view extension = ".json", bool recursive = false);

/// An entry of the "colors", "sizes" or "styles" of theme.json.
std::optional<DataNode> FindInTheme(std::string_view section, std::string_view name);

namespace Detail {

std::shared_ptr<void> Cached(std::type_index type, std::string_view name,
                             const std::function<std::shared_ptr<void>()>& load);
std::filesystem::path RequireFile(std::string_view name);

}  // namespace Detail

/// Shared with everyone else who holds it, and released with the last of them. `T` either has a static
/// `Load(path)` that gives a `shared_ptr`, or is a record that a data file can hold (include fields.h for those).
template <class T>
std::shared_ptr<T> Load(std::string_view name) {
    using Stored = std::remove_const_t<T>;
    return std::static_pointer_cast<T>(Detail::Cached(typeid(T), name, [name]() -> std::shared_ptr<void> {
        if constexpr (requires(std::filesystem::path file) { Stored::Load(file); }) {
            return std::const_pointer_cast<Stored>(Stored::Load(Detail::RequireFile(name)));
        } else {
            auto asset = std::make_shared<Stored>();
            ReadValue(ReadData(name), *asset);
            return asset;
        }
    }));
}

/// The data files of a folder, in the order of their names.
template <class T>
std::vector<std::shared_ptr<T>> LoadAll(std::string_view folder) {
    std::vector<std::shared_ptr<T>> assets;
    for (const std::string& name : List(folder)) assets.push_back(Load<T>(name));
    return assets;
}

}  // namespace Engine::Assets
