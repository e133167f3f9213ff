#pragma once

#include <memory>
#include <string>

#include "items/item_configuration.h"

namespace Engine {
class DataNode;
}

namespace Brimvale::Item {

class Item;

/// The asset of one tuned item: `{"name": "Missile", "coolDownSecs": 12, ...}`. The name decides which other fields it
/// has, and those that it omits keep the item's defaults.
class HostItemConfiguration {
public:
    void Read(const Engine::DataNode& node);

    ItemName Name() const { return config->Name; }
    float CoolDownSecs() const { return config->CoolDownSecs; }
    const ItemConfiguration& ToBrimvaleItemConfig() const { return *config; }
    /// A new item, not yet charged.
    std::shared_ptr<Item> GetItem() const;

    std::string Comment;  ///< A note for designers.

private:
    std::unique_ptr<ItemConfiguration> config;
};

}  // namespace Brimvale::Item
