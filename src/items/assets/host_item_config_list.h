#pragma once

#include <memory>
#include <vector>

#include "items/assets/host_item_configuration.h"
#include "items/item_set.h"

namespace Brimvale::Item {

/// Item assets by slot. In data it is a list of asset names, items written in place, and nulls for empty slots; or the
/// name of a file that holds such a list.
class HostItemConfigList {
public:
    /// The items that track events fire, by the slot that the event names.
    static HostItemConfigList LoadShared();

    void Read(const Engine::DataNode& node);

    int Size() const { return static_cast<int>(entries.size()); }
    /// Null for an empty slot.
    const HostItemConfiguration* operator[](int slot) const { return entries.at(slot).get(); }

    /// New items, for one racer in one race.
    ItemSet ToItems() const;

private:
    std::vector<std::shared_ptr<const HostItemConfiguration>> entries;
};

}  // namespace Brimvale::Item
