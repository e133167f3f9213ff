/*
 * Hides the dialog when its close button is clicked, then raises the static event that all
 * instances share.
 */
#include "widgets/shop/insufficient_funds_dialog.h"

#include "widgets/common/ui.h"

namespace Brimvale {

void InsufficientFundsDialog::Describe(Engine::Fields& f) {
    f.Required("CloseButton", CloseButton);
}

void InsufficientFundsDialog::Awake() {
    CloseButton->Clicked.Add([this] {
        Object().SetActive(false);
        CloseButtonClicked();
    });
}

}  // namespace Brimvale
