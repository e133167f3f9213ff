/*
 * Brings objects into a scene and takes them out again, keyed by name. Load moves the children of
 * a temporary holder into `roots` and stamps each with the scene's name, which is how RootsOf and
 * Unload find them later. Prefabs go through the same detached loading but stay in `prefabs`,
 * apart from the roots.
 */
#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/scene/object_loader.h"
#include "engine/scene/scene.h"

namespace Engine {

void Scene::Load(const std::string& name) {
    // A scene file describes one object whose children become roots. All are in place before the first one wakes.
    GameObject& holder = LoadDetachedObject(Assets::ReadData(name));
    // Emptying the holder first keeps the new roots out of the DestroyTree below.
    const std::vector<GameObject*> added = std::exchange(holder.children, {});
    DestroyTree(holder);
    loadedScenes.push_back(name);
    for (GameObject* root : added) {
        root->parent = nullptr;
        root->sceneName = name;
        root->InvalidateWorldMatrix();
        roots.push_back(root);
    }
    for (GameObject* root : added) root->RefreshActivity();
}

void Scene::Unload(const std::string& name) {
    // Erases every entry of that name, so a scene loaded twice goes in one call.
    if (std::erase(loadedScenes, name) == 0) return;
    // RootsOf returns a copy, so the loop does not depend on `roots` staying unchanged.
    for (GameObject* root : RootsOf(name)) DestroyNow(*root);
}

std::vector<GameObject*> Scene::RootsOf(std::string_view sceneName) const {
    std::vector<GameObject*> found;
    std::ranges::copy_if(roots, std::back_inserter(found),
                         [&](GameObject* root) { return root->sceneName == sceneName; });
    return found;
}

GameObject& Scene::LoadPrefab(const std::string& name) {
    Ref<GameObject>& prefab = prefabs[name];
    // Loaded on first request; later calls share the same object.
    if (!prefab) prefab = &LoadDetachedObject(Assets::ReadData(name));
    return *prefab;
}

GameObject* Scene::FindPrefab(const std::string& name) {
    return Assets::HasData(name) ? &LoadPrefab(name) : nullptr;
}

void Scene::ReleasePrefab(const std::string& name) {
    DestroyImmediate(prefabs[name]);
}

}  // namespace Engine
