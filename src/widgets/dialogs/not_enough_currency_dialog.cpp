/*
 * Looks up the icon for a currency code, shows the dialog and counts frame time until it closes
 * itself. The count restarts when the object is enabled, not at each call to Open.
 */
#include "widgets/dialogs/not_enough_currency_dialog.h"

#include "widgets/common/ui.h"

namespace Brimvale {

void NotEnoughCurrencyDialog::CurrencyDialogInfo::Describe(Engine::Fields& f) {
    f.Required("ShortCode", ShortCode);
    f.Required("Sprite", Sprite);
}

void NotEnoughCurrencyDialog::Describe(Engine::Fields& f) {
    GenericDialog::Describe(f);
    f("CurrencyImage", CurrencyImage);
    f("currencyIcons", currencyIcons);
    f("VisibilityDelay", VisibilityDelay);
    f.Operation("OnElementTapped", this, &NotEnoughCurrencyDialog::OnElementTapped);
}

void NotEnoughCurrencyDialog::Open(std::string_view currencyShortCode) {
    const auto icon = std::ranges::find(currencyIcons, currencyShortCode, &CurrencyDialogInfo::ShortCode);
    // An unlisted code clears the picture, so the icon of an earlier currency does not linger.
    SetPicture(CurrencyImage, icon == currencyIcons.end() ? nullptr : icon->Sprite);
    GenericDialog::Open();
}

void NotEnoughCurrencyDialog::Update() {
    secondsShown += Engine::Time::DeltaTime();
    // The default of 5 closes it in the first frame that brings the sum to 5 seconds.
    if (secondsShown >= VisibilityDelay) Close();
}

}  // namespace Brimvale
