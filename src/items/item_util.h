#pragma once

#include <vector>

#include "foundation/curve.h"
#include "items/item.h"

/// The stock rules that items are put together from.
namespace Brimvale::Item::ItemUtil {

namespace Targeters {
RacerSelection AllPlayers(int userIndex, const Racers& players);
RacerSelection NoOne(int userIndex, const Racers& players);
RacerSelection Self(int userIndex, const Racers& players);
/// May pick the user.
RacerSelection RandomPlayer(int userIndex, const Racers& players);
RacerSelection AllAheadOfUser(int userIndex, const Racers& players);
RacerSelection AllExceptUser(int userIndex, const Racers& players);
/// Whom a weapon may hit: everyone else who is not under Ghost or Protect.
Targeter Offensive();
}  // namespace Targeters

namespace RechargeConditions {
bool UserInFirst(int ownerRacePosition, const Racers& players);
bool UserInLast(int ownerRacePosition, const Racers& players);
bool RegardlessOfRacePosition(int ownerRacePosition, const Racers& players);
}  // namespace RechargeConditions

namespace AIItemUseDeciders {
bool Never(const BattlePlayer& user, const BattlePlayer& enemy);
bool Immediately(const BattlePlayer& user, const BattlePlayer& enemy);
/// A driver who is waiting for the player does not rush further ahead.
bool ImmediatelyUnlessInSlowdownMode(const BattlePlayer& user, const BattlePlayer& enemy);
/// Nothing on a track blocks the line of sight, so this always holds.
bool EnemyInLOS(const BattlePlayer& user, const BattlePlayer& enemy);
AIUseCondition EnemyWithinRadius(float radius);
AIUseCondition SecsSinceLastItemUseGreaterThan(float seconds);
}  // namespace AIItemUseDeciders

AIUseCondition And(AIUseCondition conditionA, AIUseCondition conditionB);
AIUseCondition Or(AIUseCondition conditionA, AIUseCondition conditionB);
Targeter ExcludingSufferingEffects(Targeter targeter, std::vector<ItemName> effects);

/// A recharge rate that helps those behind: 1 for the leader, rising to 2 for the last racer.
Math::Easing::Curve FasterWhenBehind();

}  // namespace Brimvale::Item::ItemUtil
