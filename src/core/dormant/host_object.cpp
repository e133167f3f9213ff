/*
 * Keeps pooled proxies for scene objects in a map by name, which owns them while they are in use.
 * Create and Discover both end in CreateRecursive, which binds a proxy to the object and then does
 * the same for its children. Destroy reverses this and hands the proxy back to the pool.
 */
#include "core/dormant/host_object.h"

#include <stdexcept>

#include "engine/scene/scene.h"

namespace Brimvale {

void HostObject::Bind(Engine::GameObject& sceneObject) {
    object = &sceneObject;
    // This copy is the key under which the manager stored the proxy, and Destroy finds the entry
    // by it.
    name = sceneObject.Name;
    transform = HostTransformManager::Instance().Create(sceneObject);
}

void HostObject::Destroy() {
    Engine::Destroy(object);
    object = nullptr;
    name = "DESTROYED";
    parent = nullptr;
    children.clear();
    if (transform) HostTransformManager::Instance().Destroy(std::move(transform));
}

IHostObject& HostObjectManager::Create(const std::string& name) {
    // Checked before the scene object is made, so a taken name leaves no stray object in the
    // scene.
    RequireFree(name);
    return CreateRecursive(Engine::GameObject::Create(name));
}

IHostObject* HostObjectManager::Find(const std::string& name) const {
    const auto found = objectsByName.find(name);
    return found == objectsByName.end() ? nullptr : found->second.get();
}

void HostObjectManager::Destroy(IHostObject& proxy) {
    // The entry must come out first, because the proxy's own Destroy overwrites the name used for
    // this lookup. A proxy of another class makes the cast throw std::bad_cast.
    auto entry = objectsByName.extract(dynamic_cast<HostObject&>(proxy).Name());
    if (!entry) return;
    entry.mapped()->Destroy();
    pool.Put(std::move(entry.mapped()));
}

HostObject* HostObjectManager::Discover(const std::string& name) {
    Engine::GameObject* object = Engine::Scene::Current().Find(name);
    return object ? &CreateRecursive(*object) : nullptr;
}

void HostObjectManager::RequireFree(const std::string& name) const {
    if (objectsByName.contains(name)) throw std::invalid_argument("There is already an object named \"" + name + "\".");
}

HostObject& HostObjectManager::CreateRecursive(Engine::GameObject& object) {
    // Discovered objects and children have not been checked yet. Names must be unique across the
    // whole map, not just among siblings.
    RequireFree(object.Name);
    HostObject& proxy = *(objectsByName[object.Name] = pool.Get());
    proxy.Bind(object);
    for (Engine::GameObject* child : object.Children()) {
        HostObject& childProxy = CreateRecursive(*child);
        childProxy.SetParent(&proxy);
        proxy.AddChild(childProxy);
    }
    return proxy;
}

}  // namespace Brimvale
