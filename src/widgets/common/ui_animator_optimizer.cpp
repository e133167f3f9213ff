/*
 * Passes parameters on to the animator and remembers them, so that only a changed value restarts
 * the idle clock. Update switches the animator off once that clock runs out.
 */
#include "widgets/common/ui_animator_optimizer.h"

#include "widgets/common/ui.h"

namespace Brimvale {

void UIAnimatorOptimizer::Describe(Engine::Fields& f) {
    f.Required("animator", animator);
    f("idleTimeout", idleTimeout);
}

void UIAnimatorOptimizer::SetInteger(Engine::ParameterId id, int value) {
    animator->SetInteger(id, value);
    const auto [remembered, isNew] = lastValuesSetById.try_emplace(id, value);
    // For a new id the exchange returns the same value, so isNew is what wakes the animator the
    // first time.
    if (std::exchange(remembered->second, value) != value || isNew) Wake();
}

void UIAnimatorOptimizer::Wake() {
    lastStateChangeTime = Engine::Time::Now();
    animator->SetEnabled(true);
}

void UIAnimatorOptimizer::OnEnable() {
    Wake();
    for (const auto& [id, value] : lastValuesSetById) animator->SetInteger(id, value);
}

void UIAnimatorOptimizer::OnDisable() {
    if (animator) animator->SetEnabled(false);
}

void UIAnimatorOptimizer::Update() {
    const double now = Engine::Time::Now();
    if (lastStateChangeTime == 0) lastStateChangeTime = now;
    // With a time-out of 1, a change at 10 seconds lets it run until the first frame at or after
    // 11.
    if (idleTimeout > 0 && now >= lastStateChangeTime + idleTimeout) animator->SetEnabled(false);
}

}  // namespace Brimvale
