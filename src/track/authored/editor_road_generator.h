#pragma once

#include <optional>

#include "foundation/quaternion.h"
#include "track/i_road_generator.h"

namespace Brimvale {

/// Spans road pieces between the control points of one track piece. Everything here is in the view frame.
class EditorRoadGenerator : public IRoadGenerator {
public:
    struct ControlPoint {
        Math::Vector3 Position;
        Math::Quaternion Orientation;
        float HalfWidth = 0.0f;
    };

    /// One piece fewer than there are points, with distances counted from the first.
    std::vector<RoadPiece> Generate() override;

    std::vector<ControlPoint> Points;
    RoadFeatures Features;
    int MaterialIndex = 0;
    OccludeeGUID Occludee;
    /// The last bounds of the track piece before, when this one starts where that ends.
    std::optional<Math::Quad3D> PrevPieceBounds;
    bool IsConnectedToNext = false;
};

}  // namespace Brimvale
