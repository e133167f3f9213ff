#pragma once

#include <vector>

#include "engine/input/input.h"
#include "widgets/common/ui_types.h"

namespace Brimvale {

/// Lets a control on screen answer to its keys too: the animator's "IsKeyHeld" is set while any of them is down.
class KeyIndicator final : public Engine::Component {
public:
    void Describe(Engine::Fields& f) override;

private:
    void Update() override;

    std::vector<Engine::Key> keys;
    AnimatorRef animator;
};

}  // namespace Brimvale
