#pragma once

#include "core/util/host_math.h"
#include "engine/scene/math.h"

/// The engine's rotation conventions, for the game's math types. Authoring needs them because Quaternion::Euler turns
/// in another order, in which a banked turn has no single roll angle.
namespace Brimvale::SceneRotation {

/// Rolls about Z, then pitches about X, then yaws about Y.
inline Math::Quaternion Euler(Math::Vector3 degrees) {
    return Math::ToBrimvale(Engine::Euler(Math::ToHost(degrees)));
}
inline Math::Quaternion Euler(float pitch, float yaw, float roll) {
    return Euler({pitch, yaw, roll});
}

/// The inverse of Euler, each angle in [0, 360).
inline Math::Vector3 EulerAngles(Math::Quaternion rotation) {
    return Math::ToBrimvale(Engine::EulerAngles(Math::ToHost(rotation)));
}

inline Math::Quaternion Look(Math::Vector3 forward, Math::Vector3 up = Math::Vector3::up) {
    return Math::ToBrimvale(Engine::LookRotation(Math::ToHost(forward), Math::ToHost(up)));
}

}  // namespace Brimvale::SceneRotation
