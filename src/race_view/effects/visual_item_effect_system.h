#pragma once

#include <map>
#include <utility>

#include "engine/scene/scene_singleton.h"
#include "items/item_event.h"

namespace Brimvale {

struct VisualPlayer;

/// Turns the race's item events into what the player sees. It never acts on the race.
class VisualItemEffectSystem : public Engine::SceneSingleton<VisualItemEffectSystem> {
public:
    /// The identity of an object that is gone.
    static constexpr int kNoIdentity = -1;

    /// Calls the handler for the event. `itemUser` is the racer of its `UserIndex`.
    void Dispatch(const Item::ItemEvent& event, VisualPlayer& itemUser);
    /// Removes the missiles and oil slicks, when a race is left.
    void CleanUp();
    /// Removes the racer's effects from the camera, which outlives the race.
    static void DestroyCameraEffects(VisualPlayer& player);

    void OnButtonPress(Item::ItemName item, VisualPlayer& itemUser, int playerIndex,
                       const Item::ProjectileInfo& projectileInfo);
    void OnItemExpired(Item::ItemName item, VisualPlayer& itemUser, const Item::ProjectileInfo& projectileInfo,
                       const Item::TrapInfo& trapInfo);
    void OnUpdateTick(Item::ItemName item, VisualPlayer& player, const Item::ProjectileInfo& projectileInfo,
                      int playerIndex);
    void OnPhaseChange(Item::ItemName item, const Item::TrapInfo& trapInfo);
    void OnProjectileHit(Item::ItemName item, const Item::ProjectileInfo& projectileInfo);
    void OnTrapSet(Item::ItemName item, const Item::TrapInfo& trapInfo);
    void OnWallHit(VisualPlayer& itemUser, Math::Vector3 hitPosition);

    /// The host is the object that the item's sound comes from: the burst of a Nova, a missile, or else the car.
    Engine::Event<Item::ItemName, Engine::GameObject&> ItemUsed;
    /// With the instance identity of the host, or of the trap.
    Engine::Event<Item::ItemName, int> ItemExpired;

private:
    /// By the user's index and the user's own count of such objects.
    using ObjectKey = std::pair<int, int>;
    using Objects = std::map<ObjectKey, Engine::Ref<Engine::GameObject>>;

    static Engine::GameObject* CreateObject(Objects& objects, ObjectKey key, const Engine::GameObject* source);
    /// Returns the identity that the object had.
    static int DestroyObject(Objects& objects, ObjectKey key);
    /// Shows the item's built-in visual, and returns its host if that is not the car.
    Engine::GameObject* StartBuiltInVisual(Item::ItemName item, VisualPlayer& itemUser, int playerIndex,
                                           const Item::ProjectileInfo& projectileInfo);
    void UpdatePlayerOrientation(VisualPlayer& player, int playerIndex);
    Engine::Coroutine PlayOnce(Engine::Ref<Engine::GameObject> source, Engine::Vec3 position);

    Objects activeProjectiles;
    Objects activeTraps;
    /// By racer: how a car was last shown while an item carries it along the road.
    std::map<int, Engine::Quat> playerLastFrameOrientations;
};

}  // namespace Brimvale
