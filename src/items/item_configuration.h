#pragma once

#include "items/item_name.h"

namespace Engine {
class Fields;
}

namespace Brimvale::Item {

/// The tunable values of an item. Each item derives its own record, whose initial values are its defaults.
struct ItemConfiguration {
    ItemConfiguration(ItemName name, float coolDownSecs) : Name(name), CoolDownSecs(coolDownSecs) {}
    virtual ~ItemConfiguration() = default;

    /// Lists the fields that the derived record adds.
    virtual void Describe(Engine::Fields& f) = 0;
    /// Throws `std::invalid_argument` for values that the item cannot work with.
    virtual void Validate() const {}

    ItemName Name;
    float CoolDownSecs;
};

}  // namespace Brimvale::Item
