#pragma once

#include <vector>

#include "engine/animation/animator.h"

namespace Brimvale {

/// An item's effect object, whose animators are told when the item starts and when it ends.
class AnimatedEffect : public Engine::Component {
public:
    void StartAnimation() { Trigger("Start"); }
    void StopAnimation() { Trigger("End"); }

    void Describe(Engine::Fields& f) override;

    float DestroyDelay = 1;              ///< Seconds from the end until the object goes.
    bool ParentToPrimaryVisual = false;  ///< Otherwise it hangs from the drift pivot.

private:
    void Awake() override;
    void Trigger(Engine::ParameterId trigger);

    std::vector<Engine::Ref<Engine::Animator>> animators;  ///< The object's own, unless the designer lists some.
};

}  // namespace Brimvale
