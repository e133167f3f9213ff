#pragma once

#include "engine/animation/animator_graph.h"

namespace Engine {

/// Turns the parameters that code sets into looks, by rules that a designer writes (see docs/engine.md).
///
/// Parameters that no rule uses are ignored. Deactivating the object resets parameters and state, unless the state is
/// retained; disabling the component only freezes it. Writes are kept in either case.
class Animator final : public Component {
public:
    bool RetainState = false;

    void SetBool(ParameterId id, bool value) { parameters.Set(id, value ? 1 : 0); }
    void SetInteger(ParameterId id, int value) { parameters.Set(id, static_cast<float>(value)); }
    void SetFloat(ParameterId id, float value) { parameters.Set(id, value); }
    void SetTrigger(ParameterId id) { parameters.SetSignal(id, true); }
    void ResetTrigger(ParameterId id) { parameters.SetSignal(id, false); }

    void Describe(Fields& f) override;

private:
    struct RuleState {
        bool Latched = false;  ///< Started by its signal, and not yet over.
        bool Applies = false;
        float Time = 0;
        float Weight = 0;
    };

    void Awake() override;
    void OnObjectDeactivated() override;
    void Animate() override;
    void LateUpdate() override;
    void Advance(const AnimatorRule& rule, RuleState& state, float seconds) const;
    void Blend(const AnimatorRule& rule, const RuleState& state);

    AnimatorGraph graph;
    bool realTime = false;

    ParameterValues parameters;
    std::vector<RuleState> states;
    bool posed = false;  ///< The first pose is taken at once, without easing.
};

}  // namespace Engine
