/*
 * Builds meshes and wall objects from straight test roads and inspects the objects that result:
 * how the road is cut into chunks, which way the faces look, where walls stand and when they are
 * merged. Each test shapes its road pieces first and then calls Build, which replaces the
 * fixture's objects. In engine space the road runs along x, height is y, and z points to the left.
 */
#include "core/util/host_math.h"
#include "engine/assets/fields.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "support/math_assertions.h"
#include "support/test_roads.h"
#include "track/meshes/path_builder.h"
#include "track/meshes/road_builder.h"
#include "track/occlusion/occludee_object.h"
#include "track/track_fixture.h"

namespace Brimvale {
namespace {

using Engine::MeshRenderer;
using Engine::Vec3;
using testing::ElementsAre;

class RoadMeshes : public TrackFixture {
protected:
    // Two materials make index 1 valid and leave 99 out of range.
    RoadMeshes() { look.RoadMaterialLibrary.Materials.resize(2, look.RoadMaterialLibrary.Materials[0]); }

    void Build(const std::vector<RoadPiece>& road) { objects = BuildRoadPieces(road, look); }
    const MeshRenderer& RendererOf(std::string_view name) const {
        return *objects.roadPiecesRootGO->Find(name)->GetComponent<MeshRenderer>();
    }

    /// The metres of road in each chunk.
    std::vector<float> ChunkLengths() const {
        std::vector<float> lengths;
        for (const auto& chunk : objects.roadPieceGOs)
            lengths.push_back(std::round(chunk->GetComponent<MeshRenderer>()->WorldBounds().Size().x));
        return lengths;
    }

    // A copy, so that widening the material list does not touch the loaded asset.
    RoadLook look = *Engine::Assets::Load<RoadLook>("Tracks/road_look");
    RoadObjects objects;
};

TEST_F(RoadMeshes, ChunksEndAtAHundredPiecesAndWhereMaterialOrPrototypeChanges) {
    std::vector<RoadPiece> road = StraightRoad(300);
    const OccludeeGUID unknown{1, 2};
    for (int i = 40; i < 300; ++i) road[i].MaterialIndex = 1;
    for (int i = 60; i < 300; ++i) road[i].OccludeeGUID = unknown;
    // An index outside the library does not cut the road: the first chunk still runs over this
    // piece to 80 m.
    road[20].MaterialIndex = 99;
    Build(road);
    // Pieces are 2 m long. The changes at 40 and 60 end chunks of 80 and 40 m, and the remaining
    // 240 pieces split into 100, 100 and 40.
    EXPECT_THAT(ChunkLengths(), ElementsAre(80, 40, 200, 200, 80));
    EXPECT_EQ(objects.roadPiecesRootGO->Find("RightSide3")->GetComponent<OccludeeObject>()->ProxyObjectToProtoSubObject,
              515);
    ASSERT_EQ(log.Errors.size(), 3u);
    // The GUID is built with its low half first, {1, 2}, but printed with the high half first.
    EXPECT_EQ(log.Errors[0], "Track occludee prototype for GUID 00000000000000020000000000000001 was not found.");
}

TEST_F(RoadMeshes, AnIsolatedPieceIsStillDrawn) {
    std::vector<RoadPiece> road = StraightRoad(3);
    for (RoadPiece& piece : road) piece.ConnectToPrev = piece.ConnectToNext = false;
    Build(road);
    // With no neighbour to share a chunk with, each 2 m piece becomes its own.
    EXPECT_THAT(ChunkLengths(), ElementsAre(2, 2, 2));
    Build({});
    EXPECT_TRUE(objects.roadPiecesRootGO->Children().empty());
}

TEST_F(RoadMeshes, EveryFaceOfTheSlabLooksOutwards) {
    std::vector<RoadPiece> road = StraightRoad(2, 10);
    for (const float gravel : {0.0f, 0.25f}) {
        for (RoadPiece& piece : road) piece.LeftGravelWidth = piece.RightGravelWidth = gravel;
        Build(road);
        float volume = 0;
        for (const char* name : {"RoadPiece0", "LeftSide0", "RightSide0"}) {
            const Engine::MeshData& mesh = RendererOf(name).Mesh->Data();
            // Seen from a point off every face's plane, a missing or flipped face changes the signed volume.
            const auto corner = [&](std::size_t i) {
                return RendererOf(name).Object().TransformPoint(mesh.Vertices[mesh.Indices[i]].Position) -
                       Vec3(3, 5, 7);
            };
            for (std::size_t i = 0; i < mesh.Indices.size(); i += 3)
                volume += glm::dot(corner(i), glm::cross(corner(i + 1), corner(i + 2))) / 6;
        }
        // The slab is 20 m long, 24 m wide and 1 m thick, 480 cubic metres. Gravel of 0.25 adds 6
        // m on each side, which makes 36 m and 720.
        EXPECT_NEAR(volume, 20 * 24 * (1 + 2 * gravel), 0.1);
    }
    EXPECT_FLOAT_EQ(RendererOf("LeftSide0").Mesh->Data().Vertices.back().Uv.y, 2 * 100 / 32.0f);
}

TEST_F(RoadMeshes, WallsStandOnTheirEdgesEvenBesideInvisibleRoadAndAreMerged) {
    std::vector<RoadPiece> road = StraightRoad(3);
    for (RoadPiece& piece : road) {
        piece.InvisibleTrack = piece.HasLeftWall = piece.HasRightWall = true;
        piece.LeftGravelWidth = piece.RightGravelWidth = 0.25f;
        piece.RightWallDirection = WallDirection::StraightBetweenGravelAndTrack;
    }
    Build(road);
    // The chunk object still exists for an invisible road; only its triangles are left out.
    EXPECT_EQ(RendererOf("RoadPiece0").Mesh->TriangleCount(), 0u);
    ASSERT_EQ(objects.wallGOs.size(), 6u);
    // Walls alternate left and right, so 2 and 3 belong to the second piece, which starts at x =
    // 2. The left one stands outside the gravel at 12 + 0.25 * 24 = 18, the right one between
    // gravel and track at -12.
    EXPECT_TRUE(IsNear(Math::ToBrimvale(objects.wallGOs[2]->Position()), {2, 1, 18}));
    EXPECT_TRUE(IsNear(Math::ToBrimvale(objects.wallGOs[3]->Position()), {2, 1, -12}));
    EXPECT_TRUE(IsNear(Math::ToBrimvale(objects.wallGOs[3]->Right()), {1, 0, 0}));

    // Merging waits for a frame: the single walls are then switched off and one mesh spans all
    // three pieces, with its centre at x = 3 of 6 m.
    RunFrame();
    EXPECT_FALSE(objects.wallGOs[0]->ActiveSelf());
    EXPECT_NEAR(RendererOf("LeftWalls0").WorldBounds().Center().z, 18, 0.3);
    EXPECT_NEAR(RendererOf("LeftWalls0").WorldBounds().Center().x, 3, 1e-3);
}

TEST_F(RoadMeshes, TheDiagnosticLineFloatsOverItsLane) {
    // Lane position 0 is the left edge, z = 12, and 1 is the right edge, z = -12.
    const std::vector<PathPiece> path = {{.distance = 0, .x = 0, .speed = 0}, {.distance = 2, .x = 1, .speed = 1}};
    const auto* line = BuildPath(StraightRoad(2), path, "Line", look).at(0)->GetComponent<Engine::LineRenderer>();
    EXPECT_THAT(line->Points, ElementsAre(Vec3(0, 0.25f, 12), Vec3(2, 0.25f, -12)));
    EXPECT_EQ(line->EndColor.g, 1);
}

}  // namespace
}  // namespace Brimvale
