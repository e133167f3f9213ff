#pragma once

#include <any>
#include <utility>

#include "items/player_snapshot.h"
#include "items/projectile_info.h"
#include "items/trap_info.h"
#include "race/racers.h"

namespace Brimvale {
class BattleState;
}

namespace Brimvale::Item {

class Item;

/// The state of one running activation, handed to each callback of its effect.
struct ItemEffectCallbackArgs {
    ItemEffectCallbackArgs() = default;
    ItemEffectCallbackArgs(BattlePlayer& user, Item& itemUsed, int userIndex, int projectileIndex, int trapIndex);

    /// The racers that the item may act on in this tick.
    RacerSelection GetCurrentTargets(const BattleState& battleState) const;

    /// Moves the projectile, and forgets any hit.
    void SetProjectileInfo(const Math::Vector3& positionWS, const Math::Quaternion& orientationWS, float pathX,
                           float distance);
    void ProjectileHit(const Math::Vector3& hitPlayerPositionWS);
    void SetTrap(const Math::Vector3& trapPositionWS) { TrapInfo.TrapPositionWS = trapPositionWS; }

    /// Keeps a record of the effect's own until the activation ends.
    template <typename T>
    T& SetPersistentData(T data) {
        return persistentData.emplace<T>(std::move(data));
    }
    /// The record that was set, to be changed in place. Throws when there is none of that type.
    template <typename T>
    T& PersistentData() {
        return std::any_cast<T&>(persistentData);
    }
    bool PersistentDataInitialized() const { return persistentData.has_value(); }

    void ResetPhaseTime() { CurrentPhaseElapsedSecs = 0; }
    /// Advances both timers by one tick.
    void Tick();
    void Reset() { *this = {}; }

    BattlePlayer* User = nullptr;
    Item* ItemUsed = nullptr;
    PlayerSnapshot UserAtTimeOfButtonPress;
    int UserIndex = 0;
    int CurrentEffectPhase =
        0;  ///< An effect may advance this; the race reports the change and restarts the phase time.
    float CurrentPhaseElapsedSecs = 0;
    float ElapsedSecsSinceUpdateStart = 0;  ///< 0 in the first update call.
    bool ProjectileInfoInitialized = false;
    Brimvale::Item::ProjectileInfo ProjectileInfo;
    int TrapIndex = 0;  ///< -1 unless the item is a trap.
    Brimvale::Item::TrapInfo TrapInfo;

private:
    std::any persistentData;
};

}  // namespace Brimvale::Item
