#pragma once

#include "engine/ui/layout.h"

namespace Engine::Ui {

/// Room kept free inside the edges. In data: one number, [horizontal, vertical] or [left, top, right, bottom].
struct Padding {
    Vec2 Before{0};
    Vec2 After{0};

    Vec2 Total() const { return Before + After; }
    void Read(const DataNode& node);
};

enum class Alignment { Start, Center, End, SpaceBetween };

/// Places children one after another along an axis.
class LineLayout : public Layout {
public:
    float Gap = 0;
    Padding Insets;
    Alignment Justify = Alignment::Start;  ///< Along the line, when there is room to spare.
    Alignment Align = Alignment::Center;   ///< Across it, for children that have a size of their own.

    void Describe(Fields& f) override;
    std::optional<Vec2> PreferredSize(float maxWidth) override;
    void Arrange(std::span<Slot> children, Vec2 size) override;

protected:
    explicit LineLayout(int axis) : along(axis), across(1 - axis) {}

private:
    /// Gives each child its length along the line as `Placed.Max`, and returns the room that is left.
    float ShareOutLength(std::span<Slot> children, Vec2 room) const;

    int along;
    int across;
};

class Row final : public LineLayout {
public:
    Row() : LineLayout(0) {}
};

class Column final : public LineLayout {
public:
    Column() : LineLayout(1) {}
};

/// Places children in equal cells.
class Grid final : public Layout {
public:
    Vec2 CellSize{100};
    Vec2 Gap{0};
    Padding Insets;
    int Columns = 0;                        ///< 0 for as many as fit.
    int Rows = 0;                           ///< When given, the grid fills column by column and grows sideways.
    Alignment Justify = Alignment::Center;  ///< Of the block of cells, horizontally.
    Alignment Align = Alignment::Start;     ///< And vertically.

    void Describe(Fields& f) override;
    std::optional<Vec2> PreferredSize(float maxWidth) override;
    void Arrange(std::span<Slot> children, Vec2 size) override;

private:
    glm::ivec2 CellCounts(std::span<const Slot> children, float width) const;
    Vec2 BlockSize(glm::ivec2 counts) const;
};

}  // namespace Engine::Ui
