#pragma once

#include "engine/base/event.h"
#include "widgets/common/ui_types.h"

namespace Brimvale {

/// Tells the player that a good of the shop costs more than they have.
class InsufficientFundsDialog final : public Engine::Component {
public:
    static inline Engine::Event<> CloseButtonClicked;  ///< For the click sound.

    void Describe(Engine::Fields& f) override;

private:
    void Awake() override;

    ButtonRef CloseButton;
};

}  // namespace Brimvale
