/*
 * Turns road pieces into slabs with smoothed edge normals and running texture coordinates, and
 * slabs into the quads of a chunk's road and gravel meshes. MakeRoadSlabs takes the whole span at
 * once, because the normals and V of a slab depend on its neighbours. The RoadChunkMeshes methods
 * then take one slab together with its piece and append quads to Road, Left or Right, depending on
 * which gravel is shown.
 */
#include "track/meshes/road_slab.h"

#include "core/util/host_math.h"
#include "track/view_frame.h"

namespace Brimvale {
namespace {

using Engine::Vec2;
using Engine::Vec3;
using Edge = RoadSlab::Edge;
using Normals = RoadMeshBuilder::Corners<Vec3>;
using Uvs = RoadMeshBuilder::Corners<Vec2>;

constexpr float kScaledRoadWidth = 32.0f;

Vec3 InView(Math::Vector3 point) {
    return Math::ToHost(RaceToView(point));
}

// Gravel that is flagged invisible counts as absent, so AddSurface closes the side of the road
// itself there.
bool ShowsLeftGravel(const RoadPiece& piece) {
    return piece.HasLeftGravel() && !piece.InvisibleLeftGravel;
}
bool ShowsRightGravel(const RoadPiece& piece) {
    return piece.HasRightGravel() && !piece.InvisibleRightGravel;
}

Normals All(Vec3 normal) {
    return {normal, normal, normal, normal};
}
/// For a quad that runs left to right along one edge and back along the other.
Uvs Across(const Edge& first, const Edge& second) {
    // U goes from 0 on the left to 1 on the right, and V is constant along an edge. Passing the
    // same edge twice therefore gives a cap a single row of the texture.
    return {Vec2(0, first.V), Vec2(1, first.V), Vec2(1, second.V), Vec2(0, second.V)};
}

// Caps and sides take the surface normal turned about a fixed axis, whichever way the road runs.
Vec3 StartCapNormal(Vec3 n) {
    return {n.z, n.y, -n.x};
}
Vec3 EndCapNormal(Vec3 n) {
    return {-n.z, n.y, n.x};
}
Vec3 LeftFaceNormal(Vec3 n) {
    return {n.y, -n.x, n.z};
}
Vec3 RightFaceNormal(Vec3 n) {
    return {-n.y, n.x, n.z};
}

void AddStartCap(RoadMeshBuilder& mesh, const Edge& edge, Vec3 left, Vec3 right) {
    mesh.Quad({left, right, edge.Below(right), edge.Below(left)}, Across(edge, edge), All(StartCapNormal(edge.Normal)));
}

// The corners begin on the underside, unlike those of AddStartCap, because this face is seen from
// the far end, where left and right trade places. `uvs` must follow the same order: below left,
// below right, right, left.
void AddEndCap(RoadMeshBuilder& mesh, const Edge& edge, Vec3 left, Vec3 right, const Uvs& uvs) {
    mesh.Quad({edge.Below(left), edge.Below(right), right, left}, uvs, All(EndCapNormal(edge.Normal)));
}

// With `widthsOut` at 0 this is the side of the road itself, and otherwise the outer side of the
// gravel.
void AddLeftFace(RoadMeshBuilder& mesh, const RoadSlab& slab, float widthsOut) {
    const auto& [a, b] = slab;
    const Vec3 start = a.BeyondLeft(widthsOut), end = b.BeyondLeft(widthsOut);
    const Vec3 startNormal = LeftFaceNormal(a.Normal), endNormal = LeftFaceNormal(b.Normal);
    mesh.Quad({start, a.Below(start), b.Below(end), end}, {Vec2(0, a.V), Vec2(0, a.V), Vec2(0, b.V), Vec2(0, b.V)},
              {startNormal, startNormal, endNormal, endNormal});
}

// Starts at the end edge, where AddLeftFace starts at the start edge, to keep the corners
// clockwise when seen from the right.
void AddRightFace(RoadMeshBuilder& mesh, const RoadSlab& slab, float widthsOut) {
    const auto& [a, b] = slab;
    const Vec3 start = a.BeyondRight(widthsOut), end = b.BeyondRight(widthsOut);
    const Vec3 startNormal = RightFaceNormal(a.Normal), endNormal = RightFaceNormal(b.Normal);
    mesh.Quad({end, b.Below(end), a.Below(start), start}, {Vec2(1, b.V), Vec2(1, b.V), Vec2(1, a.V), Vec2(1, a.V)},
              {endNormal, endNormal, startNormal, startNormal});
}

// `width` counts road widths, not metres: 0.5 beside a road 8 m wide puts the outer edge 4 m out.
// The side where gravel and road touch gets no face.
void AddLeftGravel(RoadMeshBuilder& mesh, const RoadSlab& slab, float width) {
    const auto& [a, b] = slab;
    const Vec3 start = a.BeyondLeft(width), end = b.BeyondLeft(width);
    mesh.Quad({end, b.Left, a.Left, start}, Across(b, a), All(a.Normal));
    mesh.Quad({a.Below(start), a.Below(a.Left), a.Below(b.Left), a.Below(end)}, Across(a, b), All(a.Normal));
    AddLeftFace(mesh, slab, width);
}

void AddRightGravel(RoadMeshBuilder& mesh, const RoadSlab& slab, float width) {
    const auto& [a, b] = slab;
    const Vec3 start = a.BeyondRight(width), end = b.BeyondRight(width);
    mesh.Quad({b.Right, end, start, a.Right}, Across(b, a), All(b.Normal));
    mesh.Quad({a.Below(a.Right), b.Below(start), b.Below(end), a.Below(b.Right)}, Across(a, b), All(b.Normal));
    AddRightFace(mesh, slab, width);
}

}  // namespace

std::vector<RoadSlab> MakeRoadSlabs(std::span<const RoadPiece> pieces) {
    std::vector<RoadSlab> slabs;
    std::vector<Vec3> faceNormals;
    // CalculateTexScale looks up the piece at its start index, so an empty road must not reach it.
    const float texScale = pieces.empty() ? 1.0f : CalculateTexScale(pieces, kScaledRoadWidth, 0);
    // V keeps growing from piece to piece, so the end of one and the start of the next share a
    // value. With a factor of 1, a 2 m piece adds 4 / 32 = 0.125 and a 4 m piece adds 16 / 32 =
    // 0.5.
    float v = 0.0f;
    for (const RoadPiece& piece : pieces) {
        const Edge start{.Left = InView(piece.Bounds.p0), .Right = InView(piece.Bounds.p1), .V = v};
        // With the square of the length, 2 m pieces repeat the texture every 16 m.
        v += texScale * piece.Length() * piece.Length() / kScaledRoadWidth;
        const Edge end{.Left = InView(piece.Bounds.p3), .Right = InView(piece.Bounds.p2), .V = v};
        slabs.push_back({start, end});
        // Three corners set the plane, so the left end corner has no influence on a twisted piece.
        // The order of the operands decides the direction: with X to the right and Z ahead, (1, 0,
        // 1) x (1, 0, 0) gives (0, 1, 0), which is up.
        faceNormals.push_back(Engine::Normalized(glm::cross(end.Right - start.Left, start.Right - start.Left)));
    }
    // This needs a second pass, because a joint takes the face normals of both its pieces. A road
    // of one piece is its own neighbour and gets its own face normal at both edges.
    for (std::size_t i = 0; i < slabs.size(); ++i) {
        const std::size_t next = (i + 1) % slabs.size();
        slabs[i].End.Normal = slabs[next].Start.Normal = Engine::Normalized(faceNormals[i] + faceNormals[next]);
    }
    return slabs;
}

// `startIndex` must belong to an existing piece. The run ends before the first piece that has
// another material or is not connected to its predecessor.
float CalculateTexScale(std::span<const RoadPiece> pieces, float scaledRoadWidth, int startIndex) {
    float sum = scaledRoadWidth;
    for (const RoadPiece& piece : pieces.subspan(startIndex + 1)) {
        if (piece.MaterialIndex != pieces[startIndex].MaterialIndex || !piece.ConnectToPrev) break;
        sum += scaledRoadWidth;
    }
    // Pieces all add the same width: three of them at 32 make a sum of 96, and 3 * 32 / 96 = 1.
    return std::ceil(sum / scaledRoadWidth) * scaledRoadWidth / sum;
}

// Without a connected piece the previous widths count as 0, so the road and any shown gravel are
// capped. After a connected piece the road needs no cap, and gravel gets one only if it has grown
// wider: 0.5 after 0.2 does, 0.2 after 0.5 does not.
void RoadChunkMeshes::AddStartCaps(const RoadSlab& slab, const RoadPiece& piece, const RoadPiece* connectedPrev) {
    const Edge& edge = slab.Start;
    const float leftWidth = piece.LeftGravelWidth - (connectedPrev ? connectedPrev->LeftGravelWidth : 0.0f);
    const float rightWidth = piece.RightGravelWidth - (connectedPrev ? connectedPrev->RightGravelWidth : 0.0f);
    if (!connectedPrev) AddStartCap(Road, edge, edge.Left, edge.Right);
    if (ShowsLeftGravel(piece) && leftWidth > 0.0f) AddStartCap(Left, edge, edge.BeyondLeft(leftWidth), edge.Left);
    if (ShowsRightGravel(piece) && rightWidth > 0.0f)
        AddStartCap(Right, edge, edge.Right, edge.BeyondRight(rightWidth));
}

void RoadChunkMeshes::AddSurface(const RoadSlab& slab, const RoadPiece& piece) {
    const auto& [a, b] = slab;
    // Each end uses its own smoothed normal, which the adjoining slab shares, so the shading has
    // no crease at a joint.
    Road.Quad({b.Left, b.Right, a.Right, a.Left}, Across(b, a), {b.Normal, b.Normal, a.Normal, a.Normal});
    Road.Quad({a.Below(a.Left), a.Below(a.Right), b.Below(b.Right), b.Below(b.Left)}, Across(a, b),
              {-a.Normal, -a.Normal, -b.Normal, -b.Normal});
    if (ShowsLeftGravel(piece)) {
        AddLeftGravel(Left, slab, piece.LeftGravelWidth);
    } else {
        AddLeftFace(Road, slab, 0.0f);
    }
    if (ShowsRightGravel(piece)) {
        AddRightGravel(Right, slab, piece.RightGravelWidth);
    } else {
        AddRightFace(Road, slab, 0.0f);
    }
}

// Unlike AddStartCaps, this compares with no neighbour and closes the full width, so the caller
// decides where a chunk needs it.
void RoadChunkMeshes::AddEndCaps(const RoadSlab& slab, const RoadPiece& piece) {
    const Edge& edge = slab.End;
    const Vec2 inner(1, edge.V), outer(0, edge.V);
    AddEndCap(Road, edge, edge.Left, edge.Right, Across(edge, edge));
    if (ShowsLeftGravel(piece))
        AddEndCap(Left, edge, edge.BeyondLeft(piece.LeftGravelWidth), edge.Left, Across(edge, edge));
    if (ShowsRightGravel(piece))
        AddEndCap(Right, edge, edge.Right, edge.BeyondRight(piece.RightGravelWidth), {inner, inner, outer, outer});
}

}  // namespace Brimvale
