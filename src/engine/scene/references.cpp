/*
 * Resolves the textual paths of data files to objects. The first name is looked up outward from
 * the node's owner and the rest step by step downward, with `Continue` and `ResolveBelow` calling
 * each other until no slash is left. Failures are reported at the node that holds the text.
 */
#include "engine/scene/references.h"

#include <fmt/format.h>

#include "engine/assets/data_node.h"
#include "engine/scene/scene.h"

namespace Engine {
namespace {

constexpr std::string_view kPrefabPrefix = "prefab:";
constexpr std::string_view kAllChildren = "/*";

// Searches one depth at a time. A level is scanned to its end before a match is returned, so that
// a second object of that name at the same depth is noticed.
GameObject* FindShallowest(std::vector<GameObject*> level, const DataNode& node, std::string_view name) {
    while (!level.empty()) {
        GameObject* found = nullptr;
        std::vector<GameObject*> below;
        for (GameObject* object : level) {
            below.insert(below.end(), object->Children().begin(), object->Children().end());
            if (object->Name != name) continue;
            if (found) node.Fail(fmt::format("\"{}\" could mean {} or {}", name, found->Path(), object->Path()));
            found = object;
        }
        if (found) return found;
        level = std::move(below);
    }
    return nullptr;
}

GameObject* FindNearest(const DataNode& node, std::string_view name) {
    if (!node.Owner()) return nullptr;
    if (name == ".") return node.Owner();
    if (name == "..") return node.Owner()->Parent();
    // Each wider scope contains the narrower one, so an `Icon` deep inside the owner still beats
    // one right beside it.
    for (GameObject* scope = node.Owner(); scope; scope = scope->Parent()) {
        if (GameObject* found = FindShallowest({scope}, node, name)) return found;
    }
    return nullptr;
}

// `found` answers the first name of `path`. For `Header/Icon` it is the header, and `Icon` goes on
// to `ResolveBelow`.
GameObject& Continue(GameObject* found, const DataNode& node, std::string_view path) {
    const size_t slash = path.find('/');
    if (!found) node.Fail(fmt::format("there is no object \"{}\"", path.substr(0, slash)));
    return slash == std::string_view::npos ? *found : ResolveBelow(*found, node, path.substr(slash + 1));
}

}  // namespace

GameObject& ResolveBelow(GameObject& root, const DataNode& node, std::string_view path) {
    const std::string_view name = path.substr(0, path.find('/'));
    // The search starts at the children, so `root` itself never matches by name. At the top, `..`
    // finds no parent and fails in `Continue`.
    return Continue(name == ".." ? root.Parent() : FindShallowest(root.Children(), node, name), node, path);
}

GameObject& ResolveReference(const DataNode& node, std::string_view text) {
    if (!text.starts_with(kPrefabPrefix))
        return Continue(FindNearest(node, text.substr(0, text.find('/'))), node, text);
    try {
        return Scene::Current().LoadPrefab(std::string(text.substr(kPrefabPrefix.size())));
    } catch (const DataError& error) {
        // Reported again here so that the error points to the reference that asked for the prefab.
        node.Fail(error.what());
    }
}

GameObject* ResolveReference(const DataNode& node) {
    return node.IsNull() ? nullptr : &ResolveReference(node, node.AsString());
}

std::vector<GameObject*> ResolveReferences(const DataNode& node) {
    std::vector<GameObject*> targets;
    for (const DataNode& element : node.IsArray() ? node.Elements() : std::vector{node}) {
        if (element.IsString() && element.AsString().ends_with(kAllChildren)) {
            std::string_view text = element.AsString();
            text.remove_suffix(kAllChildren.size());
            const auto& children = ResolveReference(element, text).Children();
            targets.insert(targets.end(), children.begin(), children.end());
        } else {
            // A null element stays in the list as a null pointer.
            targets.push_back(ResolveReference(element));
        }
    }
    return targets;
}

}  // namespace Engine
