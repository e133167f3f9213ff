/*
 * Shows a good's picture and amounts, or a price text from the store. The setters store their
 * value and touch the widgets only when it has changed, and OnEnable applies the stored state
 * again. Values equal to the initial ones therefore first appear when the display is enabled.
 */
#include "widgets/shop/virtual_good_display.h"

#include "core/util/format.h"
#include "widgets/common/ui.h"

namespace Brimvale {

void VirtualGoodDisplay::Describe(Engine::Fields& f) {
    AnimatedWidget::Describe(f);
    f("image", image);
    f("amountText", amountText);
    f("amountFormat", amountFormat);
    f("requiredAmountText", requiredAmountText);
    f("requiredAmountFormat", requiredAmountFormat);
    f("LeaveImageUntouched", LeaveImageUntouched);
}

void VirtualGoodDisplay::SetImage(SpritePtr picture) {
    if (std::exchange(sprite, picture) != picture) SetPicture(image, sprite);
}

void VirtualGoodDisplay::SetAmount(int value) {
    if (std::exchange(amount, value) != value) ShowAmounts();
}

void VirtualGoodDisplay::SetRequiredAmount(int value) {
    if (std::exchange(requiredAmount, value) != value) ShowAmounts();
}

void VirtualGoodDisplay::OnEnable() {
    // Applies even a null sprite, which is why a designer's own picture needs the flag.
    if (!LeaveImageUntouched) SetPicture(image, sprite);
    ShowAmounts();
    AnimatedWidget::OnEnable();
}

void VirtualGoodDisplay::ShowAmounts() {
    SetText(amountText, Format(amountFormat, amount));
    SetText(requiredAmountText, Format(requiredAmountFormat, requiredAmount));
    Push("Amount", amount);
    Push("RequiredAmount", requiredAmount);
    // Holding 30 of a required 50 gives false. With no requirement set, any amount from 0 up gives
    // true.
    Push("IsAffordable", amount >= requiredAmount);
}

void RealMoneyDisplay::Describe(Engine::Fields& f) {
    f("requiredAmountText", requiredAmountText);
}

// The text is kept as well, because OnEnable writes it again.
void RealMoneyDisplay::SetRequiredRealMoneyAmountLocalized(std::string_view text) {
    requiredRealMoneyAmountLocalized = text;
    SetText(requiredAmountText, text);
}

}  // namespace Brimvale
