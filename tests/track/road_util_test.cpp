/*
 * Checks the conversions between a distance along a road, a place local to one piece and a point
 * in the world. Small straight or evenly bent roads keep the expected values easy to work out by
 * hand. The ends are covered as well as the middles, and the wall offsets at the end need no road
 * at all.
 */
#include "track/road_util.h"

#include "support/math_assertions.h"
#include "support/test_roads.h"
#include "track/i_track_events.h"
#include "track/view_frame.h"
#include "track/world_configuration.h"

namespace Brimvale::RoadUtil {
namespace {

using Math::Vector3;

TEST(RoadUtil, FindsThePieceThatHoldsADistance) {
    // The pieces cover 0 to 10, 10 to 20 and 20 to 30, so 25 is halfway along index 2. A joint
    // belongs to the later piece, hence 10 gives index 1 with T 0. A distance off either end is
    // clamped to that end while the call returns false.
    const std::vector<RoadPiece> road = StraightRoad(3, 10);
    const struct {
        float Distance;
        int Index;
        float T;
        bool IsOnRoad;
    } cases[] = {{25, 2, 0.5f, true}, {35, 2, 1, false}, {-5, 0, 0, false}, {10, 1, 0, true}, {2, 0, 0.2f, true}};
    int index = -1;
    float t = -1;
    for (const auto& row : cases) {
        EXPECT_EQ(DistanceToRoadPiece(road, row.Distance, index, t), row.IsOnRoad) << row.Distance;
        EXPECT_EQ(index, row.Index) << row.Distance;
        EXPECT_FLOAT_EQ(t, row.T) << row.Distance;
    }
    EXPECT_FALSE(DistanceToRoadPiece({}, 5, index, t));
    EXPECT_TRUE(IsNear(CalculateRoadMedianForDistance(road, 99), WorldConfig.Forward * 30));
}

TEST(RoadUtil, ALapRunsToTheLineOfAnOpenRoadAndRoundAClosedOne) {
    struct LineEvents : ITrackEvents {
        bool HandlesEvent(std::string_view) const override { return true; }
        bool CountsLap(std::string_view eventID) const override { return eventID == "line"; }
    } events;
    std::vector<RoadPiece> road = StraightRoad(5, 10);
    road[1].EventID = "pad";
    road[3].EventID = road[4].EventID = "line";
    // The pad on piece 1 counts no lap, so the lap ends where the first line piece starts, at 3 *
    // 10 = 30.
    EXPECT_FLOAT_EQ(LapDistance(road, &events), 30);
    EXPECT_FLOAT_EQ(LapDistance(road, nullptr), 50);
    road.back().ConnectToNext = true;  // Coming round to the start counts the lap, and a checkpoint would count twice.
    EXPECT_FLOAT_EQ(LapDistance(road, &events), 50);
}

TEST(RoadUtil, BasisPutsACarOnTheRoadFacingForward) {
    const Math::Quaternion rotation = RoadBasisAsRotation(StraightRoad(1)[0]);
    EXPECT_TRUE(IsNear(rotation * Vector3::forward, WorldConfig.Forward));
    EXPECT_TRUE(IsNear(rotation * Vector3::right, WorldConfig.Right));
    EXPECT_TRUE(IsNear(kRaceToView * rotation * Vector3::up, Vector3::up));
    EXPECT_TRUE(IsNear(kRaceToView * Vector3(1, 2, 3), RaceToView({1, 2, 3})));
}

TEST(RoadUtil, LocatesAPointAboveTheOutsideOfABend) {
    const RoadPiece piece = RoadOfTurns(std::vector<float>(4, 20), 10)[2];
    const Vector3 onSurface = RoadLStoWS(piece, 0.1f, 0.25f);
    const Vector3 point = onSurface + piece.Up * 2;
    EXPECT_TRUE(IsNear(ProjectWSPointToRoadPiece(piece, point), onSurface));
    EXPECT_NEAR(WSPositionToRoadLSX(piece, RoadLStoWS(piece, -0.2f, 0.5f)), -0.2, 1e-4);
    // Piece 2 starts at 20 and the point is a quarter along it: 20 + 0.25 * 10 = 22.5, whatever
    // its height.
    EXPECT_NEAR(WSPositionToDistanceAccurate(piece, point, 0.1f), 22.5, 1e-3);
    for (const auto& [t, direction] : {std::pair(-0.01f, -1), {0.01f, 0}, {0.99f, 0}, {1.01f, 1}}) {
        EXPECT_EQ(CalculateAdvancementDirection(piece, RoadLStoWS(piece, 1.2f, t)), direction) << t;
    }
    // Three lengths along would be 50, but the result stops at the piece's end, 30.
    EXPECT_NEAR(WSPositionToDistanceApprox(piece, RoadLStoWS(piece, 0.5f, 3)), 30, 1e-3);
}

TEST(RoadDirectionCalculator, PlacesWallsBetweenRoadAndGravelEdge) {
    using RoadDirectionCalculator::CalculateWallOffset;
    EXPECT_EQ(CalculateWallOffset(WallDirection::Straight, 2, 0.25f), 2);
    EXPECT_EQ(CalculateWallOffset(WallDirection::StraightBetweenGravelAndTrack, 2, 0.25f), 0);
    // A quarter of the way out to a gravel width of 2 is 0.5, and a quarter of the way back in is
    // 2 - 0.5 = 1.5.
    EXPECT_EQ(CalculateWallOffset(WallDirection::DiagonalFromTrackToGravel, 2, 0.25f), 0.5f);
    EXPECT_EQ(CalculateWallOffset(WallDirection::DiagonalFromGravelToTrack, 2, 0.25f), 1.5f);
    EXPECT_THROW(CalculateWallOffset(WallDirection{4}, 2, 0), std::logic_error);
}

}  // namespace
}  // namespace Brimvale::RoadUtil
