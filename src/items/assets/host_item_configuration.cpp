/*
 * Builds an item's configuration from data in two stages, defaults by name and then overrides, and
 * generates items from it.
 */
#include "items/assets/host_item_configuration.h"

#include "engine/assets/fields.h"
#include "items/item_definitions.h"

namespace Brimvale::Item {

void HostItemConfiguration::Read(const Engine::DataNode& node) {
    ItemName name = ItemName::None;
    // Read ahead of the other fields, since the name picks the configuration type that describes
    // them.
    Engine::ReadValue(node["name"], name);
    if (name == ItemName::None) node["name"].Fail("an empty slot is written as null");
    config = ItemDefinitions::NameGeneratorMap()[name].DefaultConfig();

    Engine::Fields fields = Engine::Fields::Of(*config);
    fields("name", name);
    fields("comment", Comment);
    fields("coolDownSecs", config->CoolDownSecs);
    fields.Read(node);
    // Comes last so that it checks the defaults and overrides together.
    config->Validate();
}

std::shared_ptr<Item> HostItemConfiguration::GetItem() const {
    return ItemDefinitions::NameGeneratorMap()[Name()].Generate(*config);
}

}  // namespace Brimvale::Item
