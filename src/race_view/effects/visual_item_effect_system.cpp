/*
 * Turns item events into things seen in the scene: missiles, oil slicks, Nova bursts, explosions,
 * and the configured effects on car, body and camera. Dispatch hands each event to its handler.
 * Missiles and traps are kept here under the racer's index and their own, while effects tied to a
 * racer are kept in the VisualPlayer. What a use starts, the expiry of the same item ends, and
 * CleanUp removes the projectiles and traps still left.
 */
#include "race_view/effects/visual_item_effect_system.h"

#include "engine/render/particle_system.h"
#include "race_view/camera/camera_effect_manager.h"
#include "race_view/car/car_visual.h"
#include "race_view/effects/animated_effect.h"
#include "race_view/scene_frame.h"
#include "race_view/visual_configuration.h"
#include "race_view/visual_player.h"

namespace Brimvale {
namespace {

using Engine::GameObject;
using Item::ItemName;
using RunningEffects = std::map<ItemName, Engine::Ref<AnimatedEffect>>;

constexpr int kLocalPlayerIndex = 0;
// The share of the way to the car's true rotation covered at each update: a turn of 40 degrees
// shows as 20, then 30, then 35.
constexpr float kOrientationSmoothing = 0.5f;

/// These items carry the car from road piece to road piece, which would look jerky unsmoothed.
bool TakesOverCar(ItemName item) {
    return item == ItemName::Nos || item == ItemName::Magnet || item == ItemName::BeachBall;
}

int DestroyAndIdentify(GameObject* object) {
    // OnItemExpired takes this value to mean that there is nothing to report.
    if (!object) return VisualItemEffectSystem::kNoIdentity;
    Engine::Destroy(object);
    return object->InstanceId();
}

/// Returns the duration of the particle system.
float PlayParticles(GameObject& object) {
    auto* particles = object.GetComponent<Engine::ParticleSystem>();
    // With a duration of 0, PlayOnce waits no time before it removes the object.
    if (!particles) return 0;
    particles->Play();
    return particles->Duration;
}

void StartEffect(RunningEffects& running, ItemName item, const AnimatedEffect* source, GameObject* parent) {
    // A second use while the effect runs keeps the first. The map holds one effect per item, so
    // another could not be found again to stop it.
    if (!source || running.contains(item)) return;
    AnimatedEffect& effect = Engine::Instantiate(*source, parent);
    effect.StartAnimation();
    running.emplace(item, &effect);
}

void StopEffect(RunningEffects& running, ItemName item) {
    // The entry goes at once, though the object lives on for its end animation. The item can
    // therefore start a fresh effect while the old one plays out.
    const auto entry = running.extract(item);
    if (entry.empty() || !entry.mapped()) return;
    AnimatedEffect& effect = *entry.mapped();
    effect.StopAnimation();
    Engine::Destroy(&effect.Object(), effect.DestroyDelay);
}

void StartConfiguredEffects(ItemName item, VisualPlayer& user, bool isLocal) {
    const VisualConfiguration::ItemEffectEntry* entry = VisualConfiguration::Instance()->TryGetEffect(item);
    if (!entry) return;
    const auto variant = [&](const VisualConfiguration::CameraEffectSpawnInfo& info) -> const AnimatedEffect* {
        return isLocal ? info.LocalPlayerTemplate : info.OtherPlayerTemplate;
    };

    const AnimatedEffect* onCar = variant(entry->Effect);
    // The drift pivot is also the fallback for a template that asks for the primary visual on a
    // car without one.
    const bool onPrimary = onCar && onCar->ParentToPrimaryVisual && user.primaryVisual;
    StartEffect(user.activeEffects, item, onCar, onPrimary ? &user.primaryVisual->Object() : user.driftPivot.Get());

    const auto& material =
        isLocal ? entry->Effect.LocalPlayerMaterialOverride : entry->Effect.OtherPlayerMaterialOverride;
    // Applying the override again would replace the stored handle, and the first override could
    // then no longer be removed by it.
    if (material && !user.activeMaterials.contains(item)) {
        user.activeMaterials[item] = user.materialOverrides.ApplyMaterialOverride(*material);
    }
    // The camera effect manager is asked for its root only when there is a template to hang there.
    if (const AnimatedEffect* onCamera = variant(entry->CameraEffect)) {
        StartEffect(user.cameraEffects, item, onCamera, &CameraEffectManager::Instance()->EffectRoot());
    }
}

void StopConfiguredEffects(ItemName item, VisualPlayer& user) {
    StopEffect(user.activeEffects, item);
    StopEffect(user.cameraEffects, item);
    // Items that started nothing have no entry here or in the two maps above, so every item can be
    // stopped in the same way.
    if (const auto handle = user.activeMaterials.extract(item)) {
        user.materialOverrides.UnapplyMaterialOverride(handle.mapped());
    }
}

}  // namespace

void VisualItemEffectSystem::Dispatch(const Item::ItemEvent& event, VisualPlayer& itemUser) {
    using Type = Item::ItemEvent::ItemEventType;
    switch (event.EventType) {
        case Type::ItemUsed: return OnButtonPress(event.Item, itemUser, event.UserIndex, event.ProjectileInfo);
        case Type::ItemExpired: return OnItemExpired(event.Item, itemUser, event.ProjectileInfo, event.TrapInfo);
        case Type::ItemEffectUpdated: return OnUpdateTick(event.Item, itemUser, event.ProjectileInfo, event.UserIndex);
        // The handlers for phase changes, projectile hits and traps get no racer, because the
        // event's own data says which object or place is meant.
        case Type::ItemEffectPhaseChange: return OnPhaseChange(event.Item, event.TrapInfo);
        case Type::ProjectileHit: return OnProjectileHit(event.Item, event.ProjectileInfo);
        case Type::TrapSet: return OnTrapSet(event.Item, event.TrapInfo);
        case Type::WallHit: return OnWallHit(itemUser, event.HitPosition);
    }
}

void VisualItemEffectSystem::CleanUp() {
    for (Objects* objects : {&activeProjectiles, &activeTraps}) {
        for (const auto& [key, object] : *objects) Engine::Destroy(object);
        objects->clear();
    }
}

// These effects hang from the camera's root and not from the car, so removing the car's model does
// not reach them.
void VisualItemEffectSystem::DestroyCameraEffects(VisualPlayer& player) {
    for (const auto& [item, effect] : player.cameraEffects) {
        if (effect) Engine::Destroy(&effect->Object());
    }
    player.cameraEffects.clear();
}

void VisualItemEffectSystem::OnButtonPress(ItemName item, VisualPlayer& itemUser, int playerIndex,
                                           const Item::ProjectileInfo& projectileInfo) {
    if (!itemUser.carGO) return;
    // The built-in visual comes first because ItemUsed is given the object that carries the item:
    // the missile or the burst if there is one, otherwise the car.
    GameObject* host = StartBuiltInVisual(item, itemUser, playerIndex, projectileInfo);
    ItemUsed(item, host ? *host : *itemUser.carGO);
    StartConfiguredEffects(item, itemUser, playerIndex == kLocalPlayerIndex);
}

GameObject* VisualItemEffectSystem::StartBuiltInVisual(ItemName item, VisualPlayer& itemUser, int playerIndex,
                                                       const Item::ProjectileInfo& projectileInfo) {
    const VisualConfiguration& configuration = *VisualConfiguration::Instance();
    // Smoothing starts from the rotation the car has now. The entry of an earlier use is not
    // removed on expiry, and would otherwise make the car swing round from its old direction.
    if (TakesOverCar(item)) playerLastFrameOrientations[playerIndex] = itemUser.carGO->Rotation();
    if (item == ItemName::Missile) {
        // The missile is only created here; OnUpdateTick puts it in its place. Without a template
        // the result is null, and the car stands in as the host.
        return CreateObject(activeProjectiles, {projectileInfo.UserIndex, projectileInfo.ProjectileIndex},
                            configuration.MissileTemplate);
    }
    if (item != ItemName::Nova || !configuration.NovaEffectTemplate) return nullptr;

    // A shared Nova can overlap the racer's own, and only one burst is remembered.
    if (itemUser.novaEffectGO) ItemExpired(item, DestroyAndIdentify(itemUser.novaEffectGO));
    itemUser.novaEffectGO = &Engine::Instantiate(*configuration.NovaEffectTemplate, itemUser.carGO);
    PlayParticles(*itemUser.novaEffectGO);
    return itemUser.novaEffectGO;
}

void VisualItemEffectSystem::OnItemExpired(ItemName item, VisualPlayer& itemUser,
                                           const Item::ProjectileInfo& projectileInfo, const Item::TrapInfo& trapInfo) {
    if (!itemUser.carGO) return;
    // Items without an object of their own are reported under the car's identity. The three below
    // use that of the object they destroy, and are not reported if it has gone already.
    int identity = itemUser.carGO->InstanceId();
    if (item == ItemName::Nova) {
        identity = DestroyAndIdentify(std::exchange(itemUser.novaEffectGO, nullptr));
    } else if (item == ItemName::Missile) {
        identity = DestroyObject(activeProjectiles, {projectileInfo.UserIndex, projectileInfo.ProjectileIndex});
    } else if (item == ItemName::OilSlick) {
        identity = DestroyObject(activeTraps, {trapInfo.UserIndex, trapInfo.TrapIndex});
    }
    if (identity != kNoIdentity) ItemExpired(item, identity);
    // This runs even when there was nothing to report, so the configured effects end in any case.
    StopConfiguredEffects(item, itemUser);
}

void VisualItemEffectSystem::OnUpdateTick(ItemName item, VisualPlayer& player,
                                          const Item::ProjectileInfo& projectileInfo, int playerIndex) {
    if (TakesOverCar(item)) return UpdatePlayerOrientation(player, playerIndex);
    if (item != ItemName::Missile) return;
    const auto missile = activeProjectiles.find({projectileInfo.UserIndex, projectileInfo.ProjectileIndex});
    // There is no object to move if no template was configured or the missile has been removed.
    if (missile == activeProjectiles.end() || !missile->second) return;
    missile->second->SetPosition(ToScene(projectileInfo.PositionWS));
    missile->second->SetRotation(ToScene(projectileInfo.OrientationWS));
}

void VisualItemEffectSystem::UpdatePlayerOrientation(VisualPlayer& player, int playerIndex) {
    if (!player.carGO) return;
    const Engine::Quat current = player.carGO->Rotation();
    // An update without a recorded start begins at the current rotation, so the first blend
    // changes nothing.
    Engine::Quat& shown = playerLastFrameOrientations.try_emplace(playerIndex, current).first->second;
    shown = Engine::Slerp(shown, current, kOrientationSmoothing);
    // This overwrites the rotation that UpdateCarPosition gives the car, so the smoothing shows
    // only if it runs after that in the frame.
    player.carGO->SetRotation(shown);
}

void VisualItemEffectSystem::OnPhaseChange(ItemName item, const Item::TrapInfo& trapInfo) {
    // The trap leaves the map here, so the item's later expiry finds none and does not report it a
    // second time.
    if (item == ItemName::OilSlick)
        ItemExpired(item, DestroyObject(activeTraps, {trapInfo.UserIndex, trapInfo.TrapIndex}));
}

void VisualItemEffectSystem::OnProjectileHit(ItemName item, const Item::ProjectileInfo& projectileInfo) {
    if (item != ItemName::Missile) return;
    // The explosion is an object of its own, at the place of the racer who was hit. The missile
    // stays until its item expires.
    StartCoroutine(PlayOnce(VisualConfiguration::Instance()->MissileExplosionTemplate,
                            ToScene(projectileInfo.HitPlayerPositionWS)));
}

void VisualItemEffectSystem::OnTrapSet(ItemName item, const Item::TrapInfo& trapInfo) {
    if (item != ItemName::OilSlick) return;
    GameObject* trap = CreateObject(activeTraps, {trapInfo.UserIndex, trapInfo.TrapIndex},
                                    VisualConfiguration::Instance()->OilSlickTemplate);
    if (trap) trap->SetPosition(ToScene(trapInfo.TrapPositionWS));
}

void VisualItemEffectSystem::OnWallHit(VisualPlayer& itemUser, Math::Vector3 hitPosition) {
    // Each racer has a separate limit. With a delay of 0.5 s, a hit at 10 s silences that racer's
    // hits until 10.5 s, and one at exactly 10.5 s shows again.
    if (Engine::Time::Now() < itemUser.nextWallHitEffectTime) return;
    const VisualConfiguration& configuration = *VisualConfiguration::Instance();
    itemUser.nextWallHitEffectTime = Engine::Time::Now() + configuration.WallHitEffectMinDelay;
    StartCoroutine(PlayOnce(configuration.WallHitEffectTemplate, ToScene(hitPosition)));
}

GameObject* VisualItemEffectSystem::CreateObject(Objects& objects, ObjectKey key, const GameObject* source) {
    if (!source) return nullptr;
    // Overwriting the entry would lose the only record of the first object, and neither its expiry
    // nor CleanUp could then remove it.
    if (objects.contains(key)) throw std::logic_error("A racer's projectile or trap index was used twice.");
    return objects[key] = &Engine::Instantiate(*source);
}

int VisualItemEffectSystem::DestroyObject(Objects& objects, ObjectKey key) {
    // Taking the entry out frees the key, so the same index can be used for a later object.
    const auto entry = objects.extract(key);
    return DestroyAndIdentify(entry.empty() ? nullptr : entry.mapped().Get());
}

// Both arguments are taken by value because the coroutine outlives the call that starts it.
Engine::Coroutine VisualItemEffectSystem::PlayOnce(Engine::Ref<GameObject> source, Engine::Vec3 position) {
    if (!source) co_return;
    const Engine::Ref<GameObject> effect = &Engine::Instantiate(*source);
    effect->SetPosition(position);
    // The wait runs on real time, so a slowed or paused game clock does not stretch it.
    co_await Engine::WaitForSecondsRealtime(PlayParticles(*effect));
    Engine::Destroy(effect);
}

}  // namespace Brimvale
