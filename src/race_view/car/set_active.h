#pragma once

#include <vector>

#include "engine/scene/game_object.h"

namespace Brimvale {

/// Switches those of the objects that exist and are not that way yet.
inline void SetActive(const std::vector<Engine::Ref<Engine::GameObject>>& objects, bool active) {
    for (Engine::GameObject* object : objects) {
        if (object && object->ActiveSelf() != active) object->SetActive(active);
    }
}

}  // namespace Brimvale
