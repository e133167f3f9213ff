/*
 * Copies an object tree in two steps: first the objects and components with their plain
 * properties, then the components' fields. `copies` maps each original to its copy, which lets the
 * second step turn references within the tree into references within the copy. Children and
 * components already due for destruction are left out.
 */
#include "engine/assets/fields.h"
#include "engine/scene/scene.h"

namespace Engine {

GameObject& Instantiate(const GameObject& source, GameObject* parent) {
    return Scene::Current().Clone(source, parent);
}

GameObject& Scene::Clone(const GameObject& source, GameObject* parent) {
    CloneMap copies;
    std::vector<std::pair<Component*, Component*>> components;

    const auto copyTree = [&](const auto& self, const GameObject& from, GameObject* copyParent) -> GameObject& {
        GameObject& copy = CreateDetached(from.Name);
        copies.emplace(&from, &copy);
        copy.Tag = from.Tag;
        copy.Layer = from.Layer;
        copy.activeSelf = from.activeSelf;
        copy.localPosition = from.localPosition;
        copy.localRotation = from.localRotation;
        copy.localScale = from.localScale;
        if (copyParent) Attach(copy, copyParent);
        for (const auto& component : from.components) {
            if (component->IsDoomed()) continue;
            Component& added = copy.AddComponent(component->factory);
            added.enabled = component->enabled;
            copies.emplace(component.get(), &added);
            components.emplace_back(component.get(), &added);
        }
        for (const GameObject* child : from.children) {
            if (!child->IsDoomed()) self(self, *child, &copy);
        }
        return copy;
    };

    GameObject& root = copyTree(copyTree, source, nullptr);
    // Waits until the map is complete, since a field may refer to a part that is copied later.
    for (const auto& [from, to] : components) Fields::Of(*to).CopyFrom(Fields::Of(*from), copies);
    // Attached last, so that a `parent` inside `source` does not make the copy part of what is
    // being copied.
    Attach(root, parent);
    return root;
}

}  // namespace Engine
