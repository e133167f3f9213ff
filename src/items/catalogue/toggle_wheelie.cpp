/*
 * Moves the car's wheelie factor towards 1 on a press and towards 0 on a release. `Begin` notes
 * how many toggles are already running and where the factor stands, and `Blend` moves it on until
 * the swing is finished or a newer toggle takes over.
 */
#include "items/catalogue/toggle_wheelie.h"

#include "items/catalogue/effect_helpers.h"

namespace Brimvale::Item::ItemDefinitions {
namespace {

/// Presses and releases in quick succession overlap. The racer's suffered count is the number of toggles running,
/// from which each can tell whether a newer one has taken over.
struct Toggle {
    bool RaisesNose;
    int OlderToggles;
    float StartingFactor;
    float DurationSecs;

    float TargetFactor() const { return RaisesNose ? 1 : 0; }
};

void Begin(float fullDurationSecs, bool raisesNose, BattleState& battle, Args& args) {
    BulletCarPhysics& car = *args.User->Car;
    // The count has to be read before `BeginSuffering` adds this toggle to it, or the toggle would
    // count itself as an older one.
    Toggle toggle{raisesNose, args.User->SufferedEffectCounts[ItemName::ToggleWheelie], car.WheelieModeFactor, 0};
    const float swing = std::abs(toggle.TargetFactor() - toggle.StartingFactor);
    // Time is in proportion to the remaining way: a release at factor 0.4 takes 0.4 * 0.5 = 0.2 s.
    // The lower bound keeps `Blend` from dividing by zero when there is no way to go.
    toggle.DurationSecs = std::max(fullDurationSecs * swing, Math::Util::kEpsilon);
    args.SetPersistentData(toggle);

    // The mode begins with the press, but after a release it lasts until the nose is down.
    if (raisesNose) car.IsInWheelieMode = true;
    BeginSuffering(battle, args);
}

bool Blend(BattleState& /*battle*/, Args& args) {
    using Math::Util::Clamp01;
    BulletCarPhysics& car = *args.User->Car;
    Toggle& toggle = args.PersistentData<Toggle>();
    const float progress = Clamp01(args.ElapsedSecsSinceUpdateStart / toggle.DurationSecs);
    car.WheelieModeFactor = Clamp01(Math::Util::Lerp(toggle.StartingFactor, toggle.TargetFactor(), progress));

    const int otherToggles = args.User->SufferedEffectCounts[ItemName::ToggleWheelie] - 1;
    // Suppose a release starts during a press. The press noted 0 older toggles and now sees 1
    // other, so it is outdated and ends. The release noted 1 and then sees 0 others, so it lowers
    // its note to 0 and remains the newest.
    if (otherToggles < toggle.OlderToggles) --toggle.OlderToggles;
    const bool isNewest = otherToggles <= toggle.OlderToggles;
    if (isNewest && args.ElapsedSecsSinceUpdateStart <= toggle.DurationSecs) return false;

    // An outdated release must not clear the mode that a newer press has just switched on.
    if (isNewest) car.IsInWheelieMode = toggle.RaisesNose;
    EndSuffering(args);
    return true;
}

ItemEffect ToggleWheelieEffect(float toggleDurationSecs, bool buttonDown) {
    return {.Start = std::bind_front(Begin, toggleDurationSecs, buttonDown), .Update = Blend};
}

}  // namespace

void ToggleWheelie::ToggleWheelieConfig::Describe(Engine::Fields& f) {
    f("modeToggleDurationSecs", ModeToggleDurationSecs);
}

ToggleWheelie::ToggleWheelie(const ToggleWheelieConfig& config)
    : Item(config.Name, ItemType::Regular, RegardlessOfRacePosition, Targeters::Self,
           ToggleWheelieEffect(config.ModeToggleDurationSecs, true),
           ToggleWheelieEffect(config.ModeToggleDurationSecs, false), Deciders::Never) {}

}  // namespace Brimvale::Item::ItemDefinitions
