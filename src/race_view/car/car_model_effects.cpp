/*
 * Drives a car's flames, smoke, tyre marks, sparks and animator values from the state of its
 * physics, frame by frame. UpdateDrivingEffects reads the drift pivot's position and lean to place
 * the tyre marks, so the car should be posed first. The animator side copies the values each
 * CarVisual holds, alters some of them and hands the whole set back. UpdateCarVisuals clears the
 * finish, so ShowFinishOnCar has to come after it in the frame in which the race ends.
 */
#include <algorithm>
#include <cmath>

#include "engine/render/particle_system.h"
#include "engine/render/trail_renderer.h"
#include "race/battle_player.h"
#include "race_view/car/car_model.h"
#include "race_view/car/car_visual.h"
#include "race_view/car/drift_boost_accumulation_effect_component.h"
#include "race_view/car/set_active.h"
#include "race_view/car/vexel_component.h"
#include "race_view/scene_frame.h"
#include "vehicle/tuning/drifting_and_skidding_configuration.h"
#include "vehicle/tuning/surface_modifiers.h"

namespace Brimvale {
namespace {

constexpr float kMinSkidForSmoke = 0.1f;
constexpr float kMinSpeedForDust = 10;  ///< Metres a second.
constexpr float kTireMarkLift = 0.05f;  ///< Metres above the road.
/// Seconds for which the after-drift flames outlast their boost, so that even the shortest one is seen.
constexpr float MinTimeForDriftBoostEffect = 0.3f;

// Repaints every flame on each call, which ends an alternate colour set since the last one.
// Whoever wants the alternate colour must set it after this has run, and again in each frame it
// should last.
void UpdateVexel(VisualPlayer& player) {
    for (VexelComponent* flame : player.vexelComponents) {
        flame->Object().SetActive(player.battlePlayer->Car->Transmission.BoostActive);
        flame->SetNormalColor();
    }
}

void StartSpawningSmokeAndTiremarks(const VisualPlayer& player, const VisualPlayer::TireEffects& effects) {
    for (Engine::ParticleSystem* smoke : effects.Smoke) {
        if (smoke->IsStopped()) smoke->Play();
    }
    // The physics knows nothing of the lean, so its contact points are swung round with the body.
    const Engine::Vec3 pivot = player.driftPivot->Position();
    const Engine::Quat lean = player.driftPivot->LocalRotation();
    // Trails pair with wheels by index. A model with fewer trails marks only its first wheels, and
    // trails beyond the wheel count are left alone.
    for (std::size_t i = 0; i < std::min(effects.Trails.size(), VisualPlayer::kWheelCount); ++i) {
        const Engine::Vec3 contact = ToScene(player.battlePlayer->Car->WheelContactPoints[i]);
        // The trail is moved before it starts emitting, so that a new mark begins at the contact
        // point and not where the last one ended.
        effects.Trails[i]->Object().SetPosition(pivot + lean * (contact - pivot) + player.carGO->Up() * kTireMarkLift);
        effects.Trails[i]->Emitting = true;
    }
}

void StopSpawningSmokeAndTiremarks(const VisualPlayer::TireEffects& effects) {
    for (Engine::ParticleSystem* smoke : effects.Smoke) smoke->Stop();
    for (Engine::TrailRenderer* trail : effects.Trails) trail->Emitting = false;
}

void SetSpawning(const VisualPlayer& player, const VisualPlayer::TireEffects& effects, bool spawning) {
    if (spawning) {
        StartSpawningSmokeAndTiremarks(player, effects);
    } else {
        StopSpawningSmokeAndTiremarks(effects);
    }
}

void UpdateSkiddingAndGravelEffects(VisualPlayer& player) {
    const BulletCarPhysics& car = *player.battlePlayer->Car;
    // A requested drift counts as sliding even before the car skids. Otherwise a skid of 0.1 to
    // either side is enough.
    const bool sliding = car.IsDriftingRequested || std::abs(car.SkiddingValue) >= kMinSkidForSmoke;
    const bool onGravel = car.IsOnGravel() && std::abs(car.CarSpeedMetersPerSec()) > kMinSpeedForDust;
    const bool offroad = onGravel || (sliding && SurfaceModifiers::OffroadSkiddingEffect(car.CurrentTrackSurface));
    // Offroad effects shut out the skidding ones. Braking on gravel at 12 m/s raises dust only,
    // while at 10 m/s or less, without a slide, it counts as skidding.
    const bool skidding = (sliding || car.IsBraking) && !offroad && car.WheelsTouchingGround > 0;

    SetSpawning(player, player.offroad, offroad);
    SetSpawning(player, player.skidding, skidding);
    if (DriftBoostAccumulationEffectComponent* charge = player.driftBoostAccumulationEffectComponent) {
        // The sparks follow the skidding effects, so a charge already built up is hidden in the
        // air or offroad and shows again when the skid does.
        charge->UpdateEffects(skidding ? car.DriftBoostAccumatedValueNormalized : 0);
    }
}

void UpdateAfterDriftBoostEffects(VisualPlayer& player, float deltaTime) {
    // The timer is held at 0.3 while the boost lasts and runs down afterwards. With frames of
    // 0.125 s it goes 0.175, 0.05, 0, and the flames go out in the third frame after the boost.
    player.driftBoostActiveTime = player.battlePlayer->Car->IsAfterDriftBoosting
                                      ? MinTimeForDriftBoostEffect
                                      : std::max(player.driftBoostActiveTime - deltaTime, 0.0f);
    SetActive(player.driftBoostEffectObjects, player.driftBoostActiveTime > 0);
}

template <class Change>
void ChangeCarVisuals(VisualPlayer& player, const Change& change) {
    // Each visual starts from its own values, so whatever `change` leaves alone, such as the
    // countdown or the cycle offset in UpdateCarVisuals, stays as it was.
    for (CarVisual* visual : player.carVisuals) {
        CarVisual::Values values = visual->Current();
        change(values);
        visual->Set(values);
    }
}

}  // namespace

void UpdateDrivingEffects(VisualPlayer& player, float deltaTime) {
    UpdateVexel(player);
    UpdateSkiddingAndGravelEffects(player);
    UpdateAfterDriftBoostEffects(player, deltaTime);
}

void UpdateCarVisuals(VisualPlayer& player) {
    const BattlePlayer& racer = *player.battlePlayer;
    const BulletCarPhysics& car = *racer.Car;
    const bool togglingWheelie = racer.IsSufferingEffects({Item::ItemName::ToggleWheelie});
    ChangeCarVisuals(player, [&](CarVisual::Values& values) {
        values.IsAccelerating = car.IsAccelerating;
        values.TransmissionFactor = car.TransmissionFactor;
        values.IsBraking = car.IsBraking;
        values.IsDrifting = car.IsVisuallyDrifting();
        values.IsDriftCharging = car.IsDriftBoostAccumulating;
        values.DriftChargeAmount = car.DriftingForceWithSign /
                                   DriftingAndSkiddingConfiguration::Instance().AfterDriftBoostDurationMax *
                                   racer.CarConfig->AfterDriftBoostDurationMaxMultiplier;
        values.DriftDirection = glm::sign(car.DriftingForceWithSign);
        values.IsMidAir = car.WheelsTouchingGround <= 0;
        values.FlightDuration = car.AirTime;
        values.OnRoadDuration = car.RoadTime;
        // A finish shown in the last frame is taken back here, so the animators see it for one
        // frame.
        values.RacePosition = 0;
        values.IsRaceFinished = false;
        // Exactly one of these three flags is true: the first without a toggle under way, and
        // otherwise start or stop, depending on whether the car is in wheelie mode already.
        values.IsInWheelieMode = !togglingWheelie;
        values.IsStartingWheelie = togglingWheelie && !car.IsInWheelieMode;
        values.IsStoppingWheelie = togglingWheelie && car.IsInWheelieMode;
    });
}

void ShowCountdownOnCar(VisualPlayer& player, int countdown) {
    ChangeCarVisuals(player, [&](CarVisual::Values& values) { values.Countdown = countdown; });
}

void ShowFinishOnCar(VisualPlayer& player) {
    ChangeCarVisuals(player, [&](CarVisual::Values& values) {
        // The racer's position counts from 0, so the leader's 0 becomes 1, and 0 stays free to
        // mean that there is no finish to show.
        values.RacePosition = player.battlePlayer->CurrentRacePosition + 1;
        values.IsRaceFinished = true;
    });
}

}  // namespace Brimvale
