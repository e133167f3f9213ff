#pragma once

#include "widgets/common/ui_types.h"

namespace Brimvale {

/// Keeps a grid's cells as wide, as high, or both, as reference rectangles.
class MatchGridSize final : public Engine::Component {
public:
    RectRef ReferenceWidthObject;
    RectRef ReferenceHeightObject;
    bool MatchWidth = false;
    bool MatchHeight = false;
    Engine::Ref<Engine::Ui::Grid> GridSizeToAdjust;

    void Describe(Engine::Fields& f) override;

private:
    void Update() override;

    Engine::Vec2 lastAppliedSize{0};
};

}  // namespace Brimvale
