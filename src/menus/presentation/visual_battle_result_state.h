#pragma once

#include "core/state/state.h"
#include "engine/base/event.h"
#include "engine/scene/ref.h"

namespace Brimvale {

class BattleResultScreen;
class BattleResultState;
class MenuManager;
struct ChestVisualEntry;

/// Fills the result screen. No machine runs it: the race's display enters it, ticks it once a frame and leaves it.
/// It rewrites the screen on every tick, so that racers who finish later still take their rows.
class VisualBattleResultState final : public State {
public:
    VisualBattleResultState(BattleResultState& battleResultState, MenuManager& hub);

    void OnEnter() override;
    void OnExit() override;
    void Tick() override;

private:
    void OfferRetry();
    void ShowRefusal();
    void UpdateScores();
    void ShowScore(BattleResultScreen& screen, int placement) const;
    void ShowRank(const BattleResultScreen& screen) const;
    void ShowRewards(BattleResultScreen& screen) const;
    void ShowStandings(const BattleResultScreen& screen) const;
    void ShowChest(BattleResultScreen& screen, int placement);
    /// None unless the race has won a chest that has pictures.
    const ChestVisualEntry* FindNewChestPictures() const;

    BattleResultState& battleResultState;
    Engine::Ref<MenuManager> hub;
    Engine::Subscription quitSubscription;

    bool retryOffered = false;  ///< A second request would reopen the dialog, and the race could be reported twice.
    bool invalidPlacementLogged = false;
};

}  // namespace Brimvale
