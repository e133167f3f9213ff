/*
 * Lets code place scene objects using the game's math types. HostTransform stores no placement,
 * but converts on each call and goes straight to the scene object. HostTransformManager lends out
 * pooled proxies: Create points one at an object, and Destroy detaches it and puts it back.
 */
#pragma once

#include "core/util/host_math.h"
#include "core/util/lazy_singleton.h"
#include "core/util/object_pool.h"
#include "engine/scene/game_object.h"

namespace Brimvale {

/// A scene object's placement in the game's own math types. The axes are the scene's.
class ITransform {
public:
    virtual ~ITransform() = default;

    virtual Math::Vector3 Position() const = 0;
    virtual void SetPosition(Math::Vector3 position) = 0;
    virtual Math::Quaternion Rotation() const = 0;
    virtual void SetRotation(Math::Quaternion rotation) = 0;
    virtual Math::Vector3 LocalEulerAngles() const = 0;
    virtual void SetLocalEulerAngles(Math::Vector3 degrees) = 0;
};

class HostTransform final : public Poolable, public ITransform {
public:
    Math::Vector3 Position() const override { return Math::ToBrimvale(transform->Position()); }
    void SetPosition(Math::Vector3 position) override { transform->SetPosition(Math::ToHost(position)); }
    Math::Quaternion Rotation() const override { return Math::ToBrimvale(transform->Rotation()); }
    void SetRotation(Math::Quaternion rotation) override { transform->SetRotation(Math::ToHost(rotation)); }
    Math::Vector3 LocalEulerAngles() const override { return Math::ToBrimvale(transform->LocalEulerAngles()); }
    void SetLocalEulerAngles(Math::Vector3 degrees) override { transform->SetLocalEulerAngles(Math::ToHost(degrees)); }

    // Set by the manager's Create and cleared by its Destroy. The accessors use it without a
    // check, so a proxy works only between those two calls.
    Engine::Ref<Engine::GameObject> transform;
};

class HostTransformManager : public LazySingleton<HostTransformManager> {
public:
    std::unique_ptr<HostTransform> Create(Engine::GameObject& transform) {
        // The proxy may have served another object before, so its target is set anew each time.
        std::unique_ptr<HostTransform> proxy = pool.Get();
        proxy->transform = &transform;
        return proxy;
    }

    // Taking the pointer by value makes the caller give up the proxy, which must not be null.
    void Destroy(std::unique_ptr<HostTransform> proxy) {
        // Cleared before pooling, so that an idle proxy does not go on referring to a scene
        // object.
        proxy->transform = nullptr;
        pool.Put(std::move(proxy));
    }

private:
    ObjectPool<HostTransform> pool;
};

}  // namespace Brimvale
