/*
 * Generates roads from fixed seeds and checks the joints, distances, overlaps and banking of the
 * result, then sends one through the serializer and back. The expected sizes and the list of
 * overlapping seeds belong to the current generator, so a change in how it draws its random
 * numbers moves them.
 */
#include <sstream>

#include "support/math_assertions.h"
#include "support/test_roads.h"
#include "track/procedural/road_generator.h"
#include "track/procedural/road_serializer.h"

namespace Brimvale {
namespace {

std::vector<RoadPiece> RoadOfSeed(int seed) {
    return RoadGenerator(seed, kProceduralRoadConfiguration).Generate();
}

TEST(RoadGenerator, MakesOneConnectedRoadWithTrueDistances) {
    const std::vector<RoadPiece> road = RoadOfSeed(1);
    ASSERT_EQ(road.size(), 128u);
    EXPECT_NEAR(RoadUtil::TotalDistance(road), 2341, 1);
    EXPECT_FALSE(road.front().ConnectToPrev || road.back().ConnectToNext);
    for (std::size_t i = 1; i < road.size(); ++i) {
        const RoadPiece& before = road[i - 1];
        ASSERT_TRUE(before.ConnectToNext && road[i].ConnectToPrev);
        ASSERT_EQ(road[i].Road.start, before.Road.end);
        ASSERT_EQ(road[i].Bounds.p0, before.Bounds.p3);
        ASSERT_EQ(road[i].Bounds.p1, before.Bounds.p2);
        // Exact equality holds only if each distance is the running sum of the lengths before it,
        // with no rounding in between.
        ASSERT_EQ(road[i].Distance, before.Distance + before.Length());
    }
    EXPECT_EQ(RoadOfSeed(1).back().Road.end, road.back().Road.end);
    EXPECT_TRUE(RoadGenerator(1, {20, 25, 35, 2, -100, 0}).Generate().empty());
}

TEST(RoadGenerator, ReturnsAnOverlappingRoadWhenTheSeedGivesNoOther) {
    for (int seed = 1; seed <= 10; ++seed)
        EXPECT_EQ(RoadGenerator::HasOverlap(RoadOfSeed(seed)), seed == 6 || seed == 10) << seed;
}

TEST(RoadGenerator, BankingRaisesOneEdgeAndKeepsTheJointsShut) {
    std::vector<RoadPiece> road = StraightRoad(4);
    // Negative curvature bends to the right, so the left edge p3 rises and the right edge p2 sinks
    // by the same amount, keeping the centre line level.
    RoadGenerator::AddBanking(road, std::vector<PathPiece>(4, {.curvature = -0.003f}));
    // The target is 7.5 m, of which the first banked piece reaches half; stitching halves that again.
    EXPECT_NEAR(Math::Vector3::Dot(road[1].Bounds.p3, WorldConfig.Up), 1.875, 1e-4);
    EXPECT_NEAR(Math::Vector3::Dot(road[1].Bounds.p2, WorldConfig.Up), -1.875, 1e-4);
    EXPECT_EQ(road[2].Bounds.p0, road[1].Bounds.p3);
}

TEST(RoadSerializer, ReadsBackWhatItWroteAndRefusesAnythingElse) {
    std::vector<RoadPiece> road = RoadOfSeed(2);
    road[5].EventID = "pad";
    road[5].TrackSurface = TrackSurface::Icy;
    std::stringstream file;
    RoadSerializer::Serialize(road, file);
    // The surface is stored as its number, so renumbering the enum would change the meaning of
    // saved roads.
    EXPECT_NE(file.str().find(R"("TrackSurface":10)"), std::string::npos);
    const std::vector<RoadPiece> read = SerializedRoadGenerator(file).Generate();
    ASSERT_EQ(read.size(), road.size());
    EXPECT_EQ(read[5].EventID, "pad");
    EXPECT_EQ(read.back().Bounds.p2, road.back().Bounds.p2);

    for (const char* text : {"[{", "{}", R"([{"Road": 3}])"}) {
        std::istringstream broken(text);
        EXPECT_ANY_THROW(RoadSerializer::Deserialize(broken)) << text;
    }
}

}  // namespace
}  // namespace Brimvale
