#pragma once

#include <string_view>
#include <vector>

namespace Engine {

class DataNode;
class GameObject;

/// The object that a text in a data file names, seen from the object being read:
/// - "Icon": the nearest object of that name. The search covers the object and everything below it, then its parent's
///   tree, and so on up to the whole file. Within a tree the shallowest wins, and a tie is an error.
/// - "Header/Icon": the nearest "Header", then the shallowest "Icon" below it.
/// - "." and "..": the object itself and its parent.
/// - "prefab:ui/card": the template in that prefab file.
/// - null: none.
GameObject* ResolveReference(const DataNode& node);
/// The same for a text that is only a part of `node`, or its key.
GameObject& ResolveReference(const DataNode& node, std::string_view text);
/// One reference or a list of them, where "Stars/*" stands for all children of "Stars".
std::vector<GameObject*> ResolveReferences(const DataNode& node);

/// The shallowest object at `path` below `root`; fails at `node` if there is not exactly one.
GameObject& ResolveBelow(GameObject& root, const DataNode& node, std::string_view path);

}  // namespace Engine
