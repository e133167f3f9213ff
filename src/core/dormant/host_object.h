#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/dormant/host_transform.h"

// A layer through which logic could handle scene objects without knowing the engine.
namespace Brimvale {

class IHostObject {
public:
    virtual ~IHostObject() = default;

    virtual ITransform& Transform() const = 0;
    virtual IHostObject* Parent() const = 0;
    virtual int ChildCount() const = 0;
    virtual IHostObject& GetChild(int index) const = 0;
    /// Only noted: the scene's hierarchy stays as it is.
    virtual void SetParent(IHostObject* parent) = 0;
    virtual void SetActive(bool enable) = 0;
};

class IHostObjectManager {
public:
    virtual ~IHostObjectManager() = default;

    /// Makes a scene object. Throws when the name is taken.
    virtual IHostObject& Create(const std::string& name) = 0;
    virtual IHostObject* Find(const std::string& name) const = 0;
    /// Destroys the scene object. The proxy will be used again for another.
    virtual void Destroy(IHostObject& proxy) = 0;
};

class HostObject final : public Poolable, public IHostObject {
public:
    void Bind(Engine::GameObject& sceneObject);
    /// Destroys the scene object and forgets everything about it.
    void Destroy();

    const std::string& Name() const { return name; }
    ITransform& Transform() const override { return *transform; }
    IHostObject* Parent() const override { return parent; }
    int ChildCount() const override { return static_cast<int>(children.size()); }
    IHostObject& GetChild(int index) const override { return *children.at(static_cast<std::size_t>(index)); }
    void SetParent(IHostObject* newParent) override { parent = newParent; }
    void SetActive(bool enable) override { object->SetActive(enable); }
    void AddChild(HostObject& child) { children.push_back(&child); }

private:
    Engine::Ref<Engine::GameObject> object;
    std::string name;
    IHostObject* parent = nullptr;
    std::vector<HostObject*> children;
    std::unique_ptr<HostTransform> transform;
};

using HostObjectPool = ObjectPool<HostObject>;

class HostObjectManager final : public LazySingleton<HostObjectManager>, public IHostObjectManager {
public:
    IHostObject& Create(const std::string& name) override;
    IHostObject* Find(const std::string& name) const override;
    void Destroy(IHostObject& proxy) override;

    /// Makes proxies for the active scene object of that name and everything below it. Null when there is none.
    HostObject* Discover(const std::string& name);

private:
    void RequireFree(const std::string& name) const;
    HostObject& CreateRecursive(Engine::GameObject& object);

    HostObjectPool pool;
    std::map<std::string, std::unique_ptr<HostObject>> objectsByName;
};

}  // namespace Brimvale
