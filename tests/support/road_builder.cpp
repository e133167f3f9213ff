/*
 * Turns a chain of calls into road pieces. Lay does the work: it moves the shared end point and
 * the heading, pitch and bank angles along piece by piece, so each call continues where the last
 * one stopped, with the Features set at that moment. Build then works on a copy, which it closes
 * if the road came back to the origin.
 */
#include "support/road_builder.h"

#include "track/road_util.h"
#include "track/world_configuration.h"

namespace Testing {

using namespace Brimvale;
using Math::Quaternion;
using Math::Vector3;

RoadBuilder& RoadBuilder::Sides(float gravelWidth, bool walls) {
    Features.LeftGravelWidth = Features.RightGravelWidth = gravelWidth;
    Features.HasLeftWall = Features.HasRightWall = walls;
    return *this;
}

RoadBuilder& RoadBuilder::Bend(float degrees, float radius) {
    // The length is that of the arc, so 90 degrees at radius 20 lay 31.4 m; the sign only steers
    // the turn.
    return Lay(std::abs(degrees) * Math::Util::kDegToRad * radius, degrees, 0, 0);
}

RoadBuilder& RoadBuilder::Slope(float degrees, float radius) {
    return Lay(std::abs(degrees) * Math::Util::kDegToRad * radius, 0, degrees, 0);
}

RoadBuilder& RoadBuilder::Gap(float metres) {
    // Lay copies Features into its pieces, so they are replaced as a whole, walls and gravel
    // included, and put back afterwards.
    const RoadFeatures before = Features;
    Features = {.NonCollidableTrack = true, .NonRespawnableArea = true, .AllowTrick = true};
    Straight(metres);
    Features = before;
    return *this;
}

Vector3 RoadBuilder::Turned(Vector3 v) const {
    // The rightmost rotation acts first: bank, then pitch, then heading.
    return Quaternion::AngleAxis(heading, WorldConfig.Up) * Quaternion::AngleAxis(-pitch, WorldConfig.Right) *
           Quaternion::AngleAxis(-bank, WorldConfig.Forward) * v;
}

RoadBuilder& RoadBuilder::Lay(float metres, float turnDeg, float pitchDeg, float bankDeg) {
    // Rounded up, so 5 m become three pieces of 1.67 m.
    const float count = std::ceil(metres / 2);
    // Half of the turn comes before the piece advances and half after, so the piece points along
    // its mean direction, and neighbours compute the same edge at their joint.
    const auto turnHalfAPiece = [&] {
        heading += turnDeg / count / 2;
        pitch += pitchDeg / count / 2;
        bank += bankDeg / count / 2;
    };
    for (int i = 0; i < static_cast<int>(count); ++i) {
        RoadPiece piece{Features};
        const Vector3 start = end;
        const Vector3 startRight = Turned(WorldConfig.Right) * kHalfWidth;
        turnHalfAPiece();
        end += Turned(WorldConfig.Forward) * (metres / count);
        piece.Up = Turned(WorldConfig.Up);
        turnHalfAPiece();
        const Vector3 endRight = Turned(WorldConfig.Right) * kHalfWidth;

        piece.Road = {start, end};
        piece.HalfWidth = kHalfWidth;
        piece.Bounds = {start - startRight, start + startRight, end + endRight, end - endRight};
        piece.ConnectToPrev = !pieces.empty();
        piece.ConnectToNext = true;
        pieces.push_back(piece);
    }
    return *this;
}

std::vector<RoadPiece> RoadBuilder::Build() const {
    // Needs at least one piece. The copy leaves the builder free to lay more.
    std::vector<RoadPiece> road = pieces;
    RoadPiece& last = road.back();
    last.ConnectToNext = end.magnitude() < 1;
    if (last.ConnectToNext) {
        // Removes the rounding drift at the joint: p0 and p3 are left corners, p1 and p2 right
        // ones.
        last.Road.end = road.front().Road.start;
        last.Bounds.p3 = road.front().Bounds.p0;
        last.Bounds.p2 = road.front().Bounds.p1;
    }
    RoadUtil::RecalculateDistances(road);
    return road;
}

std::vector<RoadPiece> SixCornerCircuit(float radius, float straightScale) {
    // An L: its long sides are as long as the two short ones opposite, and their two corners.
    const float side = 100 * straightScale;
    const float longSide = 2 * side + 2 * radius;
    RoadBuilder road;
    road.Sides(0.3f, true).Straight(longSide / 2).Bend(90, radius);
    road.Straight(side).Bend(90, radius).Straight(side).Bend(-90, radius).Straight(side).Bend(90, radius);
    road.Straight(side).Bend(90, radius).Straight(longSide).Bend(90, radius).Straight(longSide / 2);
    return road.Build();
}

}  // namespace Testing
