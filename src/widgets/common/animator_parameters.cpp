/*
 * Turns the designer's list of entries into calls on one or more animators. Each lifecycle hook
 * offers its moment to ApplyAt, which acts on the chosen one alone. With Never, values are applied
 * only when ApplyParameters is called directly.
 */
#include "widgets/common/animator_parameters.h"

#include "engine/base/random.h"
#include "widgets/common/ui.h"

namespace Brimvale {

void AnimatorParameters::ParameterEntry::Describe(Engine::Fields& f) {
    f.Required("Name", Name);
    f("Kind", Kind);
    f("IsRandom", IsRandom);
    f("IntValueMin", IntValueMin);
    f("IntValueMax", IntValueMax);
    f("FloatValueMin", FloatValueMin);
    f("FloatValueMax", FloatValueMax);
    f("BooleanValue", BooleanValue);
}

void AnimatorParameters::ParameterEntry::ApplyTo(Engine::Animator& animator) const {
    Engine::Random& random = Engine::Random::Cosmetic();
    const auto flag = [&] { return IsRandom ? random.Value() > 0.5f : BooleanValue; };
    switch (Kind) {
        case ParameterKind::Disabled: return;
        case ParameterKind::Integer:
            // The integer Range leaves out its upper bound, hence the + 1: for values from 1 to 3
            // it is given 1 and 4.
            return animator.SetInteger(Name, IsRandom ? random.Range(IntValueMin, IntValueMax + 1) : IntValueMin);
        case ParameterKind::Float:
            return animator.SetFloat(Name, IsRandom ? random.Range(FloatValueMin, FloatValueMax) : FloatValueMin);
        case ParameterKind::Boolean: return animator.SetBool(Name, flag());
        case ParameterKind::Trigger: return flag() ? animator.SetTrigger(Name) : animator.ResetTrigger(Name);
    }
}

void AnimatorParameters::Describe(Engine::Fields& f) {
    f("trigger", trigger);
    f("parameters", parameters);
    f("animators", animators);
    f.Operation("ApplyParameters", this, &AnimatorParameters::ApplyParameters);
}

void AnimatorParameters::ApplyAt(ActionTrigger moment) {
    if (moment == trigger) ApplyParameters();
}

void AnimatorParameters::ApplyParameters() {
    // Looked up once and then kept. A list that was given but is empty stays empty, so nothing is
    // set.
    if (!animators) animators = {Object().GetComponent<Engine::Animator>()};
    for (Engine::Animator* animator : *animators) {
        if (!animator) continue;
        // Random entries are drawn anew for each animator, so two of them may get different
        // values.
        for (const ParameterEntry& entry : parameters) entry.ApplyTo(*animator);
    }
}

}  // namespace Brimvale
