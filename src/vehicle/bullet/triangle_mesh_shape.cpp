#include "vehicle/bullet/triangle_mesh_shape.h"

#include <BulletCollision/BroadphaseCollision/btQuantizedBvh.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <LinearMath/btAabbUtil2.h>

#include <algorithm>
#include <iterator>

#include "vehicle/bullet/bullet_util.h"
#include "vehicle/bullet/triangle_mesh.h"

namespace Brimvale {
namespace {

/// A ray meets few of these small subtrees, and each costs at most this many node tests.
constexpr int kTrianglesPerBlock = 4;
constexpr int kNodesPerBlock = 2 * kTrianglesPerBlock - 1;
/// Walking past this many nodes between two blocks costs about as much as starting a second walk.
constexpr int kMaxNodesSkippedInAWalk = 16;
/// The blocks are filed in a grid of this many cells a side, across the two longest axes of the mesh.
constexpr int kGridShift = 6;
constexpr int kCellsPerSide = 1 << kGridShift;
/// A longer ray walks the whole tree, as Bullet does: its blocks would take longer to gather.
constexpr int kMaxCellsUnderARay = 4;
/// Tree units are 16 bits an axis.
constexpr int kUnitsToCellShift = 16 - kGridShift;

/// Bullet's walk of a part of the tree, which it keeps to itself.
struct TreeAccess : btQuantizedBvh {
    static constexpr auto WalkAgainstRay = &TreeAccess::walkStacklessQuantizedTreeAgainstRay;
    static constexpr auto NodeCount = &TreeAccess::m_curNodeIndex;
};

/// Passes a hit to the world's result, with its normal in world axes, as Bullet's own mesh ray test does.
class HitReporter final : public btTriangleRaycastCallback {
public:
    HitReporter(const btVector3& from, const btVector3& to, btCollisionWorld::RayResultCallback& result,
                const btCollisionObject& object)
        : btTriangleRaycastCallback(from, to, result.m_flags), result(result), object(object) {
        m_hitFraction = result.m_closestHitFraction;
    }

    btScalar reportHit(const btVector3& normalLocal, btScalar fraction, int part, int triangle) override {
        btCollisionWorld::LocalShapeInfo shapeInfo{part, triangle};
        const btVector3 normalWS = object.getWorldTransform().getBasis() * normalLocal;
        btCollisionWorld::LocalRayResult hit(&object, &shapeInfo, normalWS, fraction);
        return result.addSingleResult(hit, /*normalInWorldSpace=*/true);
    }

private:
    btCollisionWorld::RayResultCallback& result;
    const btCollisionObject& object;
};

/// Hands each triangle that the walk reaches to the ray's triangle test.
class TriangleVisitor final : public btNodeOverlapCallback {
public:
    TriangleVisitor(const TriangleMesh& mesh, btTriangleCallback& test) : mesh(mesh), test(test) {}

    void processNode(int part, int triangle) override {
        const auto [a, b, c] = mesh.Corners(triangle);
        btVector3 corners[3] = {BulletUtil::ToBullet(a), BulletUtil::ToBullet(b), BulletUtil::ToBullet(c)};
        test.processTriangle(corners, part, triangle);
    }

private:
    const TriangleMesh& mesh;
    btTriangleCallback& test;
};

}  // namespace

TriangleMeshShape::TriangleMeshShape(TriangleMesh& mesh)
    : btBvhTriangleMeshShape(&mesh, /*useQuantizedAabbCompression=*/true), mesh(mesh), tree(*getOptimizedBvh()) {
    CutTreeIntoBlocks();
}

const TriangleMeshShape* TriangleMeshShape::Of(const btCollisionShape& shape) {
    // Every triangle-mesh shape of a world is made as one of these.
    if (shape.getShapeType() != TRIANGLE_MESH_SHAPE_PROXYTYPE) return nullptr;
    return static_cast<const TriangleMeshShape*>(&shape);
}

void TriangleMeshShape::CutTreeIntoBlocks() {
    // The tree's nodes are stored depth first, so a subtree is a run of them, and the runs keep Bullet's order.
    const auto& nodes = getOptimizedBvh()->getQuantizedNodeArray();
    nodeCount = tree.*TreeAccess::NodeCount;
    for (int i = 0; i < nodeCount;) {
        const btQuantizedBvhNode& node = nodes[i];
        const int size = node.isLeafNode() ? 1 : node.getEscapeIndex();
        if (size > kNodesPerBlock) {
            ++i;  // Into its first child.
            continue;
        }
        Block& block = blocks.emplace_back(Block{.FirstNode = i, .EndNode = i + size});
        std::copy_n(node.m_quantizedAabbMin, 3, block.Min.begin());
        std::copy_n(node.m_quantizedAabbMax, 3, block.Max.begin());
        i += size;
    }
    FileBlocksInGrid();
}

void TriangleMeshShape::FileBlocksInGrid() {
    const btVector3 extent = getLocalAabbMax() - getLocalAabbMin();
    const int shortest = extent.minAxis();
    gridAxes = {shortest == 0 ? 1 : 0, shortest == 2 ? 1 : 2};

    // Counted first, then filled, so that every cell's list is one run of a flat array, in block order.
    cellStarts.assign(kCellsPerSide * kCellsPerSide + 1, 0);
    const auto forEachCell = [&](const Block& block, auto visit) {
        const CellRange range = CellsOf(block.Min, block.Max);
        for (int v = range.MinV; v <= range.MaxV; ++v) {
            for (int u = range.MinU; u <= range.MaxU; ++u) visit(u + v * kCellsPerSide);
        }
    };
    for (const Block& block : blocks) forEachCell(block, [&](int cell) { ++cellStarts[cell + 1]; });
    for (std::size_t cell = 1; cell < cellStarts.size(); ++cell) cellStarts[cell] += cellStarts[cell - 1];
    cellBlocks.resize(cellStarts.back());
    std::vector<int> filled(cellStarts.begin(), cellStarts.end() - 1);
    for (int b = 0; b < static_cast<int>(blocks.size()); ++b) {
        forEachCell(blocks[b], [&](int cell) { cellBlocks[filled[cell]++] = b; });
    }
    int longestList = 0;
    for (std::size_t cell = 1; cell < cellStarts.size(); ++cell) {
        longestList = std::max(longestList, cellStarts[cell] - cellStarts[cell - 1]);
    }
    rayBlocks.reserve(kMaxCellsUnderARay * static_cast<std::size_t>(longestList));
}

TriangleMeshShape::CellRange TriangleMeshShape::CellsOf(const std::array<unsigned short, 3>& min,
                                                        const std::array<unsigned short, 3>& max) const {
    return {min[gridAxes[0]] >> kUnitsToCellShift, min[gridAxes[1]] >> kUnitsToCellShift,
            max[gridAxes[0]] >> kUnitsToCellShift, max[gridAxes[1]] >> kUnitsToCellShift};
}

std::span<const int> TriangleMeshShape::BlocksIn(const CellRange& range) const {
    const auto cellList = [&](int u, int v) {
        const int cell = u + v * kCellsPerSide;
        return std::span<const int>(cellBlocks).subspan(cellStarts[cell], cellStarts[cell + 1] - cellStarts[cell]);
    };
    if (range.MinU == range.MaxU && range.MinV == range.MaxV) return cellList(range.MinU, range.MinV);

    // Bullet meets the triangles in tree order, which decides between hits at the same distance.
    rayBlocks.clear();
    for (int v = range.MinV; v <= range.MaxV; ++v) {
        for (int u = range.MinU; u <= range.MaxU; ++u) std::ranges::copy(cellList(u, v), std::back_inserter(rayBlocks));
    }
    std::ranges::sort(rayBlocks);
    rayBlocks.erase(std::unique(rayBlocks.begin(), rayBlocks.end()), rayBlocks.end());
    return rayBlocks;
}

void TriangleMeshShape::RayTest(const btVector3& fromWS, const btVector3& toWS, const btCollisionObject& object,
                                btCollisionWorld::RayResultCallback& result) const {
    const btTransform worldToMesh = object.getWorldTransform().inverse();
    const btVector3 from = worldToMesh * fromWS;
    const btVector3 to = worldToMesh * toWS;
    HitReporter reporter(from, to, result, object);
    TriangleVisitor visitor(mesh, reporter);

    btVector3 rayMin = from;
    btVector3 rayMax = from;
    rayMin.setMin(to);
    rayMax.setMax(to);
    std::array<unsigned short, 3> quantizedMin{};
    std::array<unsigned short, 3> quantizedMax{};
    tree.quantizeWithClamp(quantizedMin.data(), rayMin, 0);
    tree.quantizeWithClamp(quantizedMax.data(), rayMax, 1);

    const btVector3 noExtent(0, 0, 0);
    constexpr auto walkAgainstRay = TreeAccess::WalkAgainstRay;
    const auto walk = [&](int firstNode, int endNode) {
        (tree.*walkAgainstRay)(&visitor, from, to, noExtent, noExtent, firstNode, endNode);
    };
    // Any run of nodes can be walked: a node that fails skips only nodes whose triangles fail too. So blocks close
    // together share one walk, which costs less than starting another.
    const CellRange cells = CellsOf(quantizedMin, quantizedMax);
    if (cells.Count() > kMaxCellsUnderARay) {
        walk(0, nodeCount);
        return;
    }
    int firstNode = 0;
    int endNode = 0;
    for (const int b : BlocksIn(cells)) {
        const Block& block = blocks[b];
        if (!testQuantizedAabbAgainstQuantizedAabb(quantizedMin.data(), quantizedMax.data(), block.Min.data(),
                                                   block.Max.data())) {
            continue;
        }
        if (endNode > firstNode && block.FirstNode - endNode > kMaxNodesSkippedInAWalk) {
            walk(firstNode, endNode);
            firstNode = block.FirstNode;
        } else if (endNode == firstNode) {
            firstNode = block.FirstNode;
        }
        endNode = block.EndNode;
    }
    if (endNode > firstNode) walk(firstNode, endNode);
}

}  // namespace Brimvale
