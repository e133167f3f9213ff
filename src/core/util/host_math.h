#pragma once

#include <glm/ext/quaternion_float.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "foundation/quaternion.h"

// Plain component copies between the game's math types and the engine's. No axis changes here.

namespace Brimvale::Math {

inline glm::vec2 ToHost(Vector2 v) {
    return {v.x, v.y};
}
inline glm::vec3 ToHost(Vector3 v) {
    return {v.x, v.y, v.z};
}
inline glm::quat ToHost(Quaternion q) {
    return {q.w, q.x, q.y, q.z};
}

inline Vector2 ToBrimvale(glm::vec2 v) {
    return {v.x, v.y};
}
inline Vector3 ToBrimvale(glm::vec3 v) {
    return {v.x, v.y, v.z};
}
inline Quaternion ToBrimvale(glm::quat q) {
    return {q.x, q.y, q.z, q.w};
}

}  // namespace Brimvale::Math
