/*
 * Files objects by the grid cells under their bounds, and remembers for each object the range of
 * cells it was last filed under. An update within the same cells changes nothing; any other takes
 * the object out of its old cells first. A query joins the lists of the cells under a box without
 * testing bounds, so its result may hold objects that the box misses.
 */
#include "vehicle/bullet/grid_optimization.h"

#include <BulletCollision/BroadphaseCollision/btBroadphaseProxy.h>
#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <fmt/format.h>

#include <stdexcept>

#include "foundation/scalar.h"

namespace Brimvale {
namespace {

int ToGridCoord(float metres) {
    const int cell = Math::Util::TruncateToInt(metres / GridOptimization::kGridScale);
    // Clamping keeps the index valid and never reverses the order of two coordinates, so
    // overlapping boxes still share a cell. For example, 25 m gives cell 2, -30 m gives 0 and 3000
    // m gives 255.
    return Math::Util::Clamp(cell, 0, GridOptimization::kGridSize - 1);
}

int UidOf(const btCollisionObject& object, const char* operation) {
    if (!object.getBroadphaseHandle()) {
        throw std::invalid_argument(fmt::format(
            "Attempt to use the GridOptimization with a collision object that has no broadphase handle (at {}).",
            operation));
    }
    return object.getBroadphaseHandle()->getUid();
}

}  // namespace

// Height is ignored, so a bridge and the road below it fall into the same cells.
GridOptimization::CellRange GridOptimization::CellRange::Of(const btVector3& minAabb, const btVector3& maxAabb) {
    return {ToGridCoord(minAabb.x()), ToGridCoord(minAabb.y()), ToGridCoord(maxAabb.x()), ToGridCoord(maxAabb.y())};
}

template <typename Visit>
void GridOptimization::CellRange::ForEachIndex(Visit visit) const {
    for (int y = MinY; y <= MaxY; ++y) {
        // Cells are numbered row by row: x = 3, y = 2 gives 3 + 2 * 256 = 515.
        for (int x = MinX; x <= MaxX; ++x) visit(x + y * kGridSize);
    }
}

void GridOptimization::UpdateObject(btCollisionObject& object, const btVector3& minAabb, const btVector3& maxAabb) {
    const CellRange range = CellRange::Of(minAabb, maxAabb);
    // An existing entry keeps its old range here, which the comparison and the removal below
    // depend on.
    const auto [entry, isNew] = rangesByUID.try_emplace(UidOf(object, "UpdateObject"), range);
    if (!isNew) {
        if (entry->second == range) return;
        // The old range must be used before it is overwritten, or the object would stay listed in
        // cells it has left.
        RemoveObjectFromGrid(object, entry->second);
        entry->second = range;
    }
    range.ForEachIndex([&](int cell) { objectsByGridBlock[cell].push_back(&object); });
}

void GridOptimization::RemoveObject(const btCollisionObject& object) {
    // An unknown ID yields an empty node, which skips the removal.
    if (const auto entry = rangesByUID.extract(UidOf(object, "RemoveObject"))) {
        RemoveObjectFromGrid(object, entry.mapped());
    }
}

void GridOptimization::RemoveObjectFromGrid(const btCollisionObject& object, const CellRange& range) {
    range.ForEachIndex([&](int cell) {
        if (std::erase(objectsByGridBlock[cell], &object) == 0) {
            throw std::logic_error(
                "Grid optimization data structures are out of sync, item was not found in the grid block's list for "
                "remolal, when it was expected to be there.");
        }
    });
}

void GridOptimization::SolveAllPossiblyOverlappingObjects(std::vector<btCollisionObject*>& result,
                                                          const btVector3& minAabb, const btVector3& maxAabb) const {
    CellRange::Of(minAabb, maxAabb).ForEachIndex([&](int cell) {
        result.insert(result.end(), objectsByGridBlock[cell].begin(), objectsByGridBlock[cell].end());
    });
}

}  // namespace Brimvale
