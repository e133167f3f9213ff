#pragma once

#include <array>
#include <map>
#include <memory>
#include <vector>

#include "engine/scene/game_object.h"
#include "items/item_name.h"
#include "race_view/effects/material_override_stack.h"

namespace Engine {
class BlobShadow;
class ParticleSystem;
class TrailRenderer;
}  // namespace Engine

namespace Brimvale {

class AnimatedEffect;
class BattlePlayer;
class CarVisual;
class DriftBoostAccumulationEffectComponent;
class VexelComponent;

/// What the race view keeps for one racer: the car model, the parts found in it, and the item effects on it.
/// A part that the model lacks is empty, and its effect is left out.
struct VisualPlayer {
    template <class T>
    using Refs = std::vector<Engine::Ref<T>>;

    /// The smoke and the marks of sliding tyres.
    struct TireEffects {
        Refs<Engine::ParticleSystem> Smoke;
        Refs<Engine::TrailRenderer> Trails;  ///< In the order of the wheels.
    };
    static constexpr std::size_t kWheelCount = 4;

    /// Shared, because the race drops its racers before the view exits.
    std::shared_ptr<BattlePlayer> battlePlayer;
    Engine::Ref<Engine::GameObject> carGO;
    Engine::Ref<Engine::GameObject> driftPivot;  ///< Carries the whole model, and leans in a drift.
    Refs<CarVisual> carVisuals;
    Engine::Ref<CarVisual> primaryVisual;

    /// Back left, back right, front right, front left.
    std::array<Engine::Ref<Engine::GameObject>, kWheelCount> wheelGOs;
    std::array<Engine::Vec3, kWheelCount> wheelPositions{};  ///< With the suspension fully extended.
    Engine::Ref<Engine::BlobShadow> shadow;
    float shadowOpacity = 0;  ///< While the car is on the ground.

    Refs<VexelComponent> vexelComponents;
    Engine::Ref<DriftBoostAccumulationEffectComponent> driftBoostAccumulationEffectComponent;
    TireEffects skidding;
    TireEffects offroad;
    Refs<Engine::GameObject> driftBoostEffectObjects;
    float driftBoostActiveTime = 0;  ///< Seconds for which they stay on.

    Engine::Ref<Engine::GameObject> novaEffectGO;
    double nextWallHitEffectTime = 0;
    std::map<Item::ItemName, Engine::Ref<AnimatedEffect>> activeEffects;
    std::map<Item::ItemName, Engine::Ref<AnimatedEffect>> cameraEffects;
    std::map<Item::ItemName, int> activeMaterials;  ///< Handles into `materialOverrides`.
    MaterialOverrideStack materialOverrides;
};

}  // namespace Brimvale
