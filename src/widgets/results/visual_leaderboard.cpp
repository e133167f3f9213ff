/*
 * Builds a leaderboard table from copies of template objects. SetLeaderboard only stores the data;
 * the next FixedUpdate takes it and rebuilds the titles, the other players' rows and the player's
 * own row. Titles and values both follow the schema's column order, which keeps each value in the
 * same position as its title.
 */
#include "widgets/results/visual_leaderboard.h"

#include "core/util/format.h"
#include "widgets/common/ui.h"

namespace Brimvale {
namespace {

Engine::GameObject& AddShown(const Engine::GameObject& source, Engine::GameObject* parent, std::string name) {
    Engine::GameObject& copy = Engine::Instantiate(source, parent);
    copy.Name = std::move(name);
    // Activated explicitly, so a template may itself stay inactive.
    copy.SetActive(true);
    return copy;
}

}  // namespace

void VisualLeaderboard::Describe(Engine::Fields& f) {
    f.Required("TitleRow", TitleRow);
    f.Required("MainRowsParent", MainRowsParent);
    f.Required("PlayerRow", PlayerRow);
    f.Required("mainRowTemplate", mainRowTemplate);
    f.Required("columnLabelTemplate", columnLabelTemplate);
    f.Required("valueLabelTemplate", valueLabelTemplate);
    f("columnWidths", columnWidths);
}

void VisualLeaderboard::FixedUpdate() {
    // The exchange empties the slot, so each stored leaderboard is built once. If several arrive
    // between two steps, only the last is built.
    if (const auto leaderboard = std::exchange(pendingLeaderboard, std::nullopt)) Rebuild(*leaderboard);
}

void VisualLeaderboard::Rebuild(const Leaderboard& leaderboard) {
    // The old cells have to go first, or each rebuild would add its columns to those of the one
    // before.
    DestroyChildren(TitleRow);
    for (size_t index = 0; const std::string& column : leaderboard.Schema.ColumnNames) {
        AddCell(*columnLabelTemplate, *TitleRow, index++, "ColumnLabel: " + column, column);
    }

    DestroyChildren(MainRowsParent);
    int index = 0;
    for (const LeaderboardRow& row : leaderboard.OtherPlayerRows) {
        FillRow(AddShown(*mainRowTemplate, MainRowsParent, Format("row{0}", index++)), leaderboard.Schema, row);
    }

    // Unlike the other rows, this one is not a copy of the row template: the object stays, and
    // only its cells are replaced.
    DestroyChildren(PlayerRow);
    FillRow(*PlayerRow, leaderboard.Schema, leaderboard.PlayerRow);
}

void VisualLeaderboard::AddCell(const Engine::GameObject& source, Engine::GameObject& row, size_t column,
                                std::string name, std::string_view text) const {
    Engine::GameObject& cell = AddShown(source, &row, std::move(name));
    SetText(cell.GetComponentInChildren<Engine::Ui::Label>(), text);
    auto* rect = cell.GetComponent<Engine::Ui::RectTransform>();
    // With widths 2 and 1 and three columns, the first two cells get Grow 2 and 1, and the third
    // keeps its template's value.
    if (rect && column < columnWidths.size()) rect->Grow = columnWidths[column];
}

void VisualLeaderboard::FillRow(Engine::GameObject& rowObject, const LeaderboardSchema& schema,
                                const LeaderboardRow& row) {
    for (size_t index = 0; const std::string& column : schema.ColumnNames) {
        // A property can hold one of several types, and the visitor formats whichever is present.
        const auto text = std::visit([](const auto& value) { return Format("{0}", value); }, row.GetProperty(column));
        AddCell(*valueLabelTemplate, rowObject, index++, column, text);
    }
}

}  // namespace Brimvale
