#pragma once

#include <memory>

#include "race_view/visual_player.h"

// A racer's car in the scene. docs/race_view.md lists the names by which the parts of a model are found.
namespace Brimvale {

struct RoadPiece;

/// Makes a copy of `carModel` for the racer, finds its parts, and puts it where the car stands.
VisualPlayer InitVisualPlayer(std::shared_ptr<BattlePlayer> battlePlayer, bool isNonLocalPlayer,
                              const Engine::GameObject& carModel);
void DestroyVisualPlayer(VisualPlayer& player);

// car_model_pose.cpp

/// Puts the model at the car's pose `tickFraction` of the way from the previous tick to the latest, and leans it.
void UpdateCarPosition(VisualPlayer& player, float tickFraction);
void UpdateWheelAngles(VisualPlayer& player);
/// Lays the shadow on the road below the car, which is on or above `piece`.
void UpdateShadow(VisualPlayer& player, const RoadPiece& piece);

/// How the body stands relative to the chassis.
struct BodyLean {
    Engine::Vec3 Position{0};
    Engine::Quat Rotation = Engine::kNoRotation;
};
/// `slide` is the drift factor minus the skid, and 1 swings the tail right out. A drift wins over a wheelie.
BodyLean SolveBodyLean(float slide, float wheelieFactor, float driftingVisualFactor);
/// Degrees, with the counter-steer that a sliding car's front wheels show.
float SolveFrontWheelAngle(float steeringAngle, float skiddingValue, float driftingVisualFactor);

// car_model_effects.cpp

/// Flames, smoke, tyre marks and drift sparks.
void UpdateDrivingEffects(VisualPlayer& player, float deltaTime);
/// Hands the car's state to the model's animators, and takes back the finish of the frame before.
void UpdateCarVisuals(VisualPlayer& player);
void ShowCountdownOnCar(VisualPlayer& player, int countdown);
void ShowFinishOnCar(VisualPlayer& player);

}  // namespace Brimvale
