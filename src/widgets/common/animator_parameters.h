#pragma once

#include <optional>

#include "widgets/common/ui_types.h"

namespace Brimvale {

/// Lets the designer set animator parameters, fixed or random, at a chosen moment. Random values are for looks alone,
/// and come from a source that the game's own draws do not share.
class AnimatorParameters final : public Engine::Component {
public:
    enum class ActionTrigger { Never, WhenCreated, BeforeFirstFrame, WhenShown, WhenHidden };
    enum class ParameterKind { Disabled, Integer, Float, Boolean, Trigger };

    struct ParameterEntry {
        std::string Name;
        ParameterKind Kind = ParameterKind::Disabled;
        bool IsRandom = false;  ///< Otherwise the minimum, or `BooleanValue`, is used.
        int IntValueMin = 0;
        int IntValueMax = 0;  ///< Inclusive.
        float FloatValueMin = 0;
        float FloatValueMax = 0;
        bool BooleanValue = false;  ///< For a trigger: set it, rather than reset it.

        void Describe(Engine::Fields& f);
        void ApplyTo(Engine::Animator& animator) const;
    };

    void ApplyParameters();
    void Describe(Engine::Fields& f) override;

private:
    void Awake() override { ApplyAt(ActionTrigger::WhenCreated); }
    void Start() override { ApplyAt(ActionTrigger::BeforeFirstFrame); }
    void OnEnable() override { ApplyAt(ActionTrigger::WhenShown); }
    void OnDisable() override { ApplyAt(ActionTrigger::WhenHidden); }
    void ApplyAt(ActionTrigger moment);

    ActionTrigger trigger = ActionTrigger::WhenShown;
    std::vector<ParameterEntry> parameters;
    std::optional<std::vector<AnimatorRef>> animators;  ///< The object's own when not given.
};

}  // namespace Brimvale
