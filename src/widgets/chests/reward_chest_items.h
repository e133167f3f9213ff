#pragma once

#include "widgets/cars/car_portrait.h"

namespace Brimvale {

/// Copies of a car that came out of a chest.
class RewardChestCarInfo final : public CarPortrait {
public:
    void ApplyCarInfo(const std::string& shortCode, int amount);
    void Describe(Engine::Fields& f) override;

private:
    LabelRef AmountLabel;
};

/// Any other good that came out of a chest.
class RewardChestCurrencyInfo final : public Engine::Component {
public:
    void ApplyCurrencyInfo(const std::string& shortCode, int amount);
    void Describe(Engine::Fields& f) override;

private:
    ImageRef CurrencyImage;
    LabelRef AmountLabel;
};

}  // namespace Brimvale
