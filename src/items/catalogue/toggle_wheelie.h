#pragma once

#include "items/item.h"
#include "items/item_configuration.h"

namespace Brimvale::Item::ItemDefinitions {

/// Lifts the nose for as long as its button is held: faster on a straight, but no drifting and worse in bends.
/// Being a held item, it never has to cool down.
class ToggleWheelie final : public Item {
public:
    struct ToggleWheelieConfig : ItemConfiguration {
        ToggleWheelieConfig() : ItemConfiguration(ItemName::ToggleWheelie, /*coolDownSecs=*/0.05f) {}
        void Describe(Engine::Fields& f) override;

        float ModeToggleDurationSecs = 0.5f;  ///< For the nose to go all the way up or down.
    };

    explicit ToggleWheelie(const ToggleWheelieConfig& config);
};

}  // namespace Brimvale::Item::ItemDefinitions
