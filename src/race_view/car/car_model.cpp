/*
 * Builds the visible car of a player and collects the parts of it that are used later.
 * InitVisualPlayer instantiates the model, finds visuals, effects, wheels and renderers by
 * component type or object name, and stores references to them in the VisualPlayer. It then puts a
 * pivot between the car and its parts and sets the car to its pose in the race. Parts that the
 * model lacks leave empty references or lists, some with a log message, and do not stop the setup.
 */
#include "race_view/car/car_model.h"

#include "engine/base/random.h"
#include "engine/render/blob_shadow.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/trail_renderer.h"
#include "race/battle_player.h"
#include "race_view/car/car_visual.h"
#include "race_view/car/drift_boost_accumulation_effect_component.h"
#include "race_view/car/vexel_component.h"
#include "race_view/scene_frame.h"
#include "race_view/visual_configuration.h"

namespace Brimvale {
namespace {

using Engine::GameObject;

// The order sets the index of each wheel in wheelGOs and wheelPositions, so changing it changes
// what an index means to their users.
constexpr std::array<std::string_view, VisualPlayer::kWheelCount> kWheelNames = {"Wheel_BL", "Wheel_BR", "Wheel_FR",
                                                                                 "Wheel_FL"};
constexpr std::string_view kDriftChargePath = "DriftAndSkid/DriftBoostAccumulation";
constexpr std::string_view kDriftBoostName = "DriftBoost";

// A null root gives an empty list, so callers can pass on the result of Find unchecked. Inactive
// objects are searched too, so effects that are switched off in the model are found as well.
template <class T>
VisualPlayer::Refs<T> FindComponents(const GameObject* root) {
    if (!root) return {};
    const std::vector<T*> found = root->GetComponentsInChildren<T>(Engine::Search::IncludeInactive);
    return {found.begin(), found.end()};
}

VisualPlayer::TireEffects FindTireEffects(const GameObject& car, std::string_view smoke, std::string_view trails) {
    return {FindComponents<Engine::ParticleSystem>(car.Find(smoke)),
            FindComponents<Engine::TrailRenderer>(car.Find(trails))};
}

// Walks the whole tree and keeps every match, since a car may carry several objects of the same
// name.
VisualPlayer::Refs<GameObject> FindAllChildrenWithName(GameObject& root, std::string_view name) {
    VisualPlayer::Refs<GameObject> found;
    root.ForEachInTree([&](GameObject& object) {
        if (object.Name == name) found.emplace_back(&object);
    });
    return found;
}

void FindCarVisuals(VisualPlayer& player) {
    player.carVisuals = FindComponents<CarVisual>(player.carGO);
    if (player.carVisuals.empty()) {
        return Engine::Log::Warning("Missing CarVisual component on car game object, animations will not be used.");
    }
    // Not from the shared source: whether a race is shown must not change how the next one goes.
    const float cycleOffset = Engine::Random(player.carGO->InstanceId()).Value();
    for (CarVisual* visual : player.carVisuals) {
        // All visuals of a car share one offset, which keeps them in step with each other. It is
        // seeded by the car's instance id.
        visual->Set({.CycleOffset = cycleOffset});
        if (!visual->IsPrimary()) continue;
        if (player.primaryVisual) {
            Engine::Log::Error("Multiple primary visuals specified in vehicle. The first one found will be used.");
        } else {
            player.primaryVisual = visual;
        }
    }
    if (player.primaryVisual) return;
    Engine::Log::Warning("No visual set as primary visual for player, first one found will be used.");
    // The list cannot be empty here, because that case returned above.
    player.primaryVisual = player.carVisuals.front();
}

void FindDrivingEffects(VisualPlayer& player) {
    GameObject& car = *player.carGO;
    player.vexelComponents = FindComponents<VexelComponent>(&car);
    player.skidding = FindTireEffects(car, "DriftAndSkid/Smoke", "DriftAndSkid/SkiddingFX");
    player.offroad = FindTireEffects(car, "OffroadSmoke", "OffroadTrails");
    player.driftBoostEffectObjects = FindAllChildrenWithName(car, kDriftBoostName);
    player.shadow = car.GetComponentInChildren<Engine::BlobShadow>();
    // Records the opacity that the model came with, before later changes to the tint.
    if (player.shadow) player.shadowOpacity = player.shadow->Tint.a;

    if (const GameObject* charge = car.Find(kDriftChargePath)) {
        player.driftBoostAccumulationEffectComponent = charge->GetComponent<DriftBoostAccumulationEffectComponent>();
    }
    // Reached both when the object is missing and when it lacks the component.
    if (!player.driftBoostAccumulationEffectComponent) {
        Engine::Log::Error(
            "Missing DriftBoostAccumulationEffectComponent component on car DriftAndSkid/DriftBoostAccumulation "
            "object, accumulated drift boost state will not be shown.");
    }
}

void FindWheels(VisualPlayer& player) {
    for (std::size_t i = 0; i < kWheelNames.size(); ++i) {
        // A wheel that is not found leaves a null reference at its index, so the others do not
        // move up.
        player.wheelGOs[i] = player.carGO->Find(kWheelNames[i]);
        if (player.wheelGOs[i]) player.wheelPositions[i] = player.wheelGOs[i]->LocalPosition();
    }
}

// Puts one object between the car and all its former children, so that the visible parts can be
// turned together without turning the car object.
void InsertDriftPivot(VisualPlayer& player) {
    // Taken before the pivot is created under the car; otherwise the pivot would be in the list
    // and become its own parent.
    const std::vector<GameObject*> children = player.carGO->Children();
    player.driftPivot = &GameObject::Create("DriftPivot", player.carGO);
    for (GameObject* child : children) child->SetParent(player.driftPivot);
}

// Does nothing unless the configuration has an effect for Ghost and that effect has a material for
// this purpose.
void MakeGhostly(VisualPlayer& player) {
    const auto* ghost = VisualConfiguration::Instance()->TryGetEffect(Item::ItemName::Ghost);
    if (ghost && ghost->Effect.LocalPlayerMaterialOverride) {
        player.materialOverrides.ApplyMaterialOverride(*ghost->Effect.LocalPlayerMaterialOverride);
    }
}

}  // namespace

VisualPlayer InitVisualPlayer(std::shared_ptr<BattlePlayer> battlePlayer, bool isNonLocalPlayer,
                              const GameObject& carModel) {
    VisualPlayer player{.battlePlayer = std::move(battlePlayer), .carGO = &Engine::Instantiate(carModel)};
    GameObject& car = *player.carGO;
    car.Name = "Car";
    // The searches come before InsertDriftPivot, because their paths start at the car and the
    // pivot moves all parts one level down.
    FindCarVisuals(player);
    FindDrivingEffects(player);
    FindWheels(player);
    // Has to be filled before MakeGhostly, which applies its material through it. Inactive
    // renderers are included, so parts that are shown later belong to it too.
    player.materialOverrides =
        MaterialOverrideStack(car.GetComponentsInChildren<Engine::MeshRenderer>(Engine::Search::IncludeInactive));
    InsertDriftPivot(player);

    // Starts the car at its race pose, converted to scene coordinates. The parts follow, as they
    // all hang below the car.
    car.SetPosition(ToScene(player.battlePlayer->Car->CarPosition()));
    car.SetRotation(ToScene(player.battlePlayer->Car->CarOrientation()));
    // A local player's car keeps its own materials even if that player is a ghost.
    if (isNonLocalPlayer && player.battlePlayer->IsGhost) MakeGhostly(player);
    return player;
}

// Destroys the scene object only; the BattlePlayer is left alone. The references to the car's
// parts must not be relied on afterwards.
void DestroyVisualPlayer(VisualPlayer& player) {
    Engine::Destroy(player.carGO);
}

}  // namespace Brimvale
