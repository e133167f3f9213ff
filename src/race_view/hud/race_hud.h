#pragma once

#include <memory>
#include <vector>

#include "engine/render/rect.h"
#include "menus/hub/race_hud_references.h"
#include "menus/presentation/visual_battle_result_state.h"
#include "race_view/hud/battle_screen.h"
#include "race_view/hud/dashboard.h"
#include "race_view/i_race_hud.h"
#include "widgets/common/ui_types.h"

namespace Brimvale {

class BattleState;
class HostBattleInput;
class MenuManager;

/// The race's display, made of the parts that the hub holds. One serves all races of a run.
class RaceHud final : public IRaceHud {
public:
    /// Throws when the hub lacks the display or the result screen. `race` and `input` must outlive this.
    RaceHud(MenuManager& hub, BattleState& race, HostBattleInput& input);
    ~RaceHud() override;

    void OnEnter(VisualBattleState& view) override;
    void OnExit() override;
    void UpdateHUD(float deltaTime) override;
    void ShowCountdown(int countdown) override;
    void ShowResult() override;
    void TickResult() override { visualBattleResultState.Tick(); }

    void SetTrackerEnabled(std::string_view name, bool enabled) override;
    void DisableAllTrackers() override;
    void SetCountersVisible(bool visible) override;
    void ShowTimeUp() override;

    bool TutorialEnabled() const override;
    void SetTutorialPromptActive(TutorialPrompt prompt, bool active) override;

private:
    /// All that lasts for one race only, so that dropping it leaves nothing behind.
    struct OneRace;

    void ShowFinish(bool finished, int placement) const;
    void SetEndReason(BattleScreen::EndReason reason) const;
    /// Whether the panel tells of the race about to start.
    bool IsStartInfoOfThisTrack(const RaceHudReferences::TrackStartInfo& info) const;
    /// In pixels: the stunt ticker while it tells of a stunt.
    std::vector<Engine::Rect> KeptClearOfNameTags() const;

    Engine::Ref<MenuManager> hub;  ///< Goes first when the game is closed during a race.
    BattleState& race;
    float boostGaugeSize;
    VisualBattleResultState visualBattleResultState;
    Dashboard::Shown shownFigures;
    std::unique_ptr<OneRace> current;
    Engine::Subscriptions subscriptions;
};

}  // namespace Brimvale
