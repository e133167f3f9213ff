/*
 * Runs the flat display over a race by passing the race's state to widgets that the hub holds. The
 * subscriptions last as long as the object, while `OnEnter` builds a `OneRace` with what belongs
 * to a single race and `OnExit` drops it. In between, `UpdateHUD` drives the dashboard, trackers,
 * item buttons and name tags, and `ShowResult` marks the finish and opens the result view. Both
 * use `current` unchecked, so they may only be called between entering and leaving.
 */
#include "race_view/hud/race_hud.h"

#include <optional>

#include "core/debug_settings.h"
#include "core/game.h"
#include "core/util/format.h"
#include "menus/hub/menu_manager.h"
#include "menus/presentation/result_figures.h"
#include "race/battle_player.h"
#include "race/battle_state.h"
#include "race_view/hud/battle_screen.h"
#include "race_view/hud/dashboard.h"
#include "race_view/hud/item_buttons.h"
#include "race_view/hud/mini_map.h"
#include "race_view/hud/name_tag_spacing.h"
#include "race_view/hud/race_controls.h"
#include "race_view/hud/race_trackers.h"
#include "race_view/hud/world_space_text.h"
#include "race_view/visual_battle_state.h"
#include "race_view/visual_configuration.h"
#include "widgets/common/ui.h"
#include "widgets/results/battle_result_screen.h"

namespace Brimvale {
namespace {

/// The tags become part of the cars, and go with them. Gives those that keep their distance from one another.
std::vector<Engine::Ref<NameTagSpacing>> AddNameTags(std::span<const VisualPlayer> otherPlayers) {
    // Without a template there are no tags at all. A tag that has no `NameTagSpacing` still
    // appears, but is left out of the list and so is not spaced.
    std::vector<Engine::Ref<NameTagSpacing>> spaced;
    const ObjectRef& tagTemplate = VisualConfiguration::Instance()->WorldSpaceNameTagTemplate;
    if (!tagTemplate) return spaced;
    for (const VisualPlayer& player : otherPlayers) {
        Engine::GameObject& object = Engine::Instantiate(*tagTemplate, player.carGO);
        if (auto* tag = object.GetComponent<PlayerNameTag>()) tag->SetText(player.battlePlayer->Name);
        if (auto* spacing = object.GetComponent<NameTagSpacing>()) spaced.emplace_back(spacing);
    }
    return spaced;
}

}  // namespace

struct RaceHud::OneRace {
    // Declared first and so destroyed last: the item buttons and trackers below are built on a
    // reference to this racer.
    std::shared_ptr<BattlePlayer> Racer;  ///< Shared, because the race drops its racers before the view exits.
    Dashboard Figures;
    ItemButtons Items;
    RaceTrackers Trackers;
    std::optional<MiniMap> Map{};
    std::vector<Engine::Ref<NameTagSpacing>> NameTags{};
    bool TimeIsUp = false;
};

RaceHud::RaceHud(MenuManager& hub, BattleState& race, HostBattleInput& input)
    : hub(&hub),
      race(race),
      boostGaugeSize(hub.BoostGauge ? hub.BoostGauge->Size().y : 0),
      visualBattleResultState(race.BattleResultState(), hub),
      subscriptions(BindRaceControls(hub, input)) {
    if (!hub.battle || !hub.battleResultScreen) {
        throw std::runtime_error("The scene's MenuManager needs a \"battle\" and a \"battleResultScreen\".");
    }
    // Both handlers call through `this`. `subscriptions` is the last member declared and so the
    // first destroyed, which ends these calls before the rest is torn down.
    subscriptions += hub.QuitBattleClicked.Subscribe([this] { QuitBattleClicked(); });
    subscriptions += hub.ResetCarButton.Subscribe([this] { ResetCarClicked(); });
}

RaceHud::~RaceHud() = default;

void RaceHud::OnEnter(VisualBattleState& view) {
    const std::shared_ptr<BattlePlayer>& racer = view.Players().front().battlePlayer;
    current.reset(new OneRace{racer, Dashboard(*hub, race, boostGaugeSize, shownFigures), ItemButtons(*hub, *racer),
                              RaceTrackers(*hub, hub->AirTimeTrackers, *racer, GetTargets(race.Game.TrackMetaData))});
    if (hub->MiniMapImage) current->Map.emplace(*hub->MiniMapImage, view.Road().roadPieceGOs, view.Players());
    current->NameTags = AddNameTags(std::span(view.Players()).subspan(1));

    // The hub's screens outlast a race, so the finish and end reason of the previous one are
    // cleared before the screen shows.
    ShowFinish(false, -1);
    SetEndReason(BattleScreen::EndReason::None);
    hub->battle->SetIsCounterVisible(false);
    SetShown(hub->battle, true);
}

void RaceHud::OnExit() {
    current.reset();
    if (!hub) return;
    // Cleared on leaving and not on entering, because the flag may already be set for the coming
    // race.
    hub->TutorialEnabled = false;
    visualBattleResultState.OnExit();
    SetShown(hub->battle, false);
}

void RaceHud::UpdateHUD(float deltaTime) {
    current->Figures.Update(deltaTime);
    current->Trackers.Update();
    current->Items.UpdateItemCoolDownFill();
    NameTagSpacing::SpaceOut(current->NameTags, deltaTime, KeptClearOfNameTags());
    // Checked at every update, yet it only hides: in this class nothing but `OnEnter` shows the
    // screen again.
    if (DebugSettings::Instance()->HideHUD) SetShown(hub->battle, false);
}

std::vector<Engine::Rect> RaceHud::KeptClearOfNameTags() const {
    std::vector<Engine::Rect> keptClear;
    for (const ObjectRef& control : hub->nameTagsKeptClearOf) {
        if (control && control->ActiveInHierarchy()) keptClear.push_back(Engine::Ui::ScreenRectOf(*control));
    }
    const Engine::Ui::Label* ticker = hub->stuntPointsReasonText;
    if (ticker && ticker->Object().ActiveInHierarchy() && !ticker->Text().empty()) {
        keptClear.push_back(Engine::Ui::ScreenRectOf(ticker->Object()));
    }
    return keptClear;
}

void RaceHud::ShowCountdown(int countdown) {
    // At 0 or below, the countdown label and the start panels are hidden; the label's text is left
    // alone rather than turned to 0.
    const bool counting = countdown > 0;
    hub->battle->SetIsCountdown(counting);
    hub->battle->SetCountdown(std::max(countdown, 0));
    if (counting && hub->battleCountdownGO) {
        SetText(hub->battleCountdownGO->GetComponent<Engine::Ui::Label>(), std::to_string(countdown));
    }
    SetShown(hub->battleCountdownGO, counting);
    const std::string targets = GetTargetsText(race.Game.TrackMetaData);
    for (const MenuManager::TrackStartInfo& info : hub->trackStartInfos) {
        const bool shown = counting && IsStartInfoOfThisTrack(info);
        if (shown && !targets.empty() && !info.GoalWithTargets.empty()) {
            SetText(info.Goal, Format(info.GoalWithTargets, targets));
        }
        SetShown(info.InfoContainer, shown);
    }
}

// A panel that names the track beats one that only gives a type. With one panel for track "A" and
// one for type Distance, a Distance track "A" shows just the first, while a Distance track "B"
// shows the second.
bool RaceHud::IsStartInfoOfThisTrack(const RaceHudReferences::TrackStartInfo& info) const {
    const TrackConfiguration& track = race.Game.TrackConfig;
    if (!info.TrackID.empty()) return info.TrackID == track.TrackID;
    const bool hasItsOwn =
        std::ranges::any_of(hub->trackStartInfos, [&](const auto& other) { return other.TrackID == track.TrackID; });
    return !hasItsOwn && info.TrackType == track.TrackType;
}

void RaceHud::ShowResult() {
    ShowFinish(true, current->Racer->Placement);
    const BattlePlayer& racer = *current->Racer;
    const bool resetEndsTheRun =
        race.Game.TrackConfig.TrackType == TrackType::Distance || race.Game.TrackConfig.TrackType == TrackType::Collect;
    // In these two modes a finished run with a car reset counts as having left the road, unless
    // the time was up, whose reason must stand. This comes before the result view is entered, so
    // that the view opens with the reason in place.
    if (resetEndsTheRun && racer.Finished && racer.Car->NumCarResets > 0 && !current->TimeIsUp) {
        SetEndReason(BattleScreen::EndReason::OffTheRoad);
    }
    visualBattleResultState.OnEnter();
}

void RaceHud::ShowTimeUp() {
    if (!current) return;
    // Remembered so that a later `ShowResult` does not replace this reason with `OffTheRoad`.
    current->TimeIsUp = true;
    SetEndReason(BattleScreen::EndReason::TimeUp);
}

void RaceHud::SetEndReason(BattleScreen::EndReason reason) const {
    hub->battle->SetEndReason(reason);
    hub->battleResultScreen->SetEndReason(static_cast<int>(reason));
}

// Placements count from 0: a 0 is displayed as 1, and the -1 passed before a finish as 0.
// `BattleResultOf` is asked only for a finished race.
void RaceHud::ShowFinish(bool finished, int placement) const {
    BattleScreen& screen = *hub->battle;
    screen.SetIsRaceFinished(finished);
    screen.SetBattleResult(finished ? BattleResultOf(placement) : 0);
    screen.SetPlacement(placement + 1);
    screen.SetTrackType(race.Game.TrackConfig.TrackType);
}

// Goes through the whole list, so trackers that share a name switch together. A live one that is
// switched off notices at its next fixed update and still stays for its grace time.
void RaceHud::SetTrackerEnabled(std::string_view name, bool enabled) {
    for (MenuManager::AirTimeTracker& tracker : hub->AirTimeTrackers) {
        if (tracker.Name == name) tracker.IsEnabled = enabled;
    }
}

void RaceHud::DisableAllTrackers() {
    for (MenuManager::AirTimeTracker& tracker : hub->AirTimeTrackers) tracker.IsEnabled = false;
}

void RaceHud::SetCountersVisible(bool visible) {
    hub->battle->SetIsCounterVisible(visible);
}

bool RaceHud::TutorialEnabled() const {
    return hub && hub->TutorialEnabled;
}

void RaceHud::SetTutorialPromptActive(TutorialPrompt prompt, bool active) {
    if (!hub) return;
    switch (prompt) {
        case TutorialPrompt::Acceleration: return SetShown(hub->AccelerationTutorialElements, active);
        case TutorialPrompt::Drifting: return SetShown(hub->DriftingTutorialElements, active);
        case TutorialPrompt::NiceDrifting: return SetShown(hub->NiceDriftingTutorialElement, active);
    }
}

}  // namespace Brimvale
