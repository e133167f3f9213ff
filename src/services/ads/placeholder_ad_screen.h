#pragma once

#include "engine/scene/component.h"

namespace Engine {
class Animator;
namespace Ui {
class Label;
}
}  // namespace Engine

namespace Brimvale {

/// Shows the placeholder video. It sits on an object that stays active, and switches `screen`.
class PlaceholderAdScreen final : public Engine::Component {
public:
    void Describe(Engine::Fields& f) override;

private:
    void Update() override;

    Engine::Ref<Engine::GameObject> screen;
    Engine::Ref<Engine::Ui::Label> secondsLeft;
    Engine::Ref<Engine::Animator> animator;  ///< Its "Progress" runs from 0 to 1.
};

}  // namespace Brimvale
