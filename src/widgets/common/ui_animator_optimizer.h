#pragma once

#include <map>

#include "engine/animation/parameters.h"
#include "widgets/common/ui_types.h"

namespace Brimvale {

/// Switches an animator off while its parameters rest. Keep its clips shorter than the time-out, and loops elsewhere.
class UIAnimatorOptimizer final : public Engine::Component {
public:
    void SetBool(Engine::ParameterId id, bool value) { SetInteger(id, value ? 1 : 0); }
    void SetInteger(Engine::ParameterId id, int value);

    void Describe(Engine::Fields& f) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Wake();

    AnimatorRef animator;
    float idleTimeout = 1;  ///< Seconds; 0 never switches off.

    std::map<Engine::ParameterId, int> lastValuesSetById;
    double lastStateChangeTime = 0;
};

}  // namespace Brimvale
