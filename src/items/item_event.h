#pragma once

#include <cstdint>

#include "items/item_name.h"
#include "items/projectile_info.h"
#include "items/trap_info.h"

namespace Brimvale::Item {

/// Tells the race view what an item did. What an event does not carry is zero.
struct ItemEvent {
    enum class ItemEventType : std::int32_t {
        ItemUsed,               ///< A press, a release, a utility or a shared item was activated.
        ItemExpired,            ///< The activation is over.
        ItemEffectUpdated,      ///< The effect ran for one more tick.
        ItemEffectPhaseChange,  ///< For a trap: a racer has set it off.
        ProjectileHit,
        TrapSet,
        WallHit,
    };

    static ItemEvent ForPhase(ItemEventType eventType, ItemName item, int userIndex, int usesLeft, int currentPhase) {
        return {.EventType = eventType,
                .UserIndex = userIndex,
                .Item = item,
                .UsesLeft = usesLeft,
                .CurrentPhase = currentPhase};
    }

    static ItemEvent ForProjectile(ItemEventType eventType, ItemName item, int userIndex,
                                   const Brimvale::Item::ProjectileInfo& projectile, int usesLeft) {
        return {.EventType = eventType,
                .UserIndex = userIndex,
                .Item = item,
                .UsesLeft = usesLeft,
                .ProjectileInfo = projectile};
    }

    static ItemEvent ForTrap(ItemEventType eventType, ItemName item, int userIndex,
                             const Brimvale::Item::TrapInfo& trap, int usesLeft) {
        return {.EventType = eventType,
                .UserIndex = userIndex,
                .Item = item,
                .UsesLeft = usesLeft,
                .TrapInfo = trap,
                .CurrentPhase = -1};
    }

    static ItemEvent ForWallHit(int userIndex, const Math::Vector3& hitPosition) {
        return {.EventType = ItemEventType::WallHit,
                .UserIndex = userIndex,
                .Item = ItemName::None,
                .UsesLeft = -1,
                .HitPosition = hitPosition};
    }

    ItemEventType EventType = ItemEventType::ItemUsed;
    int UserIndex = 0;  ///< The racer who used the item, or whose car hit the wall.
    ItemName Item = ItemName::None;
    int UsesLeft = 0;
    Brimvale::Item::ProjectileInfo ProjectileInfo{};
    Brimvale::Item::TrapInfo TrapInfo{};
    int CurrentPhase = 0;  ///< -1 in the events of a trap.
    Math::Vector3 HitPosition{};
};

}  // namespace Brimvale::Item
