#include "support/shipped_tracks.h"

#include "support/math_assertions.h"
#include "track/procedural/road_generator.h"
#include "track/road_util.h"
#include "track/world_configuration.h"

namespace Brimvale {
namespace {

using Math::Vector3;

TEST(ShippedTracks, HaveOneSmoothRoadThatStartsLevel) {
    for (const std::string& id : ShippedTrackIDs()) {
        SCOPED_TRACE(id);
        const std::vector<RoadPiece>& road = ShippedRoad(id);
        // A run against the clock needs more road than the fastest car covers in its minute, and a sprint a long road
        // past its line for the finished cars to race on while the result is read.
        const float longest = id == "TRACK_MINUTEDASH" || id == "TRACK_SPRINTFIELD" ? 7500 : 4200;
        EXPECT_GT(RoadUtil::TotalDistance(road), 1300);
        EXPECT_LT(RoadUtil::TotalDistance(road), longest);
        for (std::size_t i = 1; i < road.size(); ++i) {
            const RoadPiece& before = road[i - 1];
            const RoadPiece& piece = road[i];
            ASSERT_TRUE(before.ConnectToNext && piece.ConnectToPrev) << "at " << piece.Distance;
            ASSERT_EQ(piece.Bounds.p0, before.Bounds.p3) << "at " << piece.Distance;
            if (piece.Distance < 100) {
                ASSERT_TRUE(IsNear(piece.Up, WorldConfig.Up)) << "the grid would roll";
            }
            if (piece.NonCollidableTrack || before.NonCollidableTrack) continue;
            ASSERT_GT(Vector3::Dot(piece.Up, before.Up), Math::Util::Cos(7)) << "a kink at " << piece.Distance;
        }
        if (road.back().ConnectToNext) {
            EXPECT_TRUE(IsNear(road.back().Bounds.p2, road.front().Bounds.p1, 0.01f));
        }
    }
}

TEST(ShippedTracks, TheProceduralRoadDoesNotCrossItself) {
    EXPECT_FALSE(RoadGenerator::HasOverlap(ShippedRoad("TRACK_WILDCARD")));
}

}  // namespace
}  // namespace Brimvale
