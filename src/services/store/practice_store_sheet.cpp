/*
 * Polls the store on each update and mirrors the product it offers onto the labels, while Accept
 * and Cancel pass the player's answer back to that same store. Nothing is cached here, so the
 * sheet closes once the store reports no product.
 */
#include "services/store/practice_store_sheet.h"

#include "engine/assets/fields.h"
#include "engine/ui/label.h"
#include "services/online_services.h"

namespace Brimvale {

void PracticeStoreSheet::Describe(Engine::Fields& f) {
    f.Required("sheet", sheet);
    f.Required("title", title);
    f.Required("description", description);
    f.Required("price", price);
    f.Operation("Accept", [] { OnlineServices::Current().Store().AcceptSheet(); });
    f.Operation("Cancel", [] { OnlineServices::Current().Store().CancelSheet(); });
}

void PracticeStoreSheet::Update() {
    const Sdk::StoreProduct* product = OnlineServices::Current().Store().Sheet();
    sheet->SetActive(product != nullptr);
    // Null also means the labels keep their last texts while hidden.
    if (!product) return;
    title->SetText(product->Metadata.LocalizedTitle);
    description->SetText(product->Metadata.LocalizedDescription);
    price->SetText(product->Metadata.LocalizedPriceString);
}

}  // namespace Brimvale
