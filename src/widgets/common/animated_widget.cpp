/*
 * Stores each pushed number before sending it, so a value pushed while there is no animator still
 * reaches one found at a later OnEnable.
 */
#include "widgets/common/animated_widget.h"

#include "widgets/common/ui.h"

namespace Brimvale {

void AnimatedWidget::Describe(Engine::Fields& f) {
    f("animator", animator);
}

void AnimatedWidget::OnEnable() {
    if (!FindAnimator()) return;
    for (const auto& [id, value] : pushed) animator->SetFloat(id, value);
}

// An override must also leave its result in `animator`, because the callers use that field after a
// non-null return.
Engine::Animator* AnimatedWidget::FindAnimator() {
    if (!animator) animator = Object().GetComponent<Engine::Animator>();
    return animator;
}

void AnimatedWidget::PushNumber(Engine::ParameterId id, float value) {
    pushed[id] = value;
    if (FindAnimator()) animator->SetFloat(id, value);
}

}  // namespace Brimvale
