#pragma once

#include "widgets/common/animated_widget.h"

namespace Brimvale {

/// One good's picture and amount, perhaps against a required amount.
class VirtualGoodDisplay final : public AnimatedWidget {
public:
    bool LeaveImageUntouched = false;  ///< Keeps the designer's picture when the display is shown.

    void SetImage(SpritePtr picture);
    void SetAmount(int value);
    void SetRequiredAmount(int value);
    void SetAlreadyOwned(bool value) { Push("IsAlreadyOwned", value); }

    void Describe(Engine::Fields& f) override;

private:
    void OnEnable() override;
    void ShowAmounts();

    ImageRef image;
    LabelRef amountText;
    std::string amountFormat = "{0}";
    LabelRef requiredAmountText;
    std::string requiredAmountFormat = "{0}";

    SpritePtr sprite;
    int amount = 0;
    int requiredAmount = 0;
};

/// A price in real money, as the store words it.
class RealMoneyDisplay final : public Engine::Component {
public:
    void SetRequiredRealMoneyAmountLocalized(std::string_view text);

    void Describe(Engine::Fields& f) override;

private:
    void OnEnable() override { SetText(requiredAmountText, requiredRealMoneyAmountLocalized); }

    LabelRef requiredAmountText;
    std::string requiredRealMoneyAmountLocalized;
};

}  // namespace Brimvale
