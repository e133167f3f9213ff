/*
 * Runs the frame loop and keeps the lists of objects that belong to the scene. `Schedule` enters a
 * component into the list of each phase it takes part in, and `RunPhase` prunes, sorts and calls
 * that list after `RunStarts` has started newcomers. Objects begin in `detachedRoots` and move to
 * `roots` or under a parent through `Attach`. Destroyed entities are freed at the end of
 * `RunFrame`, so pointers held during its callbacks remain valid.
 */
#include "engine/scene/scene.h"

#include <algorithm>

#include "engine/base/log.h"

namespace Engine {
namespace {

Scene* current = nullptr;

}  // namespace

Scene::Scene() {
    if (current) throw std::logic_error("Only one scene can exist at a time.");
    current = this;
}

// `DestroyTree` takes its root out of the list, which is what ends these loops. The graveyard goes
// before the shared state and `current`, so component destructors can still use both.
Scene::~Scene() {
    while (!roots.empty()) DestroyTree(*roots.back());
    while (!detachedRoots.empty()) DestroyTree(*detachedRoots.back());
    coroutines.Sweep();
    graveyard.clear();
    sharedState.clear();
    current = nullptr;
}

Scene& Scene::Current() {
    if (!current) throw std::logic_error("No scene exists.");
    return *current;
}

bool Scene::Exists() {
    return current != nullptr;
}

void Scene::RunFrame(float elapsedSeconds) {
    Timing.UnscaledDelta = std::min(elapsedSeconds, Time::kMaxDeltaTime);
    Timing.Delta = Timing.UnscaledDelta * Timing.Scale;
    Timing.UnscaledNow += Timing.UnscaledDelta;
    Timing.Now += Timing.Delta;
    ++Timing.FrameCount;

    RunFixedSteps();
    RunPhase(Component::kUpdate, &Component::Update);
    coroutines.RunFrame();
    RunPhase(Component::kAnimate, &Component::Animate);
    RunPhase(Component::kLateUpdate, &Component::LateUpdate);
    DestroyDoomed();
    coroutines.Sweep();
    while (!graveyard.empty()) {
        // Taken out first, because a destructor may destroy more.
        const auto entity = std::move(graveyard.back());
        graveyard.pop_back();
    }
}

// What is left over after whole steps carries into the next frame: with a step of 0.02, for
// example, a delta of 0.05 runs two steps and keeps 0.01. The delta is scaled, so a scale of 0
// adds nothing.
void Scene::RunFixedSteps() {
    for (fixedStepBacklog += Timing.Delta; fixedStepBacklog >= Time::kFixedDeltaTime;) {
        fixedStepBacklog -= Time::kFixedDeltaTime;
        RunPhase(Component::kFixedUpdate, &Component::FixedUpdate);
        coroutines.RunFixedStep();
    }
}

void Scene::Schedule(Component& component) {
    if (!component.started) unstarted.emplace_back(&component);
    for (size_t phase = 0; phase < phases.size(); ++phase) {
        if (component.idlePhases[phase] || component.listedPhases[phase]) continue;
        component.listedPhases.set(phase);
        PhaseList& list = phases[phase];
        // A destroyed last member has no order to compare with, so the list is then marked for
        // sorting. Equal or rising orders leave it as it is.
        const Component* last = list.Members.empty() ? &component : list.Members.back().Get();
        if (!last || last->UpdateOrder() > component.UpdateOrder()) list.Sorted = false;
        list.Members.emplace_back(&component);
    }
}

void Scene::RunStarts() {
    // `Start` may schedule further components, so the size is read anew each time and they start
    // in this same pass.
    for (size_t i = 0; i < unstarted.size(); ++i) {
        Component* component = unstarted[i];
        // One that is not running is dropped with `started` still false, so a later `Schedule`
        // lists it again. The flag is set before the call, so `Start` runs once even if it throws.
        if (!component || !component->running || std::exchange(component->started, true)) continue;
        LogExceptions([&] { component->Start(); });
    }
    unstarted.clear();
}

void Scene::RunPhase(Component::Phase phase, void (Component::*callback)()) {
    RunStarts();
    PhaseList& list = phases[phase];
    std::erase_if(list.Members, [phase](Component* component) {
        if (!component) return true;
        // Keeps the flag in step with the list; otherwise `Schedule` would pass over a component
        // that was dropped here.
        component->listedPhases[phase] = component->running && !component->idlePhases[phase];
        return !component->listedPhases[phase];
    });
    if (!std::exchange(list.Sorted, true)) {
        std::ranges::stable_sort(list.Members, {}, [](const Component* component) { return component->UpdateOrder(); });
    }
    // The count is fixed beforehand, so components added by a callback wait for the next run of
    // this phase. Each is checked again because an earlier callback may have stopped or destroyed
    // it.
    for (size_t i = 0, count = list.Members.size(); i < count; ++i) {
        Component* component = list.Members[i];
        if (component && component->running && component->started) LogExceptions([&] { (component->*callback)(); });
    }
}

template <class F>
void Scene::ForEachAwakeComponent(F&& notify) {
    for (Component* component : FindAll<Component>()) {
        if (component->awake && !component->IsDestroyed()) LogExceptions([&] { notify(*component); });
    }
}

void Scene::NotifyPause(bool paused) {
    ForEachAwakeComponent([paused](Component& component) { component.OnApplicationPause(paused); });
}

void Scene::NotifyQuit() {
    ForEachAwakeComponent([](Component& component) { component.OnApplicationQuit(); });
}

GameObject* Scene::FindRoot(std::string_view name) const {
    const auto found = std::ranges::find(roots, name, &GameObject::Name);
    return found == roots.end() ? nullptr : *found;
}

GameObject* Scene::Find(std::string_view name) const {
    GameObject* found = nullptr;
    for (GameObject* root : roots) {
        root->ForEachInTree([&](GameObject& object) {
            if (!found && object.ActiveInHierarchy() && object.Name == name) found = &object;
        });
    }
    return found;
}

std::vector<GameObject*> Scene::FindWithTag(std::string_view tag) const {
    std::vector<GameObject*> found;
    for (GameObject* root : roots) {
        root->ForEachInTree([&](GameObject& object) {
            if (object.ActiveInHierarchy() && object.Tag == tag) found.push_back(&object);
        });
    }
    return found;
}

GameObject& Scene::CreateDetached(std::string name) {
    std::unique_ptr<GameObject> owned(new GameObject);
    GameObject& object = *owned;
    objects.emplace(&object, std::move(owned));
    object.Name = std::move(name);
    detachedRoots.push_back(&object);
    return object;
}

void Scene::Attach(GameObject& object, GameObject* parent) {
    if (parent && parent->tearingDown) ThrowMissingReference();
    // `Siblings()` depends on where the object is now, so the old list is left before `parent` and
    // `inScene` change and the new one joined after.
    std::erase(object.Siblings(), &object);
    object.parent = parent;
    object.inScene = true;
    object.Siblings().push_back(&object);
    object.InvalidateWorldMatrix();
    object.RefreshActivity();
}

}  // namespace Engine
