/*
 * Turns changes in the race's state into calls to event listeners, the HUD, the cars and the
 * camera. The countdown and the camera state are polled in every frame and compared with the value
 * seen last, so a listener hears of a change once and not once a frame. The end of the track is
 * raised when the race announces its exit.
 */
#include "race/battle_player.h"
#include "race/battle_state.h"
#include "race_view/camera/camera_effect_manager.h"
#include "race_view/car/car_model.h"
#include "race_view/events/global_events.h"
#include "race_view/i_race_hud.h"
#include "race_view/visual_battle_state.h"

namespace Brimvale {
namespace {

// A null `events` is skipped, so either receiver may be absent.
template <class Events>
void Raise(Events* events, RaceEvents::Moment moment, BattleState& race) {
    if (events) events->Invoke(moment, {&race, &race.LocalPlayer()});
}

}  // namespace

void VisualBattleState::RaiseOpeningEvents(RaceEvents::Moment moment) {
    Raise(GlobalEvents::Instance(), moment, battleState);
    Raise(ClientEventManager::Instance(), moment, battleState);
}

void VisualBattleState::RaiseClosingEvents(RaceEvents::Moment moment) {
    Raise(ClientEventManager::Instance(), moment, battleState);
    Raise(GlobalEvents::Existing(), moment, battleState);
}

void VisualBattleState::OnBattleStatePreExit() {
    // OnEnter returns early for a race without racers and never raises OnStartTrack, so there is
    // no end to raise either.
    if (!battleState.Players().empty()) RaiseClosingEvents(&RaceEvents::OnEndTrack);
}

void VisualBattleState::UpdateCountdown() {
    const int countdown = battleState.Countdown();
    if (countdown == previousCountdown) return;
    CountdownChange(countdown);
    hud->ShowCountdown(countdown);
    // The race raises the end of the countdown itself.
    if (countdown > 0 && previousCountdown < 0) RaiseOpeningEvents(&RaceEvents::OnStartCountdown);
    previousCountdown = countdown;
    for (VisualPlayer& player : players) ShowCountdownOnCar(player, countdown);
}

void VisualBattleState::UpdateCameraState() {
    CameraState next = battleState.Countdown() > 0 ? CameraState::StartCountdown : CameraState::EndCountdown;
    // A finished local player or the orbit camera outranks the countdown.
    if (battleState.LocalPlayer().Finished || battleState.ShowOrbitCamera) next = CameraState::TrackFinished;
    if (std::exchange(cameraState, next) == next) return;

    const CameraEffectManager& camera = *CameraEffectManager::Instance();
    switch (next) {
        case CameraState::StartCountdown: return camera.OnStartCountdown();
        case CameraState::EndCountdown: return camera.OnEndCountdown();
        // Only TrackFinished gets here, since `next` is never Undefined.
        default: return camera.OnFinishTrack();
    }
}

}  // namespace Brimvale
