#pragma once

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>

#include <array>
#include <span>
#include <vector>

namespace Brimvale {

class TriangleMesh;

/// The shape of a static mesh, with a faster ray test than Bullet's for the short rays of wheels.
///
/// Bullet walks a ray down the mesh's tree from its root, and on a long road most of that walk is spent in nodes that
/// span the whole road. Here the tree is cut once into small subtrees, filed in a grid, and a ray walks only those
/// whose bounds meet its own. A node's bounds hold those of its children, so every triangle that Bullet's walk would
/// test is tested, in the same order and with the same arithmetic: the hit is Bullet's, to the bit.
class TriangleMeshShape final : public btBvhTriangleMeshShape {
public:
    explicit TriangleMeshShape(TriangleMesh& mesh);

    /// The mesh shape behind a collision shape; null for any other shape.
    static const TriangleMeshShape* Of(const btCollisionShape& shape);

    /// What `btCollisionWorld::rayTestSingle` does for this shape on `object`, which wears it.
    void RayTest(const btVector3& fromWS, const btVector3& toWS, const btCollisionObject& object,
                 btCollisionWorld::RayResultCallback& result) const;

private:
    /// A subtree, as the range of its nodes in the tree's array, and its bounds in the tree's units.
    struct Block {
        std::array<unsigned short, 3> Min;
        std::array<unsigned short, 3> Max;
        int FirstNode;
        int EndNode;
    };

    /// Inclusive cell coordinates along the grid's two axes.
    struct CellRange {
        int MinU, MinV, MaxU, MaxV;

        int Count() const { return (MaxU - MinU + 1) * (MaxV - MinV + 1); }
    };

    void CutTreeIntoBlocks();
    void FileBlocksInGrid();
    CellRange CellsOf(const std::array<unsigned short, 3>& min, const std::array<unsigned short, 3>& max) const;
    /// Every block filed in the cells, each once and in tree order.
    std::span<const int> BlocksIn(const CellRange& range) const;

    const TriangleMesh& mesh;
    const btQuantizedBvh& tree;
    int nodeCount = 0;
    std::vector<Block> blocks;
    std::array<int, 2> gridAxes{};
    std::vector<int> cellStarts;  ///< A cell's blocks are `cellBlocks[cellStarts[cell]]` up to the next cell's start.
    std::vector<int> cellBlocks;
    mutable std::vector<int> rayBlocks;  ///< Scratch for a ray over several cells.
};

}  // namespace Brimvale
