#pragma once

#include <optional>

#include "services/leaderboard/leaderboard.h"
#include "widgets/common/ui_types.h"

namespace Brimvale {

/// The leaderboard's table. Its templates must lie outside the parents that it clears.
class VisualLeaderboard final : public Engine::Component {
public:
    /// The table is rebuilt at the next fixed step.
    void SetLeaderboard(const Leaderboard& data) { pendingLeaderboard = data; }

    void Describe(Engine::Fields& f) override;

private:
    void FixedUpdate() override;
    void Rebuild(const Leaderboard& leaderboard);
    void AddCell(const Engine::GameObject& source, Engine::GameObject& row, size_t column, std::string name,
                 std::string_view text) const;
    void FillRow(Engine::GameObject& rowObject, const LeaderboardSchema& schema, const LeaderboardRow& row);

    ObjectRef TitleRow;
    ObjectRef MainRowsParent;
    ObjectRef PlayerRow;
    ObjectRef mainRowTemplate;
    ObjectRef columnLabelTemplate;  ///< These two hold a label.
    ObjectRef valueLabelTemplate;

    std::vector<float> columnWidths;  ///< Shares of a row. A column beyond the list is as wide as its template.
    std::optional<Leaderboard> pendingLeaderboard;
};

}  // namespace Brimvale
