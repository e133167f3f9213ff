#pragma once

#include "core/util/host_math.h"
#include "engine/assets/fields.h"

// Lets designer data hold the game's math types, written like the engine's.

namespace Brimvale::Math {

inline void ReadData(const Engine::DataNode& node, Vector3& value) {
    Engine::Vec3 read(0.0f);
    Engine::ReadValue(node, read);
    value = ToBrimvale(read);
}

inline void ReadData(const Engine::DataNode& node, Quaternion& value) {
    Engine::Quat read = Engine::kNoRotation;
    Engine::ReadValue(node, read);
    value = ToBrimvale(read);
}

}  // namespace Brimvale::Math
