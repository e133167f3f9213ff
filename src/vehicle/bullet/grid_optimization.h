#pragma once

#include <LinearMath/btVector3.h>

#include <unordered_map>
#include <vector>

class btCollisionObject;

namespace Brimvale {

/// Finds the static objects near a point quickly: a grid over the world's x and y axes, from the origin outwards.
/// Anything beyond it counts as lying in its border cells.
class GridOptimization {
public:
    static constexpr int kGridSize = 256;    ///< Cells along each side.
    static constexpr float kGridScale = 10;  ///< Metres per cell.

    /// Enters an object or moves it. It must be in a world; throws `std::invalid_argument` otherwise.
    void UpdateObject(btCollisionObject& object, const btVector3& minAabb, const btVector3& maxAabb);
    /// Ignores an object that was never entered. It must still be in a world.
    void RemoveObject(const btCollisionObject& object);

    /// Appends the objects of every cell that the box touches, an object once for each of its cells.
    void SolveAllPossiblyOverlappingObjects(std::vector<btCollisionObject*>& result, const btVector3& minAabb,
                                            const btVector3& maxAabb) const;

private:
    /// Inclusive.
    struct CellRange {
        int MinX, MinY, MaxX, MaxY;

        static CellRange Of(const btVector3& minAabb, const btVector3& maxAabb);
        template <typename Visit>
        void ForEachIndex(Visit visit) const;
        bool operator==(const CellRange&) const = default;
    };

    void RemoveObjectFromGrid(const btCollisionObject& object, const CellRange& range);

    std::vector<std::vector<btCollisionObject*>> objectsByGridBlock{kGridSize * kGridSize};
    std::unordered_map<int, CellRange> rangesByUID;  ///< By the unique ID of the object's broadphase handle.
};

}  // namespace Brimvale
