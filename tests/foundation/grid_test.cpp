/*
 * Checks integer vectors, the sweep of a moving box and the walk of a ray over a grid of unit
 * cells. A sweep returns the share of the move that is free, with 1 for all of it, and reports the
 * side it hit through its normal argument. Solid cells are described by a callback, so each test
 * builds its world from one short condition.
 */
#include <gtest/gtest.h>

#include "foundation/collision.h"

namespace Brimvale::Math::Collision {
namespace {

AABox UnitBox(float x, float y) {
    return {{x, y}, Vector2::one};
}

TEST(IntegerVectors, TruncateAndWrap) {
    // Division drops the fraction towards zero, so -3.5 becomes -3 and not -4.
    EXPECT_EQ(Vector2i(7, -7) / 2, Vector2i(3, -3));
    EXPECT_EQ(Vector2i(INT32_MAX, 0) + Vector2i::one, Vector2i(INT32_MIN, 1));
    EXPECT_EQ(Vector2i(3, 4).magnitude(), 5);
    // The length is 5, and both 3 / 5 and 4 / 5 truncate to 0.
    EXPECT_EQ(Vector2i(3, 4).normalized(), Vector2i::zero);
    EXPECT_EQ(Vector3i::Cross(Vector3i::forward, Vector3i::right), Vector3i::up);
    EXPECT_EQ(Vector4i::Lerp({}, {1, 2, 3, 4}, 2), Vector4i(2, 4, 6, 8));
    EXPECT_NE(Vector3i::Max({1, 5, 0}, {2, 3, 0}), Vector3i(2, 3, 0));
}

TEST(Collision, SweepFindsOnlyBoxesOnItsWay) {
    Vector2 normal;
    // The boxes are one wide and centred on their points, so the gap from 0.5 to 2.5 is 2, half of
    // the move of 4.
    EXPECT_EQ(SweepAABox(UnitBox(0, 0), {4, 0}, UnitBox(3, 0), normal), 0.5f);
    EXPECT_EQ(normal, Vector2(-1, 0));
    for (const AABox& missed : {UnitBox(6, 0), UnitBox(-3, 0), UnitBox(3, 10)}) {
        EXPECT_EQ(SweepAABox(UnitBox(0, 0), {4, 0}, missed, normal), 1);
        // The normal still held (-1, 0) from the hit above, so a miss must reset it.
        EXPECT_EQ(normal, Vector2::zero);
    }
}

TEST(Collision, SweepStopsAtCellsOfNegativeIndex) {
    Vector2 normal;
    const auto floorBelowZero = [](Vector2 cell) { return cell.y < 0; };
    // The underside of the box is at 0.5 and the floor ends at 0. Cells below zero need rounding
    // down, as truncation would put -0.5 in cell 0.
    EXPECT_EQ(SweepAABoxBlocks(UnitBox(0.5f, 1), {0, -1}, floorBelowZero, normal), 0.5f);
    EXPECT_EQ(normal, Vector2(0, 1));
}

TEST(Collision, RayWalksToTheFirstSolidCell) {
    const Rect grid{{0, 0}, {8, 8}};
    const auto wall = [](Vector2 point) { return point.x >= 5; };
    Vector2 hit;
    EXPECT_EQ(RaycastEdges({1, 0.5f}, {-1, 0}), Vector2(1, 0.5f));
    ASSERT_TRUE(RaycastBlocks(grid, {0.5f, 0.5f}, {1, 0}, hit, wall));
    // The point lies a little past the edge at 5, inside the cell that was hit.
    EXPECT_NEAR(hit.x, 5.01, 1e-4);
    // This ray leaves the grid without meeting the wall.
    EXPECT_FALSE(RaycastBlocks(grid, {3.5f, 0.5f}, {-1, 0}, hit, wall));
    // The wall does lie ahead here, but the direction has length 2 and not 1, and the ray is
    // refused.
    EXPECT_FALSE(RaycastBlocks(grid, {0.5f, 0.5f}, {2, 0}, hit, wall));
}

}  // namespace
}  // namespace Brimvale::Math::Collision
