/*
 * Finds the scripted calls that match a road event ID and the racer's lane, and makes them under a
 * context that names the race and the racer. The three public methods for road events differ only
 * in the member pointer they give to `Run`, which filters `EventList` and passes each match to
 * `InvokeInContext`. `Reach` turns a moment of the race into its calls and ends in the same step.
 * `GameStateEvents` reads the context back through `Instance()`.
 */
#include "race_view/events/client_event_manager.h"

#include <algorithm>

#include "engine/scene/scene.h"
#include "race/battle_player.h"
#include "race/battle_state.h"
#include "race_view/events/global_events.h"
#include "track/road_util.h"

namespace Brimvale {
namespace {

Engine::Ref<ClientEventManager>& CurrentManager() {
    return Engine::Scene::Current().Shared<Engine::Ref<ClientEventManager>>();
}

// With `Left` 0.25 and `Right` 0.5, a racer at 0.5 passes and one at 0.51 does not. An entry that
// keeps the default 0 for both passes only at exactly 0.
bool IsInLane(const ClientEvent& event, ClientEventManager::EventContext context) {
    const RoadPiece& piece = context.Race->RoadPieces.at(context.Racer->RoadPieceIndex());
    const float x = RoadUtil::WSPositionToRoadLSX(piece, context.Racer->Car->CarPosition());
    return x >= event.Left && x <= event.Right;
}

}  // namespace

void ClientEvent::Describe(Engine::Fields& f) {
    f.Required("EventID", EventID);
    f("Left", Left);
    f("Right", Right);
    f("TargetOnlyLocalPlayer", TargetOnlyLocalPlayer);
    f("PlayerEnteredTrackEvent", PlayerEnteredTrackEvent);
    f("PlayerOnTrackEvent", PlayerOnTrackEvent);
    f("PlayerLeftTrackEvent", PlayerLeftTrackEvent);
}

ClientEventManager* ClientEventManager::Instance() {
    return CurrentManager();
}

void ClientEventManager::Describe(Engine::Fields& f) {
    f("EventList", EventList);
    f("globalEvents", globalEvents);
}

bool ClientEventManager::HandlesEvent(std::string_view eventID) const {
    return std::ranges::count(EventList, eventID, &ClientEvent::EventID) > 0;
}

// Looks at the entered calls alone: a lap counted by an on-track or left call is not reported.
bool ClientEventManager::CountsLap(std::string_view eventID) const {
    return std::ranges::any_of(EventList, [&](const ClientEvent& event) {
        return event.EventID == eventID && event.PlayerEnteredTrackEvent.Calls("IncreaseLapCounter");
    });
}

void ClientEventManager::OnEnable() {
    CurrentManager() = this;
}

void ClientEventManager::OnDisable() {
    // If another manager has been enabled since, the slot holds that one and must keep it.
    if (CurrentManager() == this) CurrentManager() = nullptr;
}

void ClientEventManager::InvokeInContext(const Engine::BoundEvent& calls, EventContext context) {
    currentEventContext = context;
    calls.Invoke();
    // Contexts do not nest: after the calls there is none, whatever was set before.
    currentEventContext.reset();
}

void ClientEventManager::Reach(RaceMoment moment, BattleState& race) {
    const RaceEvents::Moment calls =
        moment == RaceMoment::CountdownEnded ? &RaceEvents::OnEndCountdown : &RaceEvents::OnGameEnd;
    const EventContext context{&race, &race.LocalPlayer()};
    Invoke(calls, context);
    // The context is set anew for these calls, since the line above has already cleared it.
    if (const GlobalEvents* scene = GlobalEvents::Existing()) scene->Invoke(calls, context);
}

void ClientEventManager::RunPlayerEnteredTrackEvent(std::string_view id, EventContext context) {
    Run(&ClientEvent::PlayerEnteredTrackEvent, id, context);
}

void ClientEventManager::RunPlayerOnTrackEvent(std::string_view id, EventContext context) {
    Run(&ClientEvent::PlayerOnTrackEvent, id, context);
}

void ClientEventManager::RunPlayerLeftTrackEvent(std::string_view id, EventContext context) {
    Run(&ClientEvent::PlayerLeftTrackEvent, id, context);
}

void ClientEventManager::Run(Engine::BoundEvent ClientEvent::*calls, std::string_view id, EventContext context) {
    if (id.empty()) return;
    const bool mayBeFiltered =
        calls == &ClientEvent::PlayerEnteredTrackEvent && context.Racer != &context.Race->LocalPlayer();
    for (const ClientEvent& event : EventList) {
        if (event.EventID != id || (mayBeFiltered && event.TargetOnlyLocalPlayer)) continue;
        if (IsInLane(event, context)) InvokeInContext(event.*calls, context);
    }
}

}  // namespace Brimvale
