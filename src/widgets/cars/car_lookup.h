#pragma once

#include <optional>

#include "items/item_name.h"
#include "widgets/common/ui_types.h"

namespace Brimvale {

class CarConfigurationSO;

/// What the menus show of a car. For a code that names no car everything is empty, and the rarity is 0.
class CarLookup {
public:
    struct Gadget {
        Item::ItemName Kind;
        std::string Name;
        SpritePtr Icon;
    };

    explicit CarLookup(const std::string& shortCode);

    bool Exists() const { return car != nullptr; }
    int Rarity() const;
    std::string Name() const;
    std::string Description() const;
    /// Slot 0 or 1 of the car's items; none when the slot is empty.
    std::optional<Gadget> GadgetIn(size_t slot) const;

private:
    const CarConfigurationSO* car;
};

/// "+5%" or "-5%".
std::string FormatBonus(int percentage);

}  // namespace Brimvale
