#pragma once

#include "foundation/quaternion.h"

// Tracks are authored and drawn in the view frame, where Y is up. It differs from the race frame by a quarter turn
// about X.

namespace Brimvale {

constexpr Math::Vector3 RaceToView(Math::Vector3 v) {
    return {v.x, -v.z, v.y};
}
constexpr Math::Vector3 ViewToRace(Math::Vector3 v) {
    return {v.x, v.z, -v.y};
}

/// The same turn as RaceToView. `kRaceToView * orientation` is the orientation with which a body is drawn.
inline constexpr Math::Quaternion kRaceToView{Math::Util::kRad2 / 2.0f, 0.0f, 0.0f, Math::Util::kRad2 / 2.0f};

}  // namespace Brimvale
