/*
 * Runs designer-written rules over a set of parameters and writes the blended result to channels.
 * On each Animate, channels start from their rest values, then every rule advances its own state
 * and, if it has any weight, blends its tracks in. Rules run in list order, so a later one covers
 * an earlier one on the same channel. Signals last for one such pass.
 */
#include "engine/animation/animator.h"

#include <algorithm>

#include "engine/scene/time.h"

namespace Engine {

void Animator::Describe(Fields& f) {
    f("rules", graph);
    f("realTime", realTime);
    f("retainState", RetainState);
    f.Shorthand("rules");
    f.Operation("SetTrigger", [this](const std::string& name) { SetTrigger(name); });
    f.Operation("SetBool", [this](const std::string& name, bool value) { SetBool(name, value); });
}

void Animator::Awake() {
    // A state belongs to the rule with the same index, which Animate relies on.
    states.resize(graph.Rules->size());
    for (Channel& channel : graph.Channels) channel.Bind();
}

void Animator::OnObjectDeactivated() {
    if (RetainState) return;
    parameters.Clear();
    std::ranges::fill(states, RuleState());
    for (Channel& channel : graph.Channels) channel.ForgetWritten();
    posed = false;
}

void Animator::Animate() {
    const float seconds = realTime ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    // Starting afresh lets a channel return to rest once no rule touches it.
    for (Channel& channel : graph.Channels) channel.Value = channel.Rest;
    for (size_t i = 0; i < states.size(); ++i) {
        Advance((*graph.Rules)[i], states[i], seconds);
        if (states[i].Weight > 0) Blend((*graph.Rules)[i], states[i]);
    }
    // Cleared after the loop, so that one signal can reach several rules.
    parameters.ClearSignals();
    // Set after the loop because Advance reads it: until then, weights jump to their target.
    posed = true;
    for (Channel& channel : graph.Channels) channel.Write();
}

// One that another animator has only just shown must still be posed before it is drawn.
void Animator::LateUpdate() {
    if (!posed) Animate();
}

void Animator::Advance(const AnimatorRule& rule, RuleState& state, float seconds) const {
    const bool holds = rule.While.Holds(parameters);
    // Judged before this frame's time is added, so a rule that has just reached its duration is
    // still posed at its end before it lets go.
    const bool playedOut = !rule.Until && !rule.Loops && state.Time >= rule.Duration;
    state.Time += seconds;
    if (rule.On) {
        // Release comes before start, so a signal that arrives as the rule plays out starts it
        // again. If both signals arrive together, "until" wins.
        if (playedOut || parameters.IsSignalled(rule.Until)) state.Latched = false;
        if (holds && parameters.IsSignalled(rule.On) && !parameters.IsSignalled(rule.Until)) {
            state.Latched = true;
            state.Time = 0;
        }
    }

    const bool applies = holds && (!rule.On || state.Latched);
    // Time restarts when the rule begins to apply, but runs on while it eases out.
    if (applies && !state.Applies) state.Time = 0;
    state.Applies = applies;

    // With an ease of 0.4 seconds, a frame of 0.1 moves the weight by 0.25. A step of 1 completes
    // the change at once.
    const float step = posed && rule.EaseSeconds > 0 ? seconds / rule.EaseSeconds : 1;
    state.Weight = Clamp01(state.Weight + (applies ? step : -step));
}

void Animator::Blend(const AnimatorRule& rule, const RuleState& state) {
    float time = rule.By ? parameters.Get(rule.By) : state.Time;
    // A time of 2.5 in a loop of 1 second becomes 0.5. A negative parameter wraps upwards as well,
    // and the duration test avoids dividing by zero.
    if (rule.Loops && rule.Duration > 0) time = glm::mod(time, rule.Duration);
    const float weight = glm::smoothstep(0.0f, 1.0f, state.Weight);

    for (const AnimatorRule::Track& track : rule.Tracks) {
        Channel& channel = graph.Channels[track.ChannelIndex];
        float& value = channel.Value[static_cast<int>(track.Number)];
        // An object stays shown for as long as the rule is easing out, so that it can fade.
        value = channel.IsActivity() || weight == 1 ? track.Curve.Evaluate(time)
                                                    : Lerp(value, track.Curve.Evaluate(time), weight);
    }
}

}  // namespace Engine
