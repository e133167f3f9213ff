#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/math.h"

namespace Engine {

/// Which descendants a component search looks at. The object searched from always counts, active or not.
enum class Search {
    ActiveChildren,  ///< Skips each descendant whose own flag is off, with everything below it.
    IncludeInactive,
};

/// A named node of the scene tree, with a transform and components. Every call also works while it is inactive.
class GameObject final : public SceneEntity {
public:
    /// A new active object: a root, or the last child of `parent`.
    static GameObject& Create(std::string name, GameObject* parent = nullptr);

    std::string Name;
    std::string Tag;
    std::string Layer;  ///< Cameras draw or skip objects by layer. Empty is the default layer.

    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    /// Runs the wake, enable and disable callbacks of everything affected before it returns.
    void SetActive(bool active);

    GameObject* Parent() const { return parent; }
    /// In sibling order. `Destroy` leaves the list alone until the frame ends, so it is safe while iterating.
    const std::vector<GameObject*>& Children() const { return children; }
    /// Becomes the last child, unless the parent stays the same. Keeps the local placement unless told otherwise.
    void SetParent(GameObject* newParent, bool keepWorldPose = false);
    void SetAsLastSibling();
    /// True for the object itself too.
    bool IsWithin(const GameObject& ancestor) const;
    /// The names from the root down, joined by "/".
    std::string Path() const;
    /// The child at a path such as "Body/Wheel", active or not.
    GameObject* Find(std::string_view path) const;
    /// The first descendant with that name, depth first, active or not.
    GameObject* FindDescendant(std::string_view name) const;

    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalScale() const { return localScale; }
    Vec3 LocalEulerAngles() const { return EulerAngles(localRotation); }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(Euler(degrees)); }

    const Mat4& WorldMatrix() const;
    Vec3 Position() const { return WorldMatrix()[3]; }
    Quat Rotation() const { return parent ? parent->Rotation() * localRotation : localRotation; }
    /// Exact unless a rotated object has an unevenly scaled ancestor.
    Vec3 WorldScale() const { return parent ? parent->WorldScale() * localScale : localScale; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 TransformPoint(Vec3 local) const { return WorldMatrix() * Vec4(local, 1); }
    Vec3 InverseTransformPoint(Vec3 world) const { return glm::inverse(WorldMatrix()) * Vec4(world, 1); }

    /// On an active object the component wakes and is enabled before this returns.
    template <class T>
    T& AddComponent() {
        return static_cast<T&>(AddComponent(&MakeComponent<T>));
    }
    Component& AddComponent(ComponentFactory factory);
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    // `T` may be a base class or an interface. Searches go depth first.
    template <class T>
    T* GetComponent() const {
        for (const auto& component : components) {
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }
    template <class T>
    T* GetComponentInParent() const {
        T* match = GetComponent<T>();
        return match || !parent ? match : parent->GetComponentInParent<T>();
    }
    template <class T>
    T* GetComponentInChildren(Search search = Search::ActiveChildren) const {
        if (T* match = GetComponent<T>()) return match;
        for (const GameObject* child : children) {
            if (search == Search::ActiveChildren && !child->activeSelf) continue;
            if (T* match = child->GetComponentInChildren<T>(search)) return match;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(Search search = Search::ActiveChildren) const {
        std::vector<T*> matches;
        CollectComponents(matches, search);
        return matches;
    }
    template <class T>
    void CollectComponents(std::vector<T*>& matches, Search search) const {
        for (const auto& component : components) {
            if (T* match = dynamic_cast<T*>(component.get())) matches.push_back(match);
        }
        for (const GameObject* child : children) {
            if (search == Search::IncludeInactive || child->activeSelf) child->CollectComponents(matches, search);
        }
    }

    /// Calls `visit(object)` for this and every descendant, active or not, depth first.
    template <class F>
    void ForEachInTree(F&& visit) {
        visit(*this);
        for (size_t i = 0; i < children.size(); ++i) children[i]->ForEachInTree(visit);
    }

private:
    friend class Scene;
    GameObject() = default;

    std::vector<GameObject*>& Siblings() const;
    void InvalidateWorldMatrix();
    void RefreshActivity();
    /// Updates the flags of the tree and lists the components that must hear of it.
    void PropagateActivity(std::vector<Component*>& affected);

    GameObject* parent = nullptr;
    std::vector<GameObject*> children;
    std::vector<std::unique_ptr<Component>> components;

    Vec3 localPosition{0};
    Quat localRotation{1, 0, 0, 0};
    Vec3 localScale{1};
    mutable Mat4 worldMatrix{1};
    mutable bool worldMatrixValid = false;

    bool activeSelf = true;
    bool activeInHierarchy = false;
    bool inScene = false;   ///< Of a root: false for templates and for trees still being built.
    std::string sceneName;  ///< Of a root: the scene that it is unloaded with; empty for none.
};

}  // namespace Engine
