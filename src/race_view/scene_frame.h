#pragma once

#include "core/util/host_math.h"
#include "engine/scene/math.h"
#include "track/view_frame.h"

namespace Brimvale {

/// A point or direction of the race frame, in the scene.
inline Engine::Vec3 ToScene(Math::Vector3 vector) {
    return Math::ToHost(RaceToView(vector));
}

/// The rotation with which a body of the race is drawn.
inline Engine::Quat ToScene(Math::Quaternion orientation) {
    return Math::ToHost(kRaceToView * orientation);
}

}  // namespace Brimvale
