/*
 * Converts a list of road pieces to JSON and back. The macros generate the conversions for each
 * type, and both functions rely on them for the elements.
 */
#include "track/procedural/road_serializer.h"

#include <istream>
#include <nlohmann/json.hpp>
#include <ostream>

namespace Brimvale {
namespace Math {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Vector3, x, y, z)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Line3D, start, end)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Quad3D, p0, p1, p2, p3)

}  // namespace Math

// Each member's name is its JSON key, and reading requires every key listed, so renaming or adding
// one makes existing files unreadable.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(RoadPiece, Road, Up, HalfWidth, Bounds, Distance, ConnectToPrev, ConnectToNext,
                                   NormalizedDistanceWithinTrackPiece, LeftGravelWidth, RightGravelWidth, HasLeftWall,
                                   HasRightWall, MaterialIndex, EventID, TriggerEventsMidAir, InvisibleTrack,
                                   NonCollidableTrack, NonRespawnableArea, InvisibleLeftGravel, InvisibleRightGravel,
                                   LeftWallDirection, RightWallDirection, AllowTrick, TrackSurface)

void RoadSerializer::Serialize(std::span<const RoadPiece> roadPieces, std::ostream& fs) {
    // Building the array explicitly writes an empty road as `[]`. The flush brings buffered write
    // errors out before the check.
    fs << nlohmann::json(nlohmann::json::array_t(roadPieces.begin(), roadPieces.end())).dump() << std::flush;
    if (!fs) throw std::runtime_error("The road list could not be written.");
}

std::vector<RoadPiece> RoadSerializer::Deserialize(std::istream& fs) {
    return nlohmann::json::parse(fs).get<std::vector<RoadPiece>>();
}

}  // namespace Brimvale
