#pragma once

#include <memory>
#include <vector>

#include "core/state/state.h"
#include "engine/base/event.h"
#include "race_view/events/race_events.h"
#include "race_view/tick_fraction.h"
#include "race_view/visual_player.h"
#include "track/meshes/road_builder.h"

namespace Brimvale {

class BattleState;
class IRaceHud;

/// Shows the race. It runs after the logic in every frame, reads the race's state, and never steps it.
/// One instance serves all races of a run. See docs/race_view.md.
class VisualBattleState final : public VisualState {
public:
    using VisualPlayer = Brimvale::VisualPlayer;

    /// `battleState` must outlive this.
    VisualBattleState(BattleState& battleState, std::unique_ptr<IRaceHud> hud);
    ~VisualBattleState() override;

    /// For the track's scripts; none when the game runs without a presentation.
    static VisualBattleState* Instance() { return instance; }

    void OnEnter() override;
    void OnExit() override;
    void VisualFrameUpdate(float frameDeltaTime) override;

    BattleState& Race() const { return battleState; }
    IRaceHud& Hud() const { return *hud; }
    /// In the order of the racers, the local one first; empty between races. It does not move during a race.
    const std::vector<VisualPlayer>& Players() const { return players; }
    const RoadObjects& Road() const { return road; }

    Engine::Event<int> CountdownChange;

private:
    /// The camera event that was raised last.
    enum class CameraState { Undefined, StartCountdown, EndCountdown, TrackFinished };

    void BuildRoadPieces();
    void UpdateVisualPlayer(VisualPlayer& player, float deltaTime, float normalizedTickFraction);
    void UpdateCamera(const VisualPlayer& player, float deltaTime);
    void ProcessItemEvents();
    bool RaceHasEnded() const;
    void ShowEndOfRace();

    // visual_battle_state_events.cpp
    void UpdateCountdown();
    void UpdateCameraState();
    void OnBattleStatePreExit();
    /// At the beginning of something the scene's calls come before the track's, and at its end after them.
    void RaiseOpeningEvents(RaceEvents::Moment moment);
    void RaiseClosingEvents(RaceEvents::Moment moment);

    static inline VisualBattleState* instance = nullptr;

    BattleState& battleState;
    std::unique_ptr<IRaceHud> hud;
    Engine::Subscriptions subscriptions;

    std::vector<VisualPlayer> players;
    RoadObjects road;
    TickFraction tickFraction;
    CameraState cameraState = CameraState::Undefined;
    int previousCountdown = -1;
    bool battleFinished = false;  ///< The end of the race has been shown.
};

}  // namespace Brimvale
