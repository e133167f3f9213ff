#pragma once

#include <vector>

#include "track/road_piece.h"

namespace Testing {

/// Lays a road like a toy track, in pieces of about 2 m, from the origin along the world's forward axis.
class RoadBuilder {
public:
    static constexpr float kHalfWidth = 12;

    /// Both sides get gravel of this share of the road's width, and perhaps a wall outside it.
    RoadBuilder& Sides(float gravelWidth, bool walls);

    RoadBuilder& Straight(float metres) { return Lay(metres, 0, 0, 0); }
    /// Positive turns right.
    RoadBuilder& Bend(float degrees, float radius);
    /// Positive curves upwards.
    RoadBuilder& Slope(float degrees, float radius);
    /// Rolls the road over a straight; positive raises the left edge.
    RoadBuilder& Bank(float degrees, float metres) { return Lay(metres, 0, 0, degrees); }
    /// A stretch without a surface, over which cars may flip.
    RoadBuilder& Gap(float metres);

    /// A road that ends where it starts becomes a circuit.
    std::vector<Brimvale::RoadPiece> Build() const;

    Brimvale::RoadFeatures Features;  ///< Of the pieces laid from now on.

private:
    RoadBuilder& Lay(float metres, float turnDeg, float pitchDeg, float bankDeg);
    Brimvale::Math::Vector3 Turned(Brimvale::Math::Vector3 v) const;

    std::vector<Brimvale::RoadPiece> pieces;
    Brimvale::Math::Vector3 end;
    float heading = 0;
    float pitch = 0;
    float bank = 0;
};

/// A level circuit with five right-hand corners and one left, lined with gravel and walls.
std::vector<Brimvale::RoadPiece> SixCornerCircuit(float radius, float straightScale = 1);

}  // namespace Testing
