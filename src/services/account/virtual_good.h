#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "services/account/virtual_goods.h"

namespace Brimvale {

struct IAPItem;

/// One entry of the goods catalogue.
struct VirtualGood {
    std::string shortCode;
    std::string name;
    std::string description;
    VirtualGoods cost;                                          ///< The price, by currency code.
    int64_t maxQuantity = std::numeric_limits<int64_t>::max();  ///< The most a player may own.
    std::vector<std::string> tags;
    std::shared_ptr<const IAPItem> IAPItemRef;  ///< The real-money item sold as this good, if any.
    bool Enabled = true;                        ///< Cleared for a real-money good while the store is not usable.

    bool HasTag(std::string_view tag) const { return std::ranges::find(tags, tag) != tags.end(); }
};

/// The catalogue. Its goods are shared, since store items and shop cards refer to them.
using VirtualGoodList = std::vector<std::shared_ptr<VirtualGood>>;

}  // namespace Brimvale
