/*
 * Keeps the tree of objects, its activity flags and its transforms. A change of activity first
 * updates the flags downwards and then refreshes the components it reached. World matrices are
 * computed when asked for and cached, so a local change only marks the cached ones below it as
 * stale.
 */
#include "engine/scene/game_object.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/scene.h"

namespace Engine {

GameObject& GameObject::Create(std::string name, GameObject* parent) {
    Scene& scene = Scene::Current();
    GameObject& object = scene.CreateDetached(std::move(name));
    scene.Attach(object, parent);
    return object;
}

void GameObject::SetActive(bool active) {
    if (activeSelf == active) return;
    activeSelf = active;
    RefreshActivity();
}

void GameObject::RefreshActivity() {
    // All flags change before any callback runs, so that a callback sees a consistent tree. Callbacks may come back
    // here, so each call owns only its own tail of the shared list.
    static std::vector<Component*> affected;
    const size_t first = affected.size();
    PropagateActivity(affected);
    // By index up to a fixed end, because a nested call may grow and reallocate the list. If this
    // call owns entries 0 to 2, a nested one starts at 3 and cuts the list back to 3.
    for (size_t i = first, end = affected.size(); i < end; ++i) affected[i]->Refresh();
    affected.resize(first);
}

void GameObject::PropagateActivity(std::vector<Component*>& affected) {
    const bool active = activeSelf && !Scene::IsTearingDown(*this) && (parent ? parent->activeInHierarchy : inScene);
    // Descendants depend on this flag and their own, so an unchanged flag ends the walk. Under a
    // parent being switched off, a child that is already off is skipped with its whole subtree.
    if (std::exchange(activeInHierarchy, active) == active) return;
    for (const auto& component : components) affected.push_back(component.get());
    for (GameObject* child : children) child->PropagateActivity(affected);
}

std::vector<GameObject*>& GameObject::Siblings() const {
    Scene& scene = Scene::Current();
    return parent ? parent->children : inScene ? scene.roots : scene.detachedRoots;
}

void GameObject::SetParent(GameObject* newParent, bool keepWorldPose) {
    if (newParent == parent || IsDestroyed()) return;
    // `IsWithin` counts the object itself, so it cannot become its own parent either.
    if (newParent && newParent->IsWithin(*this)) throw std::logic_error(Name + " cannot become its own descendant.");

    if (keepWorldPose) {
        // Must come before `Attach`, while the world values still follow the old parent. Each line
        // reads the old value of the field it sets: a world scale of 6 under a new parent of scale
        // 2 becomes a local 3.
        localScale = newParent ? WorldScale() / newParent->WorldScale() : WorldScale();
        localRotation = newParent ? glm::inverse(newParent->Rotation()) * Rotation() : Rotation();
        localPosition = newParent ? newParent->InverseTransformPoint(Position()) : Position();
    }
    Scene::Current().Attach(*this, newParent);
}

void GameObject::SetAsLastSibling() {
    auto& siblings = Siblings();
    // Added back only if it was in the list, so an unlisted object does not slip in.
    if (std::erase(siblings, this) > 0) siblings.push_back(this);
}

bool GameObject::IsWithin(const GameObject& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

std::string GameObject::Path() const {
    return parent ? parent->Path() + '/' + Name : Name;
}

GameObject* GameObject::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    for (GameObject* child : children) {
        if (child->Name != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return child;
        // Siblings may share a name: if the first "Body" has no "Wheel", the next "Body" is tried.
        if (GameObject* found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

GameObject* GameObject::FindDescendant(std::string_view name) const {
    for (GameObject* child : children) {
        if (child->Name == name) return child;
        // Goes below this child before looking at the next, so a deep match here wins over a later
        // direct child.
        if (GameObject* found = child->FindDescendant(name)) return found;
    }
    return nullptr;
}

void GameObject::SetLocalPosition(Vec3 position) {
    localPosition = position;
    InvalidateWorldMatrix();
}

void GameObject::SetLocalRotation(Quat rotation) {
    // Kept at unit length, because `SetRotation` uses the conjugate as the inverse, which holds
    // only for unit quaternions.
    localRotation = glm::normalize(rotation);
    InvalidateWorldMatrix();
}

void GameObject::SetLocalScale(Vec3 scale) {
    localScale = scale;
    InvalidateWorldMatrix();
}

void GameObject::SetPosition(Vec3 position) {
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

void GameObject::SetRotation(Quat rotation) {
    SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * rotation : rotation);
}

const Mat4& GameObject::WorldMatrix() const {
    if (!worldMatrixValid) {
        const Mat4 local = Compose(localPosition, localRotation, localScale);
        // Asking the parent makes its matrix valid first, which keeps the rule that
        // `InvalidateWorldMatrix` relies on to stop early.
        worldMatrix = parent ? parent->WorldMatrix() * local : local;
        worldMatrixValid = true;
    }
    return worldMatrix;
}

void GameObject::InvalidateWorldMatrix() {
    // A child's matrix is never valid while its parent's is not.
    if (!std::exchange(worldMatrixValid, false)) return;
    for (GameObject* child : children) child->InvalidateWorldMatrix();
}

Component& GameObject::AddComponent(ComponentFactory factory) {
    Component& component = *components.emplace_back(factory());
    // Set before `Refresh`, whose callbacks may already use the object. They may also add
    // components: the list can then move its pointers, but not the component referred to here.
    component.object = this;
    component.factory = factory;
    component.Refresh();
    return component;
}

}  // namespace Engine
