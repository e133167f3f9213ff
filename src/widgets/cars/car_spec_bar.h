#pragma once

#include "widgets/common/ui_types.h"

namespace Brimvale {

struct GlobalGameConstants;

/// One of a car's qualities as a row of blocks, with the bonus that its level adds.
class CarSpecBar final : public Engine::Component {
public:
    void ApplyValue(const GlobalGameConstants& constants, std::string_view specName, int specValue,
                    int bonusPercentage);

    void Describe(Engine::Fields& f) override;

private:
    LabelRef NameLabel;
    LabelRef BonusValueLabel;
    std::vector<GraphicRef> Blocks;
    Engine::Color BlockOnColor;
    Engine::Color BlockOffColor;
};

}  // namespace Brimvale
