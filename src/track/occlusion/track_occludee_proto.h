#pragma once

#include <array>

#include "track/occlusion/occludee.h"

namespace Brimvale {

/// The objects that one chunk of road is drawn with.
enum class RoadSubObject { RoadPiece = 1, LeftSide, RightSide, LeftWalls, RightWalls };

/// Holds, on an authored track piece, the occlusion masks of the meshes that a race will build from it.
class TrackOccludeeProto : public Occludee {
public:
    std::array<AreaMask, 5> OccludedInAreaIdMask{};  ///< In the order of RoadSubObject.

    void Describe(Engine::Fields& fields) override;
    void ResetAllValues() override;

    AreaMask GetProtoOccludedInAreaIdMask(RoadSubObject protoSubObject) const {
        return OccludedInAreaIdMask.at(IndexOf(protoSubObject));
    }
    void SetProtoOccludedInAreaIdMask(RoadSubObject protoSubObject, AreaMask mask) {
        OccludedInAreaIdMask.at(IndexOf(protoSubObject)) = mask;
    }

private:
    static std::size_t IndexOf(RoadSubObject subObject) { return static_cast<std::size_t>(subObject) - 1; }
};

}  // namespace Brimvale
