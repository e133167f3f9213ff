/*
 * Destroys objects and components, at once or when a frame ends. Both ways meet in `DestroyNow`,
 * which first runs the callbacks while the entity can still be found, then releases its slot so
 * that a `Ref` to it tests as none, and moves it to the graveyard. The memory is freed later.
 */
#include <algorithm>

#include "engine/base/log.h"
#include "engine/scene/scene.h"

namespace Engine {

void Destroy(SceneEntity* entity, float delaySeconds) {
    if (entity) Scene::Current().DestroyLater(*entity, delaySeconds);
}

void DestroyImmediate(SceneEntity* entity) {
    if (entity) Scene::Current().DestroyNow(*entity);
}

void Scene::DestroyLater(SceneEntity& entity, float delaySeconds) {
    const bool delayed = delaySeconds > 0;
    // A delay alone does not doom the entity yet; without one it counts as doomed from now on,
    // though it lives until the frame ends.
    entity.doomed |= !delayed;
    dooms.push_back({&entity, delayed ? Timing.Now + delaySeconds : Timing.Now});
}

void Scene::DestroyDoomed() {
    // Callbacks may add dooms, so this goes by index, and those without a delay are carried out in
    // this same pass.
    for (size_t i = 0; i < dooms.size(); ++i) {
        if (dooms[i].Target && dooms[i].Time <= Timing.Now) DestroyNow(*dooms[i].Target);
    }
    std::erase_if(dooms, [](const Doom& doom) { return !doom.Target; });
}

void Scene::DestroyNow(SceneEntity& entity) {
    if (entity.tearingDown) return;
    if (auto* object = dynamic_cast<GameObject*>(&entity)) {
        DestroyTree(*object);
    } else {
        DestroyComponent(static_cast<Component&>(entity));
        Bury(static_cast<Component&>(entity));
    }
}

void Scene::DestroyComponent(Component& component) {
    // Set before the callbacks, so one that destroys the same component again returns here.
    if (std::exchange(component.tearingDown, true)) return;
    component.doomed = true;
    component.Refresh();
    if (component.awake) LogExceptions([&] { component.OnDestroy(); });
    component.OnRemoved();
}

void Scene::Bury(Component& component) {
    auto& siblings = component.object->components;
    const auto owner = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
    if (owner == siblings.end()) return;
    component.ReleaseSlot();
    graveyard.push_back(std::move(*owner));
    siblings.erase(owner);
}

void Scene::DestroyTree(GameObject& root) {
    // Every callback runs while the whole tree can still be referred to.
    std::vector<GameObject*> tree;
    root.ForEachInTree([&](GameObject& object) {
        // An object whose own destruction is already under way is left out of `tree`, because the
        // call that marked it also buries it.
        if (!std::exchange(object.tearingDown, true)) tree.push_back(&object);
        object.doomed = true;
    });
    root.RefreshActivity();
    for (Component* component : root.GetComponentsInChildren<Component>(Search::IncludeInactive)) {
        DestroyComponent(*component);
    }

    // Must come before `parent` is cleared below, since `Siblings()` depends on it.
    std::erase(root.Siblings(), &root);
    for (GameObject* object : tree) {
        for (GameObject* child : std::exchange(object->children, {})) child->parent = nullptr;
        object->parent = nullptr;
        object->ReleaseSlot();
        graveyard.push_back(std::move(objects.extract(object).mapped()));
        // The graveyard empties from the back, so components are freed before their object.
        while (!object->components.empty()) Bury(*object->components.front());
    }
}

}  // namespace Engine
