#pragma once

#include <memory>

#include "engine/base/event.h"
#include "menus/flow/menu_state.h"

namespace Brimvale {

struct Leaderboard;

/// Fetches the global leaderboard at every entry.
class LeaderboardScreenState final : public MenuState {
public:
    using MenuState::MenuState;

    void OnEnter() override { LoadLeaderboard(); }

    void LoadLeaderboard();
    void SetLeaderboard(std::shared_ptr<const Brimvale::Leaderboard> board);

    std::shared_ptr<const Brimvale::Leaderboard> Leaderboard;  ///< Null when there is nothing to show.
    Engine::Event<> OnLeaderboardLoaded;
};

}  // namespace Brimvale
