/*
 * Turns the road into triangle meshes for the physics engine, with one set of meshes for each run
 * of up to 30 pieces. Each piece is sampled in three rows across, which are cut into road strips
 * and gravel strips at the sides. A batch must have all its pieces before its objects are created,
 * because the centre, the normals and the flat distances are computed from the finished meshes.
 */
#include "race/road/road_collision_builder.h"

#include <algorithm>

#include "foundation/easing.h"
#include "race/road/collision_mesh.h"
#include "race/road/flat_region_index.h"
#include "track/road_piece.h"
#include "vehicle/physics.h"

namespace Brimvale {

using Math::Vector3;

namespace {

constexpr std::size_t kCollisionRoadPiecesPerBatch = 30;
constexpr int kStripsAcrossRoad = 6;
constexpr float kRimOverhang = 0.5f;       ///< m by which the mesh is wider than the road, on each side.
constexpr float kGravelPlaneDistance = 1;  ///< m for which gravel is taken to be flat.

/// A line across a piece, from rim to rim.
struct Row {
    // `Across` reaches all the way to the right rim, so Left + Across * x is the point at share x
    // of the width. Shares below 0 or above 1 lie beyond the rims, which is where the gravel goes.
    Vector3 Left;
    Vector3 Across;
    float RoadDistance = 0;
};
using Rows = std::array<Row, CollisionMesh::RowsPerStrip>;

/// The edges run on curves through the neighbours' corners, so that bends and crests are rounder than the pieces.
Rows RowsOf(const std::vector<RoadPiece>& roadPieces, std::size_t index) {
    using Math::Easing::Curve3DGen::CubicCentripetalCatmullRom;
    const RoadPiece& piece = roadPieces[index];
    const Math::Quad3D& own = piece.Bounds;
    // The piece's own corners stand in for a neighbour that is missing or not connected. This
    // keeps the index within the list and stops the far side of a break from bending the curve.
    const Math::Quad3D& prev = piece.ConnectToPrev && index > 0 ? roadPieces[index - 1].Bounds : own;
    const Math::Quad3D& next =
        piece.ConnectToNext && index + 1 < roadPieces.size() ? roadPieces[index + 1].Bounds : own;
    const auto leftEdge = CubicCentripetalCatmullRom(prev.p0, own.p0, own.p3, next.p3);
    const auto rightEdge = CubicCentripetalCatmullRom(prev.p1, own.p1, own.p2, next.p2);

    Rows rows;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        // 0, 0.5 and 1 for the three rows.
        const float t = static_cast<float>(row) / static_cast<float>(rows.size() - 1);
        const Vector3 left = leftEdge(t);
        const Vector3 across = rightEdge(t) - left;
        const Vector3 overhang = across.normalized() * kRimOverhang;
        // Doubled because the left end has already moved outwards: a road 10 m wide becomes 11 m,
        // starting 0.5 m further left.
        rows[row] = {left - overhang, across + overhang * 2, piece.Distance + t * piece.Length()};
    }
    return rows;
}

/// Adds the strip between two shares of the rim-to-rim width.
void AddStrip(CollisionMesh& mesh, const Rows& rows, float leftX, float rightX) {
    std::array<CollisionMesh::Rung, CollisionMesh::RowsPerStrip> rungs;
    std::ranges::transform(rows, rungs.begin(), [&](const Row& row) {
        return CollisionMesh::Rung{row.Left + row.Across * rightX, row.Left + row.Across * leftX};
    });
    mesh.AddStrip(rungs);
}

/// The meshes of a run of consecutive pieces.
class Batch {
public:
    void Add(const RoadPiece& piece, const Rows& rows) {
        // A piece without road surface can still have gravel.
        if (!piece.NonCollidableTrack) AddRoadSurface(rows);
        // The gravel width is used as a share of the rim-to-rim width: 0.2 beside 11 m gives a
        // strip of 2.2 m.
        if (piece.HasLeftGravel()) AddStrip(leftGravel, rows, -piece.LeftGravelWidth, 0);
        if (piece.HasRightGravel()) AddStrip(rightGravel, rows, 1, 1 + piece.RightGravelWidth);
    }

    void CreateObjects(IPhysics& physics, std::vector<ICollisionObject*>& objects) {
        // Vertices near their object's origin keep their precision far from the world's.
        const Vector3 center = road.Center();
        // All three meshes move by the road's centre, and passing it on as the object's position
        // puts them back in place. In a batch without road surface the centre is zero, so its
        // gravel keeps world coordinates.
        for (CollisionMesh* mesh : {&road, &leftGravel, &rightGravel}) {
            // A batch without gravel yields just the road object.
            if (mesh->Indices.empty()) continue;
            mesh->Translate(-center);
            const std::vector<Vector3> normals = mesh->CalculateNormals();
            // Works only while `flatRegions` has one entry per road vertex in the same order,
            // which AddRoadSurface keeps up.
            const std::vector<float> planeDistances =
                mesh == &road ? flatRegions.CalculateApproxDistanceToPlaneEdge(road.Vertices, normals)
                              : std::vector<float>(normals.size(), kGravelPlaneDistance);
            objects.push_back(&physics.CreateTriangleMeshCollisionObjectWithNormalsAndCustomInfo(
                center, mesh->Indices, mesh->Vertices, normals, planeDistances, 0, CollisionTypes::Road,
                CollisionTypes::Car | CollisionTypes::SuspensionRay));
        }
    }

private:
    void AddRoadSurface(const Rows& rows) {
        // Each strip brings its own 6 vertices, so a piece has 36, with those on inner seams
        // stored twice.
        for (int strip = 0; strip < kStripsAcrossRoad; ++strip) {
            const float leftX = static_cast<float>(strip) / kStripsAcrossRoad;
            const float rightX = static_cast<float>(strip + 1) / kStripsAcrossRoad;
            AddStrip(road, rows, leftX, rightX);
            for (const Row& row : rows) {
                const float width = row.Across.magnitude();
                // Right before left, row by row, as CollisionMesh::AddStrip stores them. Any other
                // order would give vertices the flat distances of others.
                for (const float x : {rightX, leftX}) flatRegions.AddVertex(x * width, width, row.RoadDistance);
            }
        }
    }

    CollisionMesh road;
    CollisionMesh leftGravel;
    CollisionMesh rightGravel;
    FlatRegionIndex flatRegions;
};

}  // namespace

std::vector<ICollisionObject*> CreateRoadCollisionObjects(IPhysics& physics, const std::vector<RoadPiece>& roadPieces) {
    std::vector<ICollisionObject*> objects;
    // 70 pieces make batches of 30, 30 and 10.
    for (std::size_t first = 0; first < roadPieces.size(); first += kCollisionRoadPiecesPerBatch) {
        const std::size_t end = std::min(first + kCollisionRoadPiecesPerBatch, roadPieces.size());
        Batch batch;
        // RowsOf gets the whole road and not just the batch, so the curves at a batch's ends still
        // follow the neighbours beyond it and the meshes meet.
        for (std::size_t i = first; i < end; ++i) batch.Add(roadPieces[i], RowsOf(roadPieces, i));
        batch.CreateObjects(physics, objects);
    }
    return objects;
}

}  // namespace Brimvale
