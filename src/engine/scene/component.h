#pragma once

#include <bitset>
#include <memory>

#include "engine/scene/coroutine.h"
#include "engine/scene/ref.h"

namespace Engine {

class Component;
class DataNode;
class Fields;
class GameObject;

using ComponentFactory = std::unique_ptr<Component> (*)();

template <class T>
std::unique_ptr<Component> MakeComponent() {
    return std::make_unique<T>();
}

/// Behaviour or data on a scene object. Constructors do nothing but set defaults; the work starts in the callbacks.
/// Whatever a callback throws is logged, and the frame goes on.
class Component : public SceneEntity {
public:
    GameObject& Object() const { return *object; }

    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    /// Enabled, on an object that is active in the hierarchy.
    bool IsActiveAndEnabled() const { return running; }

    /// Runs the sequence up to its first wait at once. It stops when the object is deactivated or this is destroyed;
    /// on an inactive object it does not start.
    CoroutineId StartCoroutine(Coroutine coroutine);
    void StopCoroutine(CoroutineId id);
    void StopAllCoroutines();

    /// Lists the fields that data files set and copies take over, and the operations that events can be bound to.
    virtual void Describe(Fields& /*fields*/) {}
    /// Called while a data file is loaded, before any field is read, to add child objects that the data implies.
    virtual void Build(const DataNode& /*data*/) {}
    /// Called once the whole file has been read. Throw `std::runtime_error` to refuse the data.
    virtual void Validate() {}

protected:
    /// Once, when the object is first active, even if this is disabled.
    virtual void Awake() {}
    /// Inside the call that activates the object or enables this.
    virtual void OnEnable() {}
    /// Once, before the first update.
    virtual void Start() {}
    virtual void OnDisable() {}
    /// When the object stops being active, even if this is disabled.
    virtual void OnObjectDeactivated() {}
    /// Only after `Awake`.
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    // The phases of a frame, in order; timed sequences run between `Update` and `Animate`. The defaults take the
    // component off that phase's list, so an override must not call them.
    virtual void FixedUpdate() { idlePhases.set(kFixedUpdate); }
    virtual void Update() { idlePhases.set(kUpdate); }
    virtual void Animate() { idlePhases.set(kAnimate); }
    virtual void LateUpdate() { idlePhases.set(kLateUpdate); }
    /// Within a phase lower numbers run first, and equal ones in the order they were enabled.
    virtual int UpdateOrder() const { return 0; }

private:
    friend class GameObject;
    friend class Scene;
    template <class T>
    friend class SceneSingleton;

    enum Phase { kFixedUpdate, kUpdate, kAnimate, kLateUpdate, kPhaseCount };

    /// Runs the callbacks that the current flags call for.
    void Refresh();
    virtual void OnRemoved() {}

    GameObject* object = nullptr;
    ComponentFactory factory = nullptr;
    std::bitset<kPhaseCount> idlePhases;
    std::bitset<kPhaseCount> listedPhases;
    bool enabled = true;
    bool awake = false;
    bool started = false;
    bool objectActive = false;
    bool running = false;
    bool hasCoroutines = false;
};

}  // namespace Engine
