#pragma once

#include <span>
#include <vector>

#include "engine/scene/math.h"
#include "track/road_piece.h"

namespace Engine {
class GameObject;
}

namespace Brimvale {

/// A place on the road and the road's orientation there, in the view frame.
struct RoadPose {
    Engine::Vec3 Position;
    Engine::Quat Rotation;
    const RoadPiece* Piece = nullptr;
};

/// The point at a lane (road-local x), `height` metres above the surface. A distance beyond either end of a circuit
/// wraps round; on an open road it stops at that end. The road must not be empty.
RoadPose PoseOnRoad(std::span<const RoadPiece> road, float distance, float lane, float height = 0.0f);

/// The own road of the track, authored or procedural, that an object belongs to. Throws std::runtime_error for none.
std::vector<RoadPiece> BakeRoadAround(const Engine::GameObject& object);

}  // namespace Brimvale
