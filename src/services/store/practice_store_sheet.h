#pragma once

#include "engine/scene/component.h"

namespace Engine::Ui {
class Label;
}

namespace Brimvale {

/// Shows the practice store's confirm-or-cancel sheet. It sits on an object that stays active, and switches `sheet`.
class PracticeStoreSheet final : public Engine::Component {
public:
    void Describe(Engine::Fields& f) override;

private:
    void Update() override;

    Engine::Ref<Engine::GameObject> sheet;
    Engine::Ref<Engine::Ui::Label> title;
    Engine::Ref<Engine::Ui::Label> description;
    Engine::Ref<Engine::Ui::Label> price;
};

}  // namespace Brimvale
