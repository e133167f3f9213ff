#pragma once

#include <array>
#include <map>
#include <typeindex>
#include <unordered_map>

#include "engine/scene/coroutine_runner.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"

namespace Engine {

/// Owns every object and drives their components. One exists at a time; scene files are loaded into it by name.
/// Destroying it destroys its objects, the last root first.
class Scene {
public:
    Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    /// Throws when none exists.
    static Scene& Current();
    static bool Exists();

    /// One frame: starts, fixed steps, updates, timed sequences, animators, late updates, deferred destruction.
    void RunFrame(float elapsedSeconds);
    void NotifyPause(bool paused);
    void NotifyQuit();

    /// Adds the objects of a scene file to those present. Throws `DataError` and adds nothing if the file is bad.
    void Load(const std::string& name);
    void Unload(const std::string& name);
    const std::vector<std::string>& LoadedScenes() const { return loadedScenes; }
    std::vector<GameObject*> RootsOf(std::string_view sceneName) const;
    /// Keeps a root object when its scene is unloaded.
    static void KeepAcrossLoads(GameObject& root) { root.sceneName.clear(); }

    /// The template in a prefab file: an object outside the scene, there to be instantiated. Throws `DataError`.
    GameObject& LoadPrefab(const std::string& name);
    /// None when there is no such file.
    GameObject* FindPrefab(const std::string& name);
    /// Frees a template and the assets that only it holds. Its copies stay.
    void ReleasePrefab(const std::string& name);

    const std::vector<GameObject*>& Roots() const { return roots; }
    /// Active or not.
    GameObject* FindRoot(std::string_view name) const;
    /// Among active objects.
    GameObject* Find(std::string_view name) const;
    std::vector<GameObject*> FindWithTag(std::string_view tag) const;

    template <class T>
    std::vector<T*> FindAll(Search search = Search::ActiveChildren) const {
        std::vector<T*> matches;
        for (const GameObject* root : roots) {
            if (search == Search::IncludeInactive || root->ActiveSelf()) root->CollectComponents(matches, search);
        }
        return matches;
    }
    template <class T>
    T* FindFirst(Search search = Search::ActiveChildren) const {
        const auto matches = FindAll<T>(search);
        return matches.empty() ? nullptr : matches.front();
    }

    /// State that one part of the program keeps for as long as this scene lives; made on first use.
    template <class T>
    T& Shared() {
        std::shared_ptr<void>& state = sharedState[typeid(T)];
        if (!state) state = std::make_shared<T>();
        return *static_cast<T*>(state.get());
    }

    // For the functions below and the loader: a tree is built outside the scene, then joins it whole.
    GameObject& CreateDetached(std::string name);
    void Attach(GameObject& object, GameObject* parent);
    GameObject& Clone(const GameObject& source, GameObject* parent);
    void DestroyLater(SceneEntity& entity, float delaySeconds);
    void DestroyNow(SceneEntity& entity);

    struct Clocks {
        float Delta = 0;
        float UnscaledDelta = 0;
        double Now = 0;
        double UnscaledNow = 0;
        long FrameCount = 0;
        float Scale = 1;
        int TargetFrameRate = 60;
    } Timing;

private:
    friend class Component;
    friend class GameObject;

    struct PhaseList {
        std::vector<Ref<Component>> Members;
        bool Sorted = true;
    };
    struct Doom {
        Ref<SceneEntity> Target;
        double Time;
    };

    static bool IsTearingDown(const SceneEntity& entity) { return entity.tearingDown; }
    void Schedule(Component& component);
    void RunStarts();
    void RunPhase(Component::Phase phase, void (Component::*callback)());
    void RunFixedSteps();
    void DestroyDoomed();
    void DestroyComponent(Component& component);
    void DestroyTree(GameObject& root);
    void Bury(Component& component);
    template <class F>
    void ForEachAwakeComponent(F&& notify);

    std::unordered_map<const GameObject*, std::unique_ptr<GameObject>> objects;
    std::vector<GameObject*> roots;
    std::vector<GameObject*> detachedRoots;
    std::vector<std::string> loadedScenes;
    std::map<std::string, Ref<GameObject>> prefabs;
    std::unordered_map<std::type_index, std::shared_ptr<void>> sharedState;

    std::vector<Ref<Component>> unstarted;
    std::array<PhaseList, Component::kPhaseCount> phases;
    CoroutineRunner coroutines;
    float fixedStepBacklog = 0;

    std::vector<Doom> dooms;
    /// Destroyed entities stay in memory until the frame ends, since their own code may still be running.
    std::vector<std::unique_ptr<SceneEntity>> graveyard;
};

/// Destroys an object with everything below it, or one component, at the end of the frame in which the scaled delay
/// runs out. Does nothing for none.
void Destroy(SceneEntity* entity, float delaySeconds = 0);
void DestroyImmediate(SceneEntity* entity);

/// A copy with the same name, active flag and local placement; references within it point into the copy.
/// If it is active it has woken when this returns.
GameObject& Instantiate(const GameObject& source, GameObject* parent = nullptr);

/// Copies the component's whole object, and gives the matching component of the copy.
template <std::derived_from<Component> T>
T& Instantiate(const T& source, GameObject* parent = nullptr) {
    T* copy = Instantiate(source.Object(), parent).template GetComponent<T>();
    if (!copy) ThrowMissingReference();
    return *copy;
}

}  // namespace Engine
