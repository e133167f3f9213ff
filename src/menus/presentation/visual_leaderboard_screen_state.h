#pragma once

#include <cstdint>

#include "engine/base/event.h"
#include "menus/presentation/menu_view.h"

namespace Brimvale {

class LeaderboardScreenState;

/// Hands the loaded leaderboard to its table, at most once in a server second.
class VisualLeaderboardScreenState final : public MenuView {
public:
    explicit VisualLeaderboardScreenState(LeaderboardScreenState& leaderboardScreenState);

    void OnEnter() override;
    void OnExit() override;
    void VisualFrameUpdate(float /*frameDeltaTime*/) override { UpdateLeaderboard(); }

private:
    void UpdateLeaderboard();

    LeaderboardScreenState& leaderboardScreenState;
    int64_t previousLeaderboardUpdate = 0;  ///< Server seconds.
    Engine::Subscription loaded;
};

}  // namespace Brimvale
