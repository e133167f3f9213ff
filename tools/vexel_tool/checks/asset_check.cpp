#include "vexel_tool/checks/asset_check.h"

#include <fmt/format.h>

#include <map>
#include <optional>

#include "app/game_host.h"
#include "app/headless/headless_race.h"
#include "engine/assets/assets.h"
#include "engine/base/files.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/scene/scene.h"
#include "server/config/configuration.h"
#include "vexel_tool/checks/asset_check_parts.h"

namespace Brimvale::Tool {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kPrefabPrefix = "prefab:";

/// The roots that the game reads, with `root` in place of its hand-written assets and the built ones kept.
std::vector<fs::path> RootsWith(const fs::path& root) {
    std::vector<fs::path> roots = Engine::AssetRoots();
    const fs::path own = roots.front();
    roots.front() = root;
    if (roots.size() == 1) roots.push_back(own);  // Installed, the built assets share the one folder.
    return roots;
}

/// Every other check reads files that the loader would refuse, so each unreadable one is named here first.
void CheckSyntax(const fs::path& root, AssetProblems& problems) {
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
        if (entry.path().extension() != ".json") continue;
        try {
            Engine::ReadJsonFile(entry.path());
        } catch (const std::exception& fault) {
            problems.Add(entry.path().lexically_relative(root).generic_string(), "", fault.what());
        }
    }
}

void CheckBackend(const fs::path& root, AssetProblems& problems) {
    try {
        Server::Configuration::Load(root / "backend");
    } catch (const std::exception& fault) {
        problems.Add("", "", fault.what());
    }
}

template <class Check>
void Guarded(AssetProblems& problems, Check check) {
    try {
        check();
    } catch (const std::exception& fault) {
        problems.Add("", "", fault.what());
    }
}

struct PrefabUse {
    std::string File;
    std::string Field;
};

/// Every template that some file names, with the first place that names it: through a "prefab:" reference, a car's
/// "modelTemplate" or "paintTemplates", or a track token's "Prefab". Nested prefabs ("prefab") load with the file that
/// nests them, in its context.
void FindPrefabUses(const Engine::Json& node, const std::string& file, const std::string& field,
                    std::map<std::string, PrefabUse>& uses) {
    const auto use = [&](const std::string& name) { uses.try_emplace(name, PrefabUse{file, field}); };
    if (node.is_string()) {
        const std::string& text = node.get_ref<const std::string&>();
        if (text.starts_with(kPrefabPrefix)) use(text.substr(kPrefabPrefix.size()));
    } else if (node.is_object()) {
        for (const auto& [key, child] : node.items()) {
            const std::string path = field.empty() ? key : fmt::format("{}.{}", field, key);
            if ((key == "modelTemplate" || key == "Prefab") && child.is_string()) {
                uses.try_emplace(child.get<std::string>(), PrefabUse{file, path});
            } else if (key == "paintTemplates" && child.is_array()) {
                for (std::size_t index = 0; index < child.size(); ++index) {
                    if (child[index].is_string()) {
                        uses.try_emplace(child[index].get<std::string>(),
                                         PrefabUse{file, fmt::format("{}[{}]", path, index)});
                    }
                }
            } else {
                FindPrefabUses(child, file, path, uses);
            }
        }
    } else if (node.is_array()) {
        for (std::size_t index = 0; index < node.size(); ++index) {
            FindPrefabUses(node[index], file, fmt::format("{}[{}]", field, index), uses);
        }
    }
}

/// Templates that the start does not reach, such as the cars' bodies, are loaded here so that their faults show too.
void CheckPrefabs(const fs::path& root, AssetProblems& problems) {
    std::map<std::string, PrefabUse> uses;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
        const fs::path file = entry.path().lexically_relative(root);
        if (entry.path().extension() != ".json" || *file.begin() == "backend") continue;
        // A file that does not parse is already named by the syntax check.
        std::optional<Engine::Json> document;
        try {
            document = Engine::ReadJsonFile(entry.path());
        } catch (const std::exception&) {
            continue;
        }
        FindPrefabUses(*document, file.generic_string(), "", uses);
    }
    for (const auto& [name, use] : uses) {
        try {
            Engine::Scene::Current().LoadPrefab(name);
        } catch (const std::exception& fault) {
            problems.Add(use.File, use.Field, fault.what());
        }
    }
}

/// The whole game, up to its home screen, with everything it logs on the way.
void CheckGame(const fs::path& root, AssetProblems& problems) {
    const Engine::LogListener listener([&](Engine::LogType type, const std::string& message) {
        if (Engine::IsFailure(type)) problems.Add("", "", message);
    });
    std::optional<GameHost> host;
    try {
        host.emplace();
        SignIn(*host);
    } catch (const std::exception& fault) {
        problems.Add("", "", std::string("The game does not start: ") + fault.what());
        return;
    }
    CheckPrefabs(root, problems);
    Guarded(problems, [&] { Checks::CheckHintTables(host->GetGame(), root, problems); });
    Guarded(problems, [&] { Checks::CheckSeedGhosts(host->GetGame(), root, problems); });
    Guarded(problems, [&] { Checks::CheckRaceFigures(host->GetGame(), root, problems); });
}

/// Messages name files by their full path; below the checked folder is enough.
void ShortenPaths(const fs::path& root, std::vector<std::string>& lines) {
    const std::string prefix = (root / "").string();
    for (std::string& line : lines) {
        for (std::size_t at = line.find(prefix); at != std::string::npos; at = line.find(prefix, at)) {
            line.erase(at, prefix.size());
        }
    }
}

}  // namespace

void AssetProblems::Add(const std::string& file, const std::string& field, const std::string& message) {
    std::string line = file;
    if (!field.empty()) line += (line.empty() ? "" : ": ") + field;
    Lines.push_back(line.empty() ? message : line + ": " + message);
}

AssetProblems CheckAssets(const fs::path& folder) {
    if (!fs::is_directory(folder)) throw std::runtime_error("There is no asset folder at " + folder.string() + ".");
    const fs::path root = fs::canonical(folder);
    AssetProblems problems;
    CheckSyntax(root, problems);
    CheckBackend(root, problems);

    Engine::Assets::SetRoots(RootsWith(root));
    Guarded(problems, [&] { Checks::CheckSounds(problems); });
    Guarded(problems, [&] { Checks::CheckItemEffects(problems); });
    Guarded(problems, [&] { Checks::CheckPictures(problems); });
    CheckGame(root, problems);
    Engine::Assets::SetRoots(Engine::AssetRoots());

    ShortenPaths(root, problems.Lines);
    // The backend's files are read both on their own and by the ghost check, which then meets the same fault.
    std::vector<std::string> unique;
    for (std::string& line : problems.Lines) {
        if (std::ranges::find(unique, line) == unique.end()) unique.push_back(std::move(line));
    }
    problems.Lines = std::move(unique);
    return problems;
}

std::vector<std::string> GhostRoads(const Engine::Json& tracksFile) {
    std::vector<std::string> roads;
    const auto add = [&roads](const std::string& road) {
        if (std::ranges::find(roads, road) == roads.end()) roads.push_back(road);
    };
    for (const Engine::Json& track : tracksFile.value("tracks", Engine::Json::array())) {
        if (track.value("ghostChance", 0.0) <= 0) continue;
        if (track.value("isGhostTrack", false)) {
            for (const Engine::Json& road : track.value("subTracks", Engine::Json::array()))
                add(road.get<std::string>());
        } else {
            add(track.value("ShortCode", ""));
        }
    }
    return roads;
}

}  // namespace Brimvale::Tool
