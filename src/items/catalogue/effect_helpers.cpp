/*
 * Provides the shared steps of item effects: measuring between cars, kicking, reporting hits, and
 * starting and ending an effect on the user. The running item's name is the key for suffering,
 * scores and hit delegates alike.
 */
#include "items/catalogue/effect_helpers.h"

#include "core/game.h"
#include "race/stunts/stunt_points_manager.h"

namespace Brimvale::Item::ItemDefinitions {

const RoadPiece& RoadPieceUnder(const BattleState& battle, const BattlePlayer& racer) {
    return battle.RoadPieces[racer.RoadPieceIndex()];
}

Vector3 OffsetTo(const BattlePlayer& target, const Args& args) {
    return target.Car->CarPosition() - args.User->Car->CarPosition();
}

Vector3 DirectionOrZero(Vector3 offset) {
    // The test keeps normalized from dividing by zero and passing NaN on to the physics.
    return offset.sqrMagnitude() > 0 ? offset.normalized() : Vector3::zero;
}

void Kick(BattlePlayer& racer, Vector3 velocityChange) {
    // Multiplying by mass cancels the body's own division: 5 m/s for 1000 kg is an impulse of 5000
    // N·s.
    racer.Car->CarBody().ApplyImpulse(velocityChange * racer.CarConfig->Mass, Vector3::zero);
}

void ScoreHit(BattleState& battle, const Args& args, const BattlePlayer& target) {
    battle.Game.StuntPointsManager->HitEnemyWithWeapon(*args.User, target, args.ItemUsed->Name);
}

void AnnounceHit(const Args& args, const BattlePlayer& target) {
    Item::HitActionDelegates()[args.ItemUsed->Name](target.Car->PlayerIndex, args.ItemUsed->Name);
}

void BeginSuffering(BattleState& /*battle*/, Args& args) {
    args.User->AddSufferedEffect(args.ItemUsed->Name);
}

void EndSuffering(const Args& args) {
    args.User->RemoveSufferedEffect(args.ItemUsed->Name);
}

bool EndSufferingAfter(float durationSecs, const Args& args) {
    // A duration of 1 still runs at exactly 1 second and ends on the first tick after it.
    if (args.ElapsedSecsSinceUpdateStart <= durationSecs && args.User->IsSufferingEffects({args.ItemUsed->Name})) {
        return false;
    }
    EndSuffering(args);
    return true;
}

void BeginIntangibility(BattleState& battle, Args& args) {
    args.User->Car->CarToCarCollisionsActive = false;
    args.User->RemoveAllSufferedEffects({ItemName::ToggleWheelie});
    // Has to follow the clearing, which would otherwise wipe this item's own mark and end the
    // effect on its first check.
    BeginSuffering(battle, args);
}

bool EndIntangibilityAfter(float durationSecs, const Args& args) {
    if (!EndSufferingAfter(durationSecs, args)) return false;
    args.User->Car->CarToCarCollisionsActive = !args.User->IsGhost;
    return true;
}

}  // namespace Brimvale::Item::ItemDefinitions
