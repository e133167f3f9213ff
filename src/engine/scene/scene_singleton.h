#pragma once

#include <mutex>

#include "engine/base/log.h"
#include "engine/base/names.h"
#include "engine/scene/scene.h"

namespace Engine {

/// The base of a component of which the scene holds one: `class Hub : public SceneSingleton<Hub>`.
template <class T>
class SceneSingleton : public Component {
public:
    /// Found or created on first use. Once the instance has been destroyed this warns and gives none, for good.
    static T* Instance() {
        State& state = Scene::Current().Shared<State>();
        if (state.ApplicationIsQuitting) {
            Log::Warning("[Singleton] Instance '" + Name() +
                         "' already destroyed on application quit. Won't create again - returning null.");
            return nullptr;
        }
        const std::lock_guard lock(state.Lock);
        if (!state.Instance) FindOrCreate(state);
        return state.Instance;
    }

    /// The instance if one is in use, without creating or warning. For clean-up code, which may run during quit.
    static T* Existing() { return Scene::Exists() ? Scene::Current().Shared<State>().Instance.Get() : nullptr; }

private:
    struct State {
        Ref<T> Instance;
        std::recursive_mutex Lock;
        bool ApplicationIsQuitting = false;
    };

    static std::string Name() { return std::string(TypeName<T>()); }

    static void FindOrCreate(State& state) {
        const std::vector<T*> found = Scene::Current().FindAll<T>(Search::IncludeInactive);
        if (found.size() > 1) {
            Log::Error(
                "[Singleton] Something went really wrong - there should never be more than 1 singleton! Reopening the "
                "scene might fix it.");
        }
        state.Instance =
            found.empty() ? &GameObject::Create("(singleton) " + Name()).template AddComponent<T>() : found[0];
    }

    // One that never woke was only a template.
    void OnRemoved() final { Scene::Current().Shared<State>().ApplicationIsQuitting |= awake; }
};

}  // namespace Engine
