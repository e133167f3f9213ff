/*
 * Turns a component's own switch and its object's activity into callbacks. Changes to either end
 * in `Refresh`, which compares remembered flags with the present state, so a call without a change
 * does nothing.
 */
#include "engine/scene/component.h"

#include "engine/base/log.h"
#include "engine/scene/scene.h"

namespace Engine {

void Component::SetEnabled(bool value) {
    if (enabled == value) return;
    enabled = value;
    Refresh();
}

CoroutineId Component::StartCoroutine(Coroutine coroutine) {
    if (Scene::IsTearingDown(*this) || !object->ActiveInHierarchy()) return CoroutineId::None;
    // Set first, because the sequence starts running inside `Start` and may deactivate the object,
    // which stops sequences only if this is set.
    hasCoroutines = true;
    return Scene::Current().coroutines.Start(*this, std::move(coroutine));
}

void Component::StopCoroutine(CoroutineId id) {
    Scene::Current().coroutines.Stop(id);
}

void Component::StopAllCoroutines() {
    if (std::exchange(hasCoroutines, false)) Scene::Current().coroutines.StopAll(*this);
}

void Component::Refresh() {
    // Asked anew after each callback, since one may deactivate or destroy the object.
    const auto isLive = [this] { return !Scene::IsTearingDown(*this) && object->ActiveInHierarchy(); };
    if (!isLive()) StopAllCoroutines();
    if (std::exchange(objectActive, isLive()) && !objectActive) LogExceptions([this] { OnObjectDeactivated(); });
    if (isLive() && !std::exchange(awake, true)) LogExceptions([this] { Awake(); });

    const bool shouldRun = enabled && isLive();
    // The flag changes before the callback, so a nested `Refresh` does not repeat it.
    if (std::exchange(running, shouldRun) == shouldRun) return;
    if (shouldRun) {
        Scene::Current().Schedule(*this);
        LogExceptions([this] { OnEnable(); });
    } else {
        LogExceptions([this] { OnDisable(); });
    }
}

}  // namespace Engine
