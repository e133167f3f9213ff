#pragma once

#include <map>

#include "engine/animation/parameters.h"
#include "widgets/common/ui_types.h"

namespace Brimvale {

/// A widget whose looks an animator decides. Hiding resets an animator, so the widget remembers what it has told it
/// and says it all again whenever it is shown.
class AnimatedWidget : public Engine::Component {
public:
    void Describe(Engine::Fields& f) override;

protected:
    void OnEnable() override;

    template <class Value>
    void Push(Engine::ParameterId id, Value value) {
        PushNumber(id, static_cast<float>(value));
    }
    /// The designer's choice, or else the object's own; none if it has none.
    virtual Engine::Animator* FindAnimator();

    AnimatorRef animator;

private:
    void PushNumber(Engine::ParameterId id, float value);

    std::map<Engine::ParameterId, float> pushed;
};

}  // namespace Brimvale
