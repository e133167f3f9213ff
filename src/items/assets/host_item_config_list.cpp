/*
 * Fills a slot list from data and turns it into items, keeping the position of each slot.
 */
#include "items/assets/host_item_config_list.h"

#include "engine/assets/fields.h"

namespace Brimvale::Item {

HostItemConfigList HostItemConfigList::LoadShared() {
    return *Engine::Assets::Load<HostItemConfigList>("items/lists/shared");
}

void HostItemConfigList::Read(const Engine::DataNode& node) {
    if (!node.IsString()) return Engine::ReadValue(node, entries);
    std::shared_ptr<const HostItemConfigList> named;
    Engine::ReadValue(node, named);
    // Copies the pointers, so both lists share the same configurations.
    entries = named->entries;
}

ItemSet HostItemConfigList::ToItems() const {
    ItemSet items;
    // Empty slots stay in as null; skipping them would shift the later items to other slots.
    for (const auto& entry : entries) items.push_back(entry ? entry->GetItem() : nullptr);
    return items;
}

}  // namespace Brimvale::Item
