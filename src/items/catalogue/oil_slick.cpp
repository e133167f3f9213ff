/*
 * Puts a trap on the road below the user and lets it act on one racer. `Lay` fixes the position,
 * then `Lurk` runs in two phases: armed, with no time limit of its own, until a target comes
 * within the radius, then sliding until that victim's time is up. The victim's suffered effects
 * and its saved tire friction live on the racer, not on the slick, so that several slicks can
 * share them.
 */
#include "items/catalogue/oil_slick.h"

#include "items/catalogue/effect_helpers.h"
#include "track/road_util.h"

namespace Brimvale::Item::ItemDefinitions {
namespace {

constexpr int kArmedPhase = 0;
constexpr int kSlidingPhase = 1;
constexpr float kNoSpinBelowSpeed = 10;  ///< m/s

// A computer driver lays a slick when someone is on its tail, or when it has held one for long.
constexpr float kTailingRadius = 7.5f;
constexpr float kPatienceSecs = 10;

void Lay(BattleState& battle, Args& args) {
    args.SetTrap(
        RoadUtil::ProjectWSPointToRoadPiece(RoadPieceUnder(battle, *args.User), args.User->Car->CarPosition()));
}

// The turning direction follows the sign of the car's velocity along world right, and the strength
// grows with speed above 10 m/s. A car with a top speed of 50 m/s gets a share of (50 - 10) / 50 =
// 0.8 there, and none at 10 m/s or less.
void Spin(BattlePlayer& victim, float angularAcceleration) {
    BulletCarPhysics& car = *victim.Car;
    const float side = Vector3::Dot(car.CarBody().GetLinearVelocity(), WorldConfig.Right) > 0 ? 1 : -1;
    const float speedShare =
        std::max(car.CarLinearVelocity() - kNoSpinBelowSpeed, 0.0f) / car.CarMaxSpeedMetersPerSec();
    car.CarBody().ApplyTorqueImpulse(car.CarUp() * (side * victim.CarConfig->Mass * angularAcceleration * speedShare));
}

// However many slicks a car is in, and in whatever order they end, its grip is taken once and given back once.

void TakeGrip(BattlePlayer& victim, float keptShare) {
    // A second slick must not save the friction that the first has already lowered: with a share
    // of 0.01, grip 2 would be remembered as 0.02 and never come back.
    if (victim.TireFrictionBeforeSlip) return;
    victim.TireFrictionBeforeSlip = victim.Car->GetTireFriction();
    victim.Car->SetTireFriction(*victim.TireFrictionBeforeSlip * keptShare);
}

void RestoreGrip(BattlePlayer& victim) {
    if (!victim.TireFrictionBeforeSlip) return;
    victim.Car->SetTireFriction(*victim.TireFrictionBeforeSlip);
    victim.TireFrictionBeforeSlip.reset();
}

void CatchFirstRacerInside(const OilSlick::OilSlickConfig& config, const BattleState& battle, Args& args) {
    for (BattlePlayer* target : args.GetCurrentTargets(battle)) {
        const Vector3 offset = target->Car->CarPosition() - args.TrapInfo.TrapPositionWS;
        // The distance is measured in three dimensions, so a car flying over the slick higher than
        // the radius does not set it off.
        if (offset.sqrMagnitude() >= config.TrapRadius * config.TrapRadius) continue;
        TakeGrip(*target, config.FrictionModifierOnSlip);
        Spin(*target, config.SpinOutAngularAcceleration);
        target->AddSufferedEffect(ItemName::OilSlick);
        // `Lurk` reads this back as a `BattlePlayer*`, so the stored type has to stay exactly
        // that. It is set together with the phase because the sliding phase relies on it.
        args.SetPersistentData(target);
        args.CurrentEffectPhase = kSlidingPhase;
        return;
    }
}

bool Lurk(const OilSlick::OilSlickConfig& config, BattleState& battle, Args& args) {
    if (args.CurrentEffectPhase == kArmedPhase) {
        CatchFirstRacerInside(config, battle, args);
        return false;
    }
    BattlePlayer& victim = *args.PersistentData<BattlePlayer*>();
    const auto isSliding = [&] { return victim.IsSufferingEffects({ItemName::OilSlick}); };
    // The slide also ends early if something else has cleared the effect from the victim.
    if (args.CurrentPhaseElapsedSecs <= config.TargetReducedFrictionDurationSecs && isSliding()) return false;

    victim.RemoveSufferedEffect(ItemName::OilSlick);
    // This asks again after the removal: if another slick still holds the victim, the grip stays
    // low and the last one to end restores it.
    if (!isSliding()) RestoreGrip(victim);
    return true;
}

AIUseCondition WhenTailedOrIdle() {
    return ItemUtil::Or(Deciders::EnemyWithinRadius(kTailingRadius),
                        Deciders::SecsSinceLastItemUseGreaterThan(kPatienceSecs));
}

}  // namespace

void OilSlick::OilSlickConfig::Describe(Engine::Fields& f) {
    f("targetReducedFrictionDurationSecs", TargetReducedFrictionDurationSecs);
    f("trapRadius", TrapRadius);
    f("frictionModifierOnSlip", FrictionModifierOnSlip);
    f("spinOutAngularAcceleration", SpinOutAngularAcceleration);
}

void OilSlick::OilSlickConfig::Validate() const {
    if (FrictionModifierOnSlip <= 0) throw std::invalid_argument("frictionModifierOnSlip must be above 0");
}

OilSlick::OilSlick(const OilSlickConfig& config)
    : Item(config.Name, ItemType::Trap, RegardlessOfRacePosition, Targeters::Offensive(),
           {.Start = Lay, .Update = std::bind_front(Lurk, config)}, WhenTailedOrIdle(), config.CoolDownSecs, kOneUse,
           kNeedsGround) {}

}  // namespace Brimvale::Item::ItemDefinitions
