/*
 * Hands out and takes back the numbered slots behind each `Ref`, so that a stale handle is
 * recognised by its generation.
 */
#include "engine/scene/ref.h"

#include <stdexcept>

namespace Engine {

SceneEntity::SceneEntity() {
    static uint32_t lastGeneration = 0;
    if (freeSlots.empty()) {
        freeSlots.push_back(static_cast<uint32_t>(slots.size()));
        slots.emplace_back();
    }
    // Counting starts at 1, since `EntityId::Find` takes generation 0 as none.
    id = {freeSlots.back(), ++lastGeneration};
    freeSlots.pop_back();
    slots[id.Index] = {this, id.Generation};
}

SceneEntity::~SceneEntity() {
    ReleaseSlot();
}

void SceneEntity::ReleaseSlot() {
    // The slot may have been released before the destructor runs; freeing it twice would give two
    // entities one slot.
    if (IsDestroyed()) return;
    slots[id.Index] = {};
    freeSlots.push_back(id.Index);
}

void ThrowMissingReference() {
    throw std::runtime_error("A scene reference is not set, or its target has been destroyed.");
}

}  // namespace Engine
