#pragma once

#include <memory>

#include "items/item_configuration.h"

namespace Brimvale::Item {

class Item;

/// The catalogue. The items themselves are in items/catalogue.
namespace ItemDefinitions {

/// Makes one kind of item.
struct ItemGenerator {
    std::unique_ptr<ItemConfiguration> (*DefaultConfig)();
    /// Throws `std::bad_cast` for the record of another item.
    std::shared_ptr<Item> (*Generate)(const ItemConfiguration& itemConfig);
};

const PerItem<ItemGenerator>& NameGeneratorMap();

/// Every name but None, in order.
inline constexpr std::array<ItemName, kItemCount> AllItems = [] {
    std::array<ItemName, kItemCount> names{};
    for (std::size_t i = 0; i < names.size(); ++i) names[i] = static_cast<ItemName>(i);
    return names;
}();

}  // namespace ItemDefinitions
}  // namespace Brimvale::Item
