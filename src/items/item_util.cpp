/*
 * Supplies the ready-made rules for whom an item acts on, when it recharges and when a computer
 * driver uses it. The targeters pass a test to Where, which collects the racers that meet it. Some
 * functions are rules themselves, while others, such as EnemyWithinRadius, And and
 * ExcludingSufferingEffects, return a rule that holds its own copy of the settings.
 */
#include "items/item_util.h"

#include "engine/base/random.h"
#include "race/battle_player.h"

namespace Brimvale::Item::ItemUtil {
namespace {

// Candidates is either the full list of racers or the selection of another targeter, so filters
// can be stacked. When nobody is accepted, the selection stays empty.
template <typename Candidates, typename Predicate>
RacerSelection Where(const Candidates& candidates, Predicate accepts) {
    RacerSelection selection;
    for (const auto& racer : candidates) {
        if (accepts(*racer)) selection.Add(&*racer);
    }
    return selection;
}

}  // namespace

RacerSelection Targeters::AllPlayers(int /*userIndex*/, const Racers& players) {
    return Where(players, [](const BattlePlayer&) { return true; });
}

RacerSelection Targeters::NoOne(int /*userIndex*/, const Racers& /*players*/) {
    return {};
}

RacerSelection Targeters::Self(int userIndex, const Racers& players) {
    // Compares addresses, so exactly the object in the user's slot matches.
    return Where(players, [&](const BattlePlayer& racer) { return &racer == players[userIndex].get(); });
}

RacerSelection Targeters::RandomPlayer(int /*userIndex*/, const Racers& players) {
    // Self serves here with a drawn index in place of the user's.
    return Self(Engine::Random::Shared().Range(0, static_cast<int>(players.size())), players);
}

RacerSelection Targeters::AllAheadOfUser(int userIndex, const Racers& players) {
    const int userPosition = players[userIndex]->CurrentRacePosition;
    // A smaller position is further ahead: a user at 2 gets the racers at 0 and 1, and the leader
    // gets nobody.
    return Where(players, [&](const BattlePlayer& racer) { return racer.CurrentRacePosition < userPosition; });
}

RacerSelection Targeters::AllExceptUser(int userIndex, const Racers& players) {
    return Where(players, [&](const BattlePlayer& racer) { return &racer != players[userIndex].get(); });
}

Targeter Targeters::Offensive() {
    return ExcludingSufferingEffects(AllExceptUser, {ItemName::Ghost, ItemName::Protect});
}

bool RechargeConditions::UserInFirst(int ownerRacePosition, const Racers& /*players*/) {
    return ownerRacePosition == 0;
}

bool RechargeConditions::UserInLast(int ownerRacePosition, const Racers& players) {
    // Positions count from 0, so the last of 4 racers has position 3, and 3 + 1 equals 4. A lone
    // racer is first and last at once.
    return ownerRacePosition + 1 == std::ssize(players);
}

bool RechargeConditions::RegardlessOfRacePosition(int /*ownerRacePosition*/, const Racers& /*players*/) {
    return true;
}

bool AIItemUseDeciders::Never(const BattlePlayer& /*user*/, const BattlePlayer& /*enemy*/) {
    return false;
}

bool AIItemUseDeciders::Immediately(const BattlePlayer& /*user*/, const BattlePlayer& /*enemy*/) {
    return true;
}

bool AIItemUseDeciders::ImmediatelyUnlessInSlowdownMode(const BattlePlayer& user, const BattlePlayer& /*enemy*/) {
    const AICarCatchUpMode mode = user.Car->AICatchUpMode;
    // Both slowdown modes hold the item back; the enemy plays no part.
    return mode != AICarCatchUpMode::SlowDownMinor && mode != AICarCatchUpMode::SlowDownMajor;
}

bool AIItemUseDeciders::EnemyInLOS(const BattlePlayer& /*user*/, const BattlePlayer& /*enemy*/) {
    return true;
}

AIUseCondition AIItemUseDeciders::EnemyWithinRadius(float radius) {
    return [radius](const BattlePlayer& user, const BattlePlayer& enemy) {
        // Comparing squares saves the square root: a radius of 10 is tested as 100. An enemy at
        // exactly the radius is outside.
        return (enemy.Car->CarPosition() - user.Car->CarPosition()).sqrMagnitude() < radius * radius;
    };
}

AIUseCondition AIItemUseDeciders::SecsSinceLastItemUseGreaterThan(float seconds) {
    return [seconds](const BattlePlayer& user, const BattlePlayer&) { return user.SecsSinceLastItemUse > seconds; };
}

AIUseCondition And(AIUseCondition conditionA, AIUseCondition conditionB) {
    return [a = std::move(conditionA), b = std::move(conditionB)](const BattlePlayer& user, const BattlePlayer& enemy) {
        // The second condition is not asked when the first one fails.
        return a(user, enemy) && b(user, enemy);
    };
}

AIUseCondition Or(AIUseCondition conditionA, AIUseCondition conditionB) {
    return [a = std::move(conditionA), b = std::move(conditionB)](const BattlePlayer& user, const BattlePlayer& enemy) {
        return a(user, enemy) || b(user, enemy);
    };
}

Targeter ExcludingSufferingEffects(Targeter targeter, std::vector<ItemName> effects) {
    // Both arguments move into the returned targeter, which therefore outlives this call. The
    // effects are looked up each time it runs, so a racer drops out or comes back as effects start
    // and end.
    return [targeter = std::move(targeter), effects = std::move(effects)](int userIndex, const Racers& players) {
        return Where(targeter(userIndex, players),
                     [&](const BattlePlayer& racer) { return !racer.IsSufferingEffects(effects); });
    };
}

Math::Easing::Curve FasterWhenBehind() {
    // Expects a position scaled to 0 through 1. The square keeps the help small near the front:
    // 0.5 gives 1.25, while 1 gives 2.
    return [](float racePosition) { return 1 + racePosition * racePosition; };
}

}  // namespace Brimvale::Item::ItemUtil
