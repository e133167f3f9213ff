/*
 * Keeps the picture of a race in step with the state of its logic. OnEnter builds the road pieces
 * and one visual player for each racer, then hands itself to the audio and the HUD, and OnExit
 * takes this down again. In between, VisualFrameUpdate moves the cars, lets the camera follow the
 * first of them, refreshes the HUD and turns queued item events into effects. An empty player list
 * means that no race is shown, and a frame then does nothing. The list keeps the order of the
 * race's racers, on which the item events rely for their indices.
 */
#include "race_view/visual_battle_state.h"

#include <map>

#include "core/debug_settings.h"
#include "core/game.h"
#include "core/startup/game_configuration.h"
#include "race/battle_player.h"
#include "race/battle_state.h"
#include "race/i_battle_collectible.h"
#include "race_view/audio/audio_event_system.h"
#include "race_view/camera/camera_effect_manager.h"
#include "race_view/car/car_model.h"
#include "race_view/car/car_visual.h"
#include "race_view/effects/visual_item_effect_system.h"
#include "race_view/i_race_hud.h"
#include "race_view/scene_frame.h"
#include "race_view/visual_configuration.h"
#include "vehicle/tuning/car_configuration_so.h"

namespace Brimvale {
namespace {

/// `sameCarBefore` counts the racers ahead of this one in the list who drive the same car. They take the car's coats
/// in turn, so that a field of one car is not a row of twins, and each racer keeps the same coat for the whole race.
const Engine::GameObject& CarModelOf(const BattlePlayer& racer, size_t sameCarBefore) {
    const std::string& vehicleID = racer.CarConfig->VehicleID;
    const CarConfigurationSO* car = GameConfiguration::Instance()->FindCarConfiguration(vehicleID);
    if (!car) throw std::runtime_error("There is no car asset for " + vehicleID + ".");
    // The model's own coat counts as one more, so the divisor cannot be zero. With two paint
    // templates, the first four racers of a car get 0, 1, 2 and 0: the model, both paints, and the
    // model again.
    const size_t coat = sameCarBefore % (car->PaintTemplates.size() + 1);
    return Engine::Scene::Current().LoadPrefab(coat == 0 ? car->ModelTemplate : car->PaintTemplates[coat - 1]);
}

}  // namespace

VisualBattleState::VisualBattleState(BattleState& battleState, std::unique_ptr<IRaceHud> hud)
    : battleState(battleState), hud(std::move(hud)) {
    // The member is named through `this`, because the parameter `hud` has already been moved from.
    subscriptions += this->hud->QuitBattleClicked.Subscribe([&battleState] { battleState.QuitAction(); });
    subscriptions += this->hud->ResetCarClicked.Subscribe([&battleState] { battleState.ResetAction(); });
    subscriptions += battleState.PreExit.Subscribe([this] { OnBattleStatePreExit(); });
    instance = this;
}

VisualBattleState::~VisualBattleState() {
    // A newer instance may have taken the place by now, and must keep it.
    if (instance == this) instance = nullptr;
}

void VisualBattleState::OnEnter() {
    // A race that could not be set up has no racers, and is about to be left.
    if (battleState.Players().empty()) return;
    Engine::Time::SetTargetFrameRate(kFramesPerSec);
    battleState.TutorialIsEnabled = hud->TutorialEnabled();
    // Undefined differs from every state that UpdateCameraState can choose, so the first frame
    // raises a camera event. The -1 below does the same for the countdown: a first value of 3
    // counts as a change and as the start of the countdown.
    cameraState = CameraState::Undefined;
    previousCountdown = -1;
    battleFinished = false;

    BuildRoadPieces();
    std::map<std::string, size_t, std::less<>> racersByCar;
    for (const std::shared_ptr<BattlePlayer>& racer : battleState.Players()) {
        // A car that is not yet in the map starts at zero, and the increment comes after the read,
        // so three racers in one car get 0, 1 and 2.
        const size_t sameCarBefore = racersByCar[racer->CarConfig->VehicleID]++;
        // The list is still empty while the first racer's arguments are evaluated, so the flag is
        // false for that racer and true for the others.
        players.push_back(InitVisualPlayer(racer, !players.empty(), CarModelOf(*racer, sameCarBefore)));
    }
    if (CameraEffectManager* camera = CameraEffectManager::Instance()) {
        camera->Object().SetRotation(players.front().carGO->Rotation());
        camera->DisableAllEffects();
    }
    // Audio, HUD and event listeners can reach Players() and Road() from here on, so both are
    // filled first.
    AudioEventSystem::Instance()->Initialize(*this);
    hud->OnEnter(*this);
    RaiseOpeningEvents(&RaceEvents::OnStartTrack);
}

void VisualBattleState::BuildRoadPieces() {
    const std::shared_ptr<RoadLook>& look = VisualConfiguration::Instance()->Road;
    if (look) road = Brimvale::BuildRoadPieces(battleState.RoadPieces, *look);
}

void VisualBattleState::OnExit() {
    hud->OnExit();
    if (AudioEventSystem* audio = AudioEventSystem::Existing()) audio->CleanUp();
    for (VisualPlayer& player : players) {
        VisualItemEffectSystem::DestroyCameraEffects(player);
        DestroyVisualPlayer(player);
    }
    players.clear();
    Engine::Destroy(road.roadPiecesRootGO);
    // Drops the references to the pieces just destroyed, so that Road() is empty between races.
    road = {};

    if (CameraEffectManager* camera = CameraEffectManager::Existing()) camera->SetIsAltCameraActive(false);
    if (VisualItemEffectSystem* items = VisualItemEffectSystem::Existing()) items->CleanUp();
    for (IBattleCollectible* collectible : battleState.Game.TrackConfig.Collectibles) {
        if (collectible->HasBeenCollected()) collectible->Reset();
    }
}

void VisualBattleState::VisualFrameUpdate(float frameDeltaTime) {
    if (players.empty()) return;
    // One fraction serves all cars, so that they are drawn at the same moment between two ticks.
    const float fraction = tickFraction.ProcessFrameTimeElapse(frameDeltaTime, battleState.TotalTickCallCount());
    for (VisualPlayer& player : players) UpdateVisualPlayer(player, frameDeltaTime, fraction);
    // The chase uses the position of the car model, so the cars have to be moved first.
    UpdateCamera(players.front(), frameDeltaTime);
    hud->UpdateHUD(frameDeltaTime);
    UpdateCountdown();
    ProcessItemEvents();

    // The frame that finds the race ended shows the result, and the frames after it only tick that
    // result.
    if (battleFinished) {
        hud->TickResult();
    } else if (RaceHasEnded()) {
        ShowEndOfRace();
    }
}

void VisualBattleState::UpdateVisualPlayer(VisualPlayer& player, float deltaTime, float normalizedTickFraction) {
    const DebugSettings& debug = *DebugSettings::Instance();
    // A pause holds only the position. Wheels, shadow and effects are still updated.
    if (!debug.PauseBattleState) {
        UpdateCarPosition(player, debug.DisableCarPositionFrameInterpolationBetweenTicks ? 1 : normalizedTickFraction);
    }
    UpdateWheelAngles(player);
    UpdateShadow(player, battleState.RoadPieces.at(player.battlePlayer->RoadPieceIndex()));
    UpdateDrivingEffects(player, deltaTime);
    if (debug.HideCars) player.driftPivot->SetActive(false);
    UpdateCarVisuals(player);
    player.materialOverrides.UpdateMaterialOverride(deltaTime);
}

void VisualBattleState::UpdateCamera(const VisualPlayer& player, float deltaTime) {
    CameraEffectManager* camera = CameraEffectManager::Instance();
    if (!camera) return Engine::Log::Error("No main camera found!");
    const BulletCarPhysics& car = *player.battlePlayer->Car;
    camera->SetIsAfterDriftBoosting(car.IsAfterDriftBoosting);
    camera->AltCameraTargetTransform = player.primaryVisual ? &player.primaryVisual->Object() : nullptr;
    // UpdateCameraState dereferences the camera manager without a test of its own, so it has to
    // stay behind the one above.
    UpdateCameraState();
    // The second argument is an offset from the car, not a point: with the target at 10 and the
    // car at 4 on an axis, it is 6.
    camera->Chase(player.carGO->Position(), ToScene(car.SteeringTargetWithoutSkidForCamera - car.CarPosition()),
                  ToScene(battleState.RoadPieces.at(car.CarRoadPieceIndex()).Up), deltaTime);
}

void VisualBattleState::ProcessItemEvents() {
    // Empties the queue within one frame. `at` throws std::out_of_range for a user index without a
    // visual player.
    for (Item::ItemEvent event; battleState.ItemEventQueue.TryDequeue(event);) {
        VisualItemEffectSystem::Instance()->Dispatch(event, players.at(event.UserIndex));
    }
}

bool VisualBattleState::RaceHasEnded() const {
    // A race that was left has no result to show.
    return battleState.BattleFinished() && (battleState.LocalPlayer().Finished || battleState.EndRequested());
}

void VisualBattleState::ShowEndOfRace() {
    battleFinished = true;
    for (VisualPlayer& player : players) ShowFinishOnCar(player);
    hud->ShowResult();
}

}  // namespace Brimvale
