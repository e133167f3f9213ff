/*
 * Copies the size of reference rectangles to a grid's cells, checking on each update. An axis that
 * is not matched keeps its present size, and its reference is not read, so it may be unset.
 */
#include "widgets/common/match_grid_size.h"

#include "engine/ui/layouts.h"
#include "widgets/common/ui.h"

namespace Brimvale {

void MatchGridSize::Describe(Engine::Fields& f) {
    f("ReferenceWidthObject", ReferenceWidthObject);
    f("ReferenceHeightObject", ReferenceHeightObject);
    f("MatchWidth", MatchWidth);
    f("MatchHeight", MatchHeight);
    f.Required("GridSizeToAdjust", GridSizeToAdjust);
}

void MatchGridSize::Update() {
    constexpr float kTolerance = 0.1f;
    if (!MatchWidth && !MatchHeight) return;
    Engine::Vec2& cellSize = GridSizeToAdjust->CellSize;
    const Engine::Vec2 target(MatchWidth ? ReferenceWidthObject->Size().x : cellSize.x,
                              MatchHeight ? ReferenceHeightObject->Size().y : cellSize.y);
    if (std::exchange(lastAppliedSize, target) == target) return;
    // Measured against the cells, not the last target, so small steps add up: from 100, a width of
    // 100.08 is ignored but a following 100.16 is applied.
    if (std::abs(target.x - cellSize.x) > kTolerance || std::abs(target.y - cellSize.y) > kTolerance) cellSize = target;
}

}  // namespace Brimvale
