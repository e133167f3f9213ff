#pragma once

#include <string>

namespace Sdk {

/// How the store presents a product.
struct ProductMetadata {
    std::string LocalizedTitle;
    std::string LocalizedDescription;
    std::string LocalizedPriceString;
};

struct StoreProduct {
    std::string Id;               ///< The game's name for it.
    std::string StoreSpecificId;  ///< The store's name for it.
    ProductMetadata Metadata;
    bool AvailableToPurchase = false;
    std::string TransactionId;  ///< Set, with the receipt, on a product handed over as a purchase.
    std::string Receipt;
};

}  // namespace Sdk
