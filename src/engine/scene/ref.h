#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Engine {

class SceneEntity;

/// Names one scene entity for good: its slot is used again after it is destroyed, but never with the same generation.
struct EntityId {
    uint32_t Index = 0;
    uint32_t Generation = 0;

    /// None once the entity is destroyed.
    SceneEntity* Find() const;
};

/// What objects and components share: they can be referred to by a `Ref`. For the main thread only.
class SceneEntity {
public:
    SceneEntity();
    SceneEntity(const SceneEntity&) = delete;
    SceneEntity& operator=(const SceneEntity&) = delete;
    virtual ~SceneEntity();

    EntityId Id() const { return id; }
    /// Positive, and unique in this process.
    int InstanceId() const { return static_cast<int>(id.Generation); }
    bool IsDestroyed() const { return id.Find() == nullptr; }
    /// Destroyed, or due to be at the end of this frame.
    bool IsDoomed() const { return doomed; }

private:
    friend class Scene;
    friend struct EntityId;

    struct HandleSlot {
        SceneEntity* Entity = nullptr;
        uint32_t Generation = 0;
    };
    void ReleaseSlot();

    static inline std::vector<HandleSlot> slots;
    static inline std::vector<uint32_t> freeSlots;

    EntityId id;
    bool doomed = false;
    bool tearingDown = false;
};

inline SceneEntity* EntityId::Find() const {
    if (Generation == 0) return nullptr;
    const SceneEntity::HandleSlot& slot = SceneEntity::slots[Index];
    return slot.Generation == Generation ? slot.Entity : nullptr;
}

[[noreturn]] void ThrowMissingReference();

/// A reference to an object or component that tests as none once its target is destroyed. It converts to and from a
/// plain pointer; keep a `Ref` across frames and a pointer only within one. Using a missing target throws.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target(target), id(target ? IdOf(*target) : EntityId{}) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return id.Find() ? target : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!id.Find()) ThrowMissingReference();
        return *target;
    }

    SceneEntity* Entity() const { return id.Find(); }

private:
    // `T` may be an interface that a component implements.
    static EntityId IdOf(T& entity) { return dynamic_cast<const SceneEntity&>(entity).Id(); }

    T* target = nullptr;
    EntityId id;
};

}  // namespace Engine
