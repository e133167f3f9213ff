/*
 * Carries out the actions that a track's script can name. `Describe` binds each name to a static
 * function, which finds its race and racer through `Context()` and its display through `Hud()`,
 * and does nothing if what it needs is absent. Delayed actions go through `After`, which queues
 * them on the race itself. By the time they run the event's context is gone, so they are handed
 * the race and know no racer.
 */
#include "race_view/events/game_state_events.h"

#include <algorithm>
#include <cmath>

#include "core/game.h"
#include "core/game_time.h"
#include "items/item.h"
#include "race/battle_player.h"
#include "race/battle_state.h"
#include "race_view/events/client_event_manager.h"
#include "race_view/i_race_hud.h"
#include "race_view/visual_battle_state.h"
#include "track/road_util.h"
#include "vehicle/car/bullet_car_physics.h"

namespace Brimvale {
namespace {

// Returns a copy, so the caller's race and racer stay at hand even if the manager clears its own
// context.
std::optional<ClientEventManager::EventContext> Context() {
    const ClientEventManager* manager = ClientEventManager::Instance();
    return manager ? manager->CurrentEventContext() : std::nullopt;
}

IRaceHud* Hud() {
    return VisualBattleState::Instance() ? &VisualBattleState::Instance()->Hud() : nullptr;
}

/// Where the stretch of road with this piece's event begins, in metres from the start line.
float StretchStart(const std::vector<RoadPiece>& pieces, int index) {
    // Walks back while the piece before has the same ID. For IDs A, B, B, B at 0, 10, 20 and 30
    // metres, index 3 goes back to index 1 and gives 10. The walk ends at index 0, so a stretch is
    // not followed back across the start of the list.
    const std::string& id = pieces.at(index).EventID;
    while (index > 0 && pieces[index - 1].EventID == id) --index;
    return pieces[index].Distance;
}

/// Of the race's ticks, at least one.
int TicksIn(float seconds) {
    // At 60 ticks a second, 0.5 seconds gives 30 ticks, while 0.001 rounds to 0 and is raised to
    // 1.
    return std::max(1, static_cast<int>(std::lround(seconds * static_cast<float>(kFramesPerSec))));
}

/// Does `action` on the race of the current event, `seconds` of race time later; outside an event, nothing.
void After(float seconds, void (*action)(BattleState& race)) {
    const auto context = Context();
    if (!context) return;
    BattleState* race = context->Race;
    race->After(TicksIn(seconds), [race, action] { action(*race); });
}

void ShowTimeUp(BattleState& race) {
    // A run that has already ended keeps the reason it ended with.
    if (race.BattleFinished() || race.LocalPlayer().Finished) return;
    // The display is looked up when the delay is over, so one that has gone by then is simply
    // skipped.
    if (IRaceHud* hud = Hud()) hud->ShowTimeUp();
}

// Gives the action the signature that `After` takes. It can ignore the race because the trackers
// belong to the display and need no context.
void DisableAllTrackersNow(BattleState& /*race*/) {
    GameStateEvents::DisableAllTrackers();
}

}  // namespace

void GameStateEvents::Describe(Engine::Fields& f) {
    f.Operation("EndGameInSeconds", &EndGameInSeconds);
    f.Operation("EndGameInSecondsNoEndCamera", &EndGameInSecondsNoEndCamera);
    f.Operation("ActivateOrbitcamera", &ActivateOrbitcamera);
    f.Operation("TimeUpInSeconds", &TimeUpInSeconds);
    f.Operation("SetRoadForward", &SetRoadForward);
    f.Operation("UseSharedItem", &UseSharedItem);
    f.Operation("ResetToStartPosition", &ResetToStartPosition);
    f.Operation("IncreaseLapCounter", &IncreaseLapCounter);
    f.Operation("StopCars", &StopCars);
    f.Operation("ParkCars", &ParkCars);
    // A second name for `ResetAllCounters`: it clears durations as well as distances.
    f.Operation("ResetDistanceCounters", &ResetAllCounters);
    f.Operation("ResetAllCounters", &ResetAllCounters);
    f.Operation("EnableAllCounters", &EnableAllCounters);
    f.Operation("DisableAllCounters", &DisableAllCounters);
    f.Operation("DisableAllCountersInSeconds", &DisableAllCountersInSeconds);
    f.Operation("ShowAllCounters", &ShowAllCounters);
    f.Operation("HideAllCounters", &HideAllCounters);
    f.Operation("EnableTracker", &EnableTracker);
    f.Operation("DisableTracker", &DisableTracker);
    f.Operation("DisableAllTrackers", &DisableAllTrackers);
    f.Operation("DisableAllTrackersInSeconds", &DisableAllTrackersInSeconds);
    // A track may carry its designer's notes; they are silent in the game.
    for (const std::string_view name :
         {"DebugLogMessage", "DebugLogWarning", "DebugLogMessageFormat", "DebugLogWarningFormat"}) {
        f.Operation(name, [](const std::string& /*message*/) {});
    }
}

void GameStateEvents::EndGameInSeconds(float seconds) {
    // The camera flag is set during the event, and only the end of the race waits for the delay.
    if (const auto context = Context()) context->Race->ShowOrbitCamera = true;
    EndGameInSecondsNoEndCamera(seconds);
}

void GameStateEvents::EndGameInSecondsNoEndCamera(float seconds) {
    After(seconds, [](BattleState& race) { race.EndRace(); });
}

void GameStateEvents::ActivateOrbitcamera(float seconds) {
    After(seconds, [](BattleState& race) { race.ShowOrbitCamera = true; });
}

void GameStateEvents::TimeUpInSeconds(float seconds) {
    After(seconds, &ShowTimeUp);
}

void GameStateEvents::SetRoadForward() {
    const auto context = Context();
    if (!context) return;
    Math::Vector3 forward;
    Math::Vector3 right;
    RoadUtil::CalculateRoadAxis(context->Race->RoadPieces.at(context->Racer->RoadPieceIndex()), forward, right);
    // Takes the upward part out of the direction. With up (0, 1, 0), a forward of (0, 0.6, 0.8)
    // becomes (0, 0, 0.8), which is normalized to (0, 0, 1) below.
    const Math::Vector3 level = forward - WorldConfig.Up * Math::Vector3::Dot(WorldConfig.Up, forward);
    // A vertical piece has no level direction.
    constexpr float kMinLength = 1e-4f;
    // Otherwise the car is left with the direction it had, as normalizing a length near 0 gives no
    // usable one.
    if (level.magnitude() > kMinLength) context->Racer->Car->SetRoadForward(level.normalized());
}

void GameStateEvents::UseSharedItem(int index) {
    const auto context = Context();
    // An on-track event comes here every tick, and this check keeps it from using the item again
    // each time.
    if (!context || context->Racer->GetSharedItemCooldown(index) > 0) return;
    const Item::ItemSet items = context->Race->Game.SharedItems();
    if (index < 0 || index >= std::ssize(items) || !items[index]) return;
    context->Racer->AddSharedItemCooldown(index, items[index]->CoolDownSecs);
    context->Race->ActivateItem(*context->Racer, items[index], /*buttonDown=*/true);
}

void GameStateEvents::ResetToStartPosition() {
    if (const auto context = Context()) context->Racer->Car->ResetCarToBeginning();
}

void GameStateEvents::IncreaseLapCounter() {
    if (const auto context = Context()) context->Racer->Car->IncreaseLapCounter();
}

void GameStateEvents::StopCars() {
    if (const auto context = Context()) context->Racer->Car->StopCars();
}

// Works for one racer per call, so the stretch's event has to be raised for each car that is to
// park. A car's place depends on the cars ahead of it at that moment.
void GameStateEvents::ParkCars(float firstSpot, float spacing) {
    const auto context = Context();
    if (!context) return;
    const BattleState& race = *context->Race;
    BattlePlayer& racer = *context->Racer;
    BulletCarPhysics& car = *racer.Car;
    const std::string& stretch = race.RoadPieces.at(car.CarRoadPieceIndex()).EventID;
    // A parked car takes no part in the race, and an item that carries it down the road would drive it into the line.
    racer.ItemDisableMask = ~0;

    // Behind the nearest car ahead on the stretch, where that one will have come to rest at the soonest.
    float spot = StretchStart(race.RoadPieces, car.CarRoadPieceIndex()) + firstSpot;
    // Only cars strictly ahead and on pieces with the same event ID count. The car itself, those
    // level with it or behind, and those on other stretches leave the spot as it is.
    for (const auto& other : race.Players()) {
        const BulletCarPhysics& ahead = *other->Car;
        if (&ahead == &car || ahead.CarDistance() <= car.CarDistance() ||
            race.RoadPieces.at(ahead.CarRoadPieceIndex()).EventID != stretch) {
            continue;
        }
        // Say the stretch starts at 500, `firstSpot` is 40 and `spacing` 6, so the spot begins at
        // 540. A car at 520 that needs 12 metres to stop rests at 532 and moves the spot to 526.
        // Another at 530 needing 5 would allow 529, and the minimum stays 526.
        spot = std::min(spot, ahead.CarDistance() + ahead.StoppingDistance() - spacing);
    }
    // Turns the place on the track into the distance still to go: from 500, a spot at 526 leaves
    // 26 metres.
    car.StopWithin(spot - car.CarDistance());
}

void GameStateEvents::ResetAllCounters() {
    const auto context = Context();
    if (!context) return;
    BattlePlayer& racer = *context->Racer;
    // A total is the saved part plus the car's current stretch, so both start again from 0.
    racer.savedTotalDuration = racer.savedTotalDistance = racer.savedTotalRoadDistance = 0;
    racer.TotalDuration = racer.TotalDistance = racer.TotalRoadDistance = 0;
    racer.MidAirDuration = racer.MidAirDistance = racer.MidAirRoadDistance = 0;
    racer.RoadDuration = racer.RoadDistance = 0;
    racer.Car->ResetAllCounters();
}

// Acts on the racer of the event, whereas the two disabling actions below act on the local racer,
// whoever raised the event.
void GameStateEvents::EnableAllCounters() {
    if (const auto context = Context()) context->Racer->EnableCounters();
}

void GameStateEvents::DisableAllCounters() {
    if (const auto context = Context()) context->Race->FreezeLocalCounters();
}

void GameStateEvents::DisableAllCountersInSeconds(float seconds) {
    After(seconds, [](BattleState& race) { race.FreezeLocalCounters(); });
}

// Needs a display but no event context, like the other immediate display actions below. An event
// raised by another racer therefore changes the local display too.
void GameStateEvents::ShowAllCounters() {
    if (IRaceHud* hud = Hud()) hud->SetCountersVisible(true);
}

void GameStateEvents::HideAllCounters() {
    if (IRaceHud* hud = Hud()) hud->SetCountersVisible(false);
}

void GameStateEvents::EnableTracker(const std::string& name) {
    if (IRaceHud* hud = Hud()) hud->SetTrackerEnabled(name, true);
}

void GameStateEvents::DisableTracker(const std::string& name) {
    if (IRaceHud* hud = Hud()) hud->SetTrackerEnabled(name, false);
}

void GameStateEvents::DisableAllTrackers() {
    if (IRaceHud* hud = Hud()) hud->DisableAllTrackers();
}

// Unlike `DisableAllTrackers`, this needs an event, because the race of the context counts the
// delay.
void GameStateEvents::DisableAllTrackersInSeconds(float seconds) {
    After(seconds, &DisableAllTrackersNow);
}

}  // namespace Brimvale
