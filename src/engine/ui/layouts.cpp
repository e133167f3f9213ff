/*
 * Arranges children in a line or a grid, and tells how large such an object wants to be. Both
 * layouts leave out children that are not in the flow. A line takes two passes: `ShareOutLength`
 * settles the lengths and parks them in `Placed.Max`, then `Arrange` reads them back and turns
 * them into rectangles. A grid takes its counts from `CellCounts` both for measuring and for
 * arranging, and gives its children cells of one size.
 */
#include "engine/ui/layouts.h"

#include <algorithm>

#include "engine/assets/fields.h"

namespace Engine::Ui {
namespace {

float Lead(Alignment alignment, float spare) {
    // `SpaceBetween` leads with nothing, like `Start`. A negative spare with `Center` lets the
    // content stick out equally at both ends.
    return alignment == Alignment::Center ? spare / 2 : alignment == Alignment::End ? spare : 0;
}

int CountInFlow(std::span<const Slot> children) {
    return static_cast<int>(std::ranges::count_if(children, &Slot::InFlow));
}

}  // namespace

void Padding::Read(const DataNode& node) {
    if (node.IsArray() && node.Elements().size() == 4) {
        Vec4 sides(0);
        ReadValue(node, sides);
        *this = {{sides.x, sides.y}, {sides.z, sides.w}};
    } else {
        ReadValue(node, Before);
        After = Before;
    }
}

void LineLayout::Describe(Fields& f) {
    f("gap", Gap);
    f("padding", Insets);
    f("justify", Justify);
    f("align", Align);
    f.Shorthand("gap");
}

std::optional<Vec2> LineLayout::PreferredSize(float maxWidth) {
    const ChildSlots children(Object());
    Vec2 size(0);
    for (const Slot& child : children.All()) {
        if (!child.InFlow()) continue;
        const Vec2 natural = NaturalSize(child, {maxWidth - Insets.Total().x, 0});
        size[along] += natural[along];
        size[across] = std::max(size[across], natural[across]);
    }
    size[along] += Gap * static_cast<float>(std::max(CountInFlow(children.All()) - 1, 0));
    return size + Insets.Total();
}

float LineLayout::ShareOutLength(std::span<Slot> children, Vec2 room) const {
    // One gap extra, because the loop takes a gap for each child though none follows the last. In
    // a room of 300 with a gap of 10, a fixed child of 100 and one that grows from 0 leave 310 -
    // 110 - 10 = 190.
    float spare = room[along] + Gap;
    float totalGrow = 0;
    float shrinkable = 0;
    for (Slot& child : children) {
        if (!child.InFlow()) continue;
        float& length = child.Placed.Max[along];
        length = child.Grow() > 0 ? child.Axis(along).MinSize : NaturalSize(child, room)[along];
        spare -= length + Gap;
        totalGrow += child.Grow();
        if (child.Grow() == 0 && !child.Axis(along).Size.IsSet()) shrinkable += length;
    }

    // A row that is too full squeezes the children that have no size, whose labels then shrink to fit.
    const float squeeze = along == 0 && spare < 0 && shrinkable > 0 ? std::max(spare / shrinkable, -1.0f) : 0;
    const float perGrow = totalGrow > 0 ? std::max(spare, 0.0f) / totalGrow : 0;
    for (Slot& child : children) {
        if (!child.InFlow()) continue;
        float& length = child.Placed.Max[along];
        // Growth stops at the maximum. What a capped child leaves goes back to the caller as spare
        // room, not to the other growing children.
        float change = std::min(perGrow * child.Grow(), child.Axis(along).MaxSize - length);
        if (child.Grow() == 0 && !child.Axis(along).Size.IsSet()) change = squeeze * length;
        length += change;
        spare -= change;
    }
    return spare;
}

void LineLayout::Arrange(std::span<Slot> children, Vec2 size) {
    const Vec2 room = size - Insets.Total();
    const float spare = ShareOutLength(children, room);
    const int gaps = CountInFlow(children) - 1;
    // Three children of 40 in a room of 200 with a gap of 10 have 60 to spare, so both gaps become
    // 40.
    const float gap = Gap + (Justify == Alignment::SpaceBetween && gaps > 0 ? spare / static_cast<float>(gaps) : 0);

    Vec2 corner(0);
    corner[along] = Lead(Justify, spare);
    for (Slot& child : children) {
        if (!child.InFlow()) continue;
        Vec2 cell = room;
        cell[along] = child.Placed.Max[along];
        const RectTransform::Axis& axis = child.Axis(across);
        const Rect own = Place(*child.Object, child.Parts, cell);
        const bool pinned = axis.Start.IsSet() || axis.End.IsSet();
        cell[across] = own.Size()[across];
        // `ChildSlots::Arrange` adds the offset afterwards, so the one that `Place` included is
        // taken out. `Placement` is not null when pinned, because the default axis has no edges
        // set.
        corner[across] =
            pinned ? own.Min[across] - child.Parts.Placement->Offset[across] : Lead(Align, room[across] - cell[across]);
        child.Placed = Rect::FromSize(Insets.Before + corner, cell);
        corner[along] += cell[along] + gap;
    }
}

void Grid::Describe(Fields& f) {
    f("cellSize", CellSize);
    f("gap", Gap);
    f("padding", Insets);
    f("columns", Columns);
    f("rows", Rows);
    f("justify", Justify);
    f("align", Align);
}

glm::ivec2 Grid::CellCounts(std::span<const Slot> children, float width) const {
    constexpr float kMostColumns = 1000;
    const int count = CountInFlow(children);
    if (Rows > 0) return {(count + Rows - 1) / Rows, Rows};
    // A row of cells has one gap fewer than cells, hence the added gap: a width of 320 with cells
    // of 100 and gaps of 10 gives 330 / 110 = 3. The small extra keeps a rounding error from
    // losing a column.
    const float fitting = (width - Insets.Total().x + Gap.x + 0.01f) / std::max(CellSize.x + Gap.x, 1.0f);
    // At least one column, or the division below would be by zero.
    const int columns = Columns > 0 ? Columns : static_cast<int>(std::clamp(fitting, 1.0f, kMostColumns));
    return {columns, (count + columns - 1) / columns};
}

Vec2 Grid::BlockSize(glm::ivec2 counts) const {
    // No gap follows the last cell; without any cells that would give a negative size.
    return glm::max(Vec2(counts) * (CellSize + Gap) - Gap, 0.0f);
}

std::optional<Vec2> Grid::PreferredSize(float maxWidth) {
    const ChildSlots children(Object());
    glm::ivec2 counts = CellCounts(children.All(), maxWidth);
    // Few children ask only for the columns they fill. `Arrange` still counts the empty columns
    // when it aligns the block.
    counts.x = std::min(counts.x, CountInFlow(children.All()));
    return BlockSize(counts) + Insets.Total();
}

void Grid::Arrange(std::span<Slot> children, Vec2 size) {
    const glm::ivec2 counts = CellCounts(children, size.x);
    const Vec2 spare = size - Insets.Total() - BlockSize(counts);
    const Vec2 origin = Insets.Before + Vec2(Lead(Justify, spare.x), Lead(Align, spare.y));
    int index = 0;
    for (Slot& child : children) {
        if (!child.InFlow()) continue;
        const Vec2 cell = Rows > 0 ? Vec2(index / Rows, index % Rows) : Vec2(index % counts.x, index / counts.x);
        child.Placed = Rect::FromSize(origin + cell * (CellSize + Gap), CellSize);
        ++index;
    }
}

}  // namespace Engine::Ui
