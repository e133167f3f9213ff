/*
 * Keeps the latest value of each fact in an array indexed by `Fact` and hands it to the animator
 * as an integer. `Set` stores a value even while no animator has been found, so `OnEnable` can
 * send the whole array later.
 */
#include "race_view/hud/battle_screen.h"

#include "widgets/common/ui.h"
#include "widgets/common/ui_animator_optimizer.h"

namespace Brimvale {

void BattleScreen::Describe(Engine::Fields& f) {
    f("uiAnimatorOptimizer", uiAnimatorOptimizer);
}

void BattleScreen::OnEnable() {
    if (!uiAnimatorOptimizer) uiAnimatorOptimizer = Object().GetComponent<UIAnimatorOptimizer>();
    if (!uiAnimatorOptimizer) return Engine::Log::Error("No UIAnimatorOptimizer found on " + Object().Path() + ".");
    for (int fact = 0; fact < kFactCount; ++fact) Push(static_cast<Fact>(fact));
}

void BattleScreen::Set(Fact fact, int value) {
    if (std::exchange(values[fact], value) != value) Push(fact);
}

void BattleScreen::Push(Fact fact) const {
    // The names follow the order of `Fact`, whose value is the index here; a new fact needs its
    // name at the same place.
    static const std::array<Engine::ParameterId, kFactCount> kParameters = {
        "IsRaceFinished",   "BattleResult", "Placement", "TrackType",
        "IsCounterVisible", "IsCountdown",  "Countdown", "EndReason"};
    if (uiAnimatorOptimizer) uiAnimatorOptimizer->SetInteger(kParameters[fact], values[fact]);
}

}  // namespace Brimvale
