#pragma once

#include "widgets/common/ui_types.h"

namespace Brimvale {

/// What every view of a car has: its picture, its name and its rarity as a colour and as stars.
class CarPortrait : public Engine::Component {
public:
    const std::string& CarShortCode() const { return carShortCode; }

    void Describe(Engine::Fields& f) override;

protected:
    void ShowCar(const std::string& shortCode);

private:
    ImageRef CarImage;
    LabelRef NameLabel;
    GraphicRef RarityColorImage;
    std::vector<Engine::Color> RarityColorsChoices;  ///< By rarity, from 0.
    std::vector<ObjectRef> RarityStars;

    std::string carShortCode;
};

}  // namespace Brimvale
