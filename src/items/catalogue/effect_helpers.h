#pragma once

#include "engine/assets/fields.h"
#include "items/item_effect_callback_args.h"
#include "items/item_util.h"
#include "race/battle_player.h"
#include "race/battle_state.h"
#include "vehicle/rigid_body.h"

// What the effects of the catalogue have in common. For its source files only.

namespace Brimvale::Item::ItemDefinitions {

using Args = ItemEffectCallbackArgs;
using Math::Vector3;
namespace Deciders = ItemUtil::AIItemUseDeciders;
namespace Targeters = ItemUtil::Targeters;
using ItemUtil::RechargeConditions::RegardlessOfRacePosition;

inline constexpr int kOneUse = 1;
inline constexpr bool kUsableInTheAir = true;
inline constexpr bool kNeedsGround = false;
/// Metres within which a computer driver sets off a weapon that hits all around it.
inline constexpr float kAreaWeaponUseRadius = 30;
/// Seconds for which such a weapon's visuals play on after its last hit.
inline constexpr float kAreaWeaponEndDelaySecs = 1;

const RoadPiece& RoadPieceUnder(const BattleState& battle, const BattlePlayer& racer);
/// From the user's car to the target's.
Vector3 OffsetTo(const BattlePlayer& target, const Args& args);
/// Zero for a vector without a direction, as between two cars in the same place.
Vector3 DirectionOrZero(Vector3 offset);

/// Changes a car's velocity by this much (m/s), whatever its mass, without turning it.
void Kick(BattlePlayer& racer, Vector3 velocityChange);
/// Gives the user the stunt points for a hit with the running item.
void ScoreHit(BattleState& battle, const Args& args, const BattlePlayer& target);
/// Lets the race audio know of a hit.
void AnnounceHit(const Args& args, const BattlePlayer& target);

/// Marks the user as suffering the running item. It serves as a start callback.
void BeginSuffering(BattleState& battle, Args& args);
void EndSuffering(const Args& args);
/// Ends the user's suffering once its time is over or something has cleared it, and returns true then.
bool EndSufferingAfter(float durationSecs, const Args& args);

/// Lets the user pass through other cars, clears what else it suffers, and begins the suffering of the running item.
void BeginIntangibility(BattleState& battle, Args& args);
/// Like `EndSufferingAfter`, and makes the car solid again unless it is a ghost's.
bool EndIntangibilityAfter(float durationSecs, const Args& args);

}  // namespace Brimvale::Item::ItemDefinitions
