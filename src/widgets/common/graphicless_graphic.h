#pragma once

#include "engine/ui/element.h"

namespace Brimvale {

/// Draws nothing, but stops touches from reaching what lies behind it.
class GraphiclessGraphic final : public Engine::Ui::Element {
public:
    void Contribute(Engine::Ui::Traits& traits) override { traits.BlocksTouches = true; }
};

}  // namespace Brimvale
