/*
 * Marks the user as suffering confetti for a set time, which missiles and flails check for, and
 * presses the car down meanwhile.
 */
#include "items/catalogue/confetti.h"

#include "items/catalogue/effect_helpers.h"

namespace Brimvale::Item::ItemDefinitions {
namespace {

// The mark is removed when Shower finishes, so this delay does not prolong the protection.
constexpr float kEndDelaySecs = 0.2f;

bool Shower(const Confetti::ConfettiConfig& config, BattleState& /*battle*/, Args& args) {
    // A car of 1200 kg with a factor of 0.02 and 5 kg extra gives 29 kg, which gravity turns into
    // the tick's impulse. With both settings at 0 there is no press.
    const float mass = args.User->CarConfig->Mass * config.MassFactor + config.ExtraMass;
    args.User->Car->CarBody().ApplyImpulse(WorldConfig.Gravity * mass, Vector3::zero);
    if (args.ElapsedSecsSinceUpdateStart <= config.ProtectDuration) return false;
    EndSuffering(args);
    return true;
}

ItemEffect ConfettiEffect(const Confetti::ConfettiConfig& config) {
    return {.PreEndDelaySecs = kEndDelaySecs, .Start = BeginSuffering, .Update = std::bind_front(Shower, config)};
}

}  // namespace

void Confetti::ConfettiConfig::Describe(Engine::Fields& f) {
    f("protectDuration", ProtectDuration);
    f("massFactor", MassFactor);
    f("extraMass", ExtraMass);
}

Confetti::Confetti(const ConfettiConfig& config)
    : Item(config.Name, ItemType::Regular, RegardlessOfRacePosition, Targeters::NoOne, ConfettiEffect(config),
           Deciders::Immediately, config.CoolDownSecs, kOneUse, kUsableInTheAir, ItemUtil::FasterWhenBehind()) {}

}  // namespace Brimvale::Item::ItemDefinitions
