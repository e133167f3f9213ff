/*
 * Turns road pieces into segments seen from above, runs the K1999 generator on them and checks the
 * resulting line and the lookups made on it. The line has one path piece for each road piece, with
 * x running from 0 at the left edge to 1 at the right. The lookup tests use straight roads, where
 * distances, indices and positions can be worked out by hand.
 */
#include "support/math_assertions.h"
#include "support/test_roads.h"
#include "track/racing_line/path_generator_k1999.h"
#include "track/racing_line/path_util.h"

namespace Brimvale {
namespace {

using Math::Vector2;
using Math::Vector3;
using PathUtil::IntersectionResult;

/// A level road seen from above, with its right-hand side to the right.
Vector2 FromAbove(Vector3 point) {
    // These roads run along +x with +y to the left, so a point 3 m ahead on the left edge, (3,
    // 12), becomes (-12, 3).
    return {-point.y, point.x};
}

RoadPath LineOf(const std::vector<RoadPiece>& road, float constrict = 0) {
    std::vector<PathGeneratorK1999::Segment> segments;
    for (const RoadPiece& piece : road) {
        const Math::Quad3D& quad = piece.Bounds;
        segments.push_back({static_cast<int>(segments.size()), constrict, piece.Distance, piece.Length(), quad.p0,
                            quad.p1, FromAbove(quad.p0), FromAbove(quad.p1)});
    }
    // Each segment carries only the edges at its start, so the end of the last piece is passed
    // separately.
    return RoadPath(PathGeneratorK1999().Calculate(segments, FromAbove(road.back().Road.end)));
}

/// 300 m of straight, a quarter turn over 100 m, 300 m of straight, and the same back again.
std::vector<RoadPiece> Chicane(float side) {
    // One entry for each 2 m piece: 550 make 1100 m, and 50 turns of 1.8 degrees make 90. The
    // bends cover pieces 150 to 199 and 350 to 399.
    std::vector<float> turns(550);
    std::fill_n(turns.begin() + 150, 50, side * 1.8f);
    std::fill_n(turns.begin() + 350, 50, side * -1.8f);
    return RoadOfTurns(turns);
}

TEST(RacingLine, RunsOutsideInsideOutsideThroughBendsOfEitherHand) {
    for (const float side : {1.0f, -1.0f}) {
        const RoadPath line = LineOf(Chicane(side));
        // Positive towards the inside of the first bend for either hand, as side flips the sign
        // along with the road.
        const auto towardsInside = [&](float distance) {
            return (PathUtil::CalculateRoadPathXForDistance(line, distance, false) - 0.5f) * side;
        };
        EXPECT_LT(towardsInside(250), -0.1f);
        EXPECT_GT(towardsInside(350), 0.2f);
        EXPECT_LT(towardsInside(450), -0.1f);
        // Piece 175 is the middle of the first bend, at 350 m. The road's own radius there is 100
        // / (pi / 2) = 63.7 m.
        const PathPiece& apex = line.PathPieces()[175];
        EXPECT_GT(-side * apex.curvature, 0);
        EXPECT_LT(-side * apex.curvature, 1 / 63.7f) << "the line is gentler than the road";
        // Speed grows with the square root of the radius: 100 m would give 10 / 20 = 0.5.
        EXPECT_NEAR(apex.speed, std::sqrt(1 / std::abs(apex.curvature)) / 20, 1e-5);
        for (const PathPiece& piece : line.PathPieces()) ASSERT_TRUE(piece.x >= 0 && piece.x <= 1);
    }
}

TEST(RacingLine, KeepsToTheMiddleWhenStraightShortOrConstricted) {
    for (const RoadPath& line : {LineOf(StraightRoad(200)), LineOf(RoadOfTurns({10, 10, 10})), LineOf(Chicane(1), 1)}) {
        for (const PathPiece& piece : line.PathPieces()) ASSERT_NEAR(piece.x, 0.5, 1e-3);
    }
}

TEST(RoadPath, LookupWrapsTheIndexButNotTheFraction) {
    const RoadPath line = LineOf(StraightRoad(40, 2.5f));
    // The road is 40 pieces of 2.5 m, 100 m in all. Past the end the index wraps but the fraction
    // stays at 1: 106 / 2.5 = 42.4 gives index 2 and not a fraction of 0.4. Before the start both
    // are 0.
    const struct {
        float Distance;
        int Index;
        float T;
    } cases[] = {{-3, 0, 0}, {6.25f, 2, 0.5f}, {7.6f, 3, 0.04f}, {99.9f, 39, 0.96f}, {100, 0, 1}, {106, 2, 1}};
    for (const auto& row : cases) {
        int index = -1;
        float t = -1;
        PathUtil::DistanceToRoadPath(line, row.Distance, index, t);
        EXPECT_EQ(index, row.Index) << row.Distance;
        EXPECT_NEAR(t, row.T, 1e-4) << row.Distance;
    }
    EXPECT_EQ(line.GetRoadPathIndexByDistance(NAN), 0);
    EXPECT_TRUE(line.GetRoadPathIndicesByRoadIndex(40).empty());
    // 98.75 m is half-way along the last piece. Without interpolation the answer is that piece's
    // start, 97.5; with it, the next point is the first of the road, and half-way from 97.5 to 0
    // is 48.75.
    EXPECT_TRUE(IsNear(PathUtil::CalculateRoadPositionForDistance(line, 98.75f, false), {97.5f, 0, 0}, 0.01f));
    EXPECT_TRUE(IsNear(PathUtil::CalculateRoadPositionForDistance(line, 98.75f, true), {48.75f, 0, 0}, 0.01f));
}

TEST(RoadPath, CachesFillASpanOfMetresThatStopsAtTheLap) {
    RoadPath line = LineOf(StraightRoad(50));
    const auto at = [](float distance) { return FullRoadPosition{.Distance = distance}; };
    // Whole metres are filled: 10.4 plus 5 covers metres 10 to 15, so 15.9 is found and 16 is not.
    // The span from 98 is cut at the lap and does not carry on at metre 1.
    line.AddRoadAheadCurvatureSignForDrift(at(10.4f), 5, -1);
    line.AddRoadAheadCurvatureSignForDrift(at(98), 5, 1);
    for (const auto& [distance, expected] :
         {std::pair(9.9f, 0), {10, -1}, {15.9f, -1}, {16, 0}, {98, 1}, {99, 0}, {1, 0}, {-4, 0}}) {
        // Starts at 7 to show that a miss writes 0 and does not leave the old value.
        float value = 7;
        EXPECT_EQ(line.TryGetRoadAheadCurvatureSignForDrift(at(distance), value), expected != 0) << distance;
        EXPECT_EQ(value, expected) << distance;
    }
    float dot = 0;
    EXPECT_FALSE(line.TryGetCachedNearbyCurvatureDot(at(10), dot));
    line.AddCachedNearbyCurvatureDot(at(10), 0.25f);
    // This lookup wraps: 110.5 m on a 100 m lap falls in metre 10.
    EXPECT_TRUE(line.TryGetCachedNearbyCurvatureDot(at(110.5f), dot));
    EXPECT_EQ(dot, 0.25f);
}

TEST(PathUtil, CarriesRoadPointsIntoThePathPlane) {
    const std::vector<RoadPiece> road = StraightRoad(10, 10);
    const RoadPath line = LineOf(road);
    // The road is 24 m wide, so X = 0.75 lies 0.25 * 24 = 6 m right of the middle. Points on
    // allowed gravel are pulled in to the edge at 12; points beyond what is allowed keep their
    // true offset but count as unmapped. The last piece gives no mapping, and the (1, 1) put in
    // beforehand is overwritten.
    const struct {
        int Piece;
        float X;
        bool WithGravel;
        bool IsMapped;
        Vector2 Expected;
    } cases[] = {
        {3, 0.75f, false, true, {6, 34}}, {3, 0.25f, false, true, {-6, 34}},    {3, -0.2f, true, true, {-12, 34}},
        {3, 1.4f, true, true, {12, 34}},  {3, -0.25f, false, false, {-18, 34}}, {3, -0.5f, true, false, {-24, 34}},
        {9, 0.5f, true, false, {}}};
    for (const auto& row : cases) {
        Vector2 mapped(1, 1);
        const Vector3 point = RoadUtil::RoadLStoWS(road[row.Piece], row.X, 0.4f);
        EXPECT_EQ(PathUtil::RoadPositionToRoadPathPosition(line, row.Piece, row.WithGravel, 0.3f, 0.5f, point, mapped),
                  row.IsMapped)
            << row.X;
        EXPECT_TRUE(IsNear(mapped, row.Expected, 1e-3f));
    }
}

TEST(PathUtil, FollowsASegmentToWhereItLeavesTheRoad) {
    const RoadPath line = LineOf(StraightRoad(10, 10));
    const auto& path = line.PathPieces();
    int roadIndex = 0;
    int pathIndex = 0;
    EXPECT_EQ(PathUtil::IntersectRoadPath(path, 1, {{0, 15}, {-20, 15}}, 0.01f), IntersectionResult::Left);
    // Half-way along, at (12, 45), the segment crosses the right edge, and 45 m lies in piece 4.
    // The next segment runs back past the start without crossing a side, so there is no hit and
    // the road index becomes -1.
    EXPECT_TRUE(PathUtil::IntersectRoadPath(path, 1, {{0, 15}, {24, 75}}, 0.01f, roadIndex, pathIndex));
    EXPECT_EQ(pathIndex, 4);
    EXPECT_FALSE(PathUtil::IntersectRoadPath(path, 1, {{0, 15}, {0, -75}}, 0.01f, roadIndex, pathIndex));
    EXPECT_EQ(roadIndex, -1);
}

TEST(PathUtil, InvertsTheBilinearMapOfAnyConvexQuad) {
    // The second quad is a parallelogram, for which the quadratic term of the inverse vanishes;
    // dividing by it would break there while the first quad still passed.
    for (const Math::Quad& quad :
         {Math::Quad{{0, 0}, {4, 1}, {5, 6}, {-1, 3}}, Math::Quad{{0, 0}, {4, 0}, {5, 2}, {1, 2}}}) {
        const Vector2 point =
            Vector2::Lerp(Vector2::Lerp(quad.p0, quad.p3, 0.7f), Vector2::Lerp(quad.p1, quad.p2, 0.7f), 0.2f);
        EXPECT_TRUE(IsNear(PathUtil::PathWSToPathLS(quad, point), {0.2f, 0.7f, 0}));
    }
}

}  // namespace
}  // namespace Brimvale
