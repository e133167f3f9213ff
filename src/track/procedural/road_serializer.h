#pragma once

#include <iosfwd>
#include <span>

#include "track/i_road_generator.h"

namespace Brimvale {

/// The file form of a road: a JSON array with one object per piece. Occlusion identifiers are not kept.
namespace RoadSerializer {

/// Throws std::runtime_error when the stream cannot be written.
void Serialize(std::span<const RoadPiece> roadPieces, std::ostream& fs);
/// Throws the JSON reader's error for anything but a road list.
std::vector<RoadPiece> Deserialize(std::istream& fs);

}  // namespace RoadSerializer

/// Serves a road that it reads once from a file.
class SerializedRoadGenerator : public IRoadGenerator {
public:
    explicit SerializedRoadGenerator(std::istream& fs) : roadPieces(RoadSerializer::Deserialize(fs)) {}

    std::vector<RoadPiece> Generate() override { return roadPieces; }

private:
    std::vector<RoadPiece> roadPieces;
};

}  // namespace Brimvale
