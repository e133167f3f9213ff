/*
 * Keeps the state of one activation between the callbacks of its effect. The constructor writes
 * the same user index into the projectile and the trap record, whichever of them the item goes on
 * to use. Later calls place the projectile, mark its hit and advance the timers.
 */
#include "items/item_effect_callback_args.h"

#include "core/game_time.h"
#include "items/item.h"
#include "race/battle_state.h"

namespace Brimvale::Item {

ItemEffectCallbackArgs::ItemEffectCallbackArgs(BattlePlayer& user, Item& itemUsed, int userIndex, int projectileIndex,
                                               int trapIndex)
    : User(&user),
      ItemUsed(&itemUsed),
      UserAtTimeOfButtonPress(user),
      UserIndex(userIndex),
      ProjectileInfo(ProjectileInfo::Launched(userIndex, projectileIndex)),
      TrapIndex(trapIndex),
      TrapInfo{.UserIndex = userIndex, .TrapIndex = trapIndex} {}

RacerSelection ItemEffectCallbackArgs::GetCurrentTargets(const BattleState& battleState) const {
    return ItemUsed->Targeter(UserIndex, battleState.Players());
}

void ItemEffectCallbackArgs::SetProjectileInfo(const Math::Vector3& positionWS, const Math::Quaternion& orientationWS,
                                               float pathX, float distance) {
    ProjectileInfoInitialized = true;
    // The right side is complete before it is assigned, so both indices carry over from the old
    // record. Fields left out return to their defaults, so ProjectileHit has to come after this
    // call, or its mark is lost.
    ProjectileInfo = {.UserIndex = ProjectileInfo.UserIndex,
                      .ProjectileIndex = ProjectileInfo.ProjectileIndex,
                      .PositionWS = positionWS,
                      .OrientationWS = orientationWS,
                      .PathX = pathX,
                      .Distance = distance};
}

void ItemEffectCallbackArgs::ProjectileHit(const Math::Vector3& hitPlayerPositionWS) {
    ProjectileInfo.HitPlayer = true;
    ProjectileInfo.HitPlayerPositionWS = hitPlayerPositionWS;
}

void ItemEffectCallbackArgs::Tick() {
    CurrentPhaseElapsedSecs += kFixedTimeStepSec;
    // ResetPhaseTime leaves this timer alone, so it runs on across phases.
    ElapsedSecsSinceUpdateStart += kFixedTimeStepSec;
}

}  // namespace Brimvale::Item
