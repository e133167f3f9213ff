#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/store/store_product.h"

namespace Engine {
class Fields;
}

namespace Brimvale {

struct VirtualGood;

/// The stores that sell an item, and what they call it.
struct IAPIdentifier {
    enum class ShopLocality { None, All, Apple, Google };

    void Describe(Engine::Fields& f);

    ShopLocality Locality = ShopLocality::None;
    std::string Apple;
    std::string Google;
};

/// A catalogue good that is sold through the app store.
struct IAPItem {
    enum class ItemType { NonConsumable, Consumable, Subscription };

    void Describe(Engine::Fields& f);

    IAPIdentifier ShopId;
    std::string VirtualGoodShortcode;      ///< Also the game's product ID.
    ItemType Type = ItemType::Consumable;  ///< A note for designers: every item is sold as a consumable.

    std::weak_ptr<VirtualGood> VirtualGoodRef;     ///< Weak, since the good refers back to this item.
    std::optional<Sdk::ProductMetadata> Metadata;  ///< Set once the store is ready.
};

struct IAPItemCollection {
    void Describe(Engine::Fields& f);

    std::vector<std::shared_ptr<IAPItem>> IAPItems;
};

}  // namespace Brimvale
