/*
 * Binds the catalogue's fields to their asset names. VirtualGoodRef and Metadata are left out,
 * because IAPManager fills them at run time.
 */
#include "services/store/iap_item.h"

#include "engine/assets/fields.h"

namespace Brimvale {

void IAPIdentifier::Describe(Engine::Fields& f) {
    f("Locality", Locality);
    f("Apple", Apple);
    f("Google", Google);
}

void IAPItem::Describe(Engine::Fields& f) {
    f("ShopId", ShopId);
    f.Required("VirtualGoodShortcode", VirtualGoodShortcode);
    f("Type", Type);
}

void IAPItemCollection::Describe(Engine::Fields& f) {
    f("IAPItems", IAPItems);
}

}  // namespace Brimvale
