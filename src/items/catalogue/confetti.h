#pragma once

#include "items/item.h"
#include "items/item_configuration.h"

namespace Brimvale::Item::ItemDefinitions {

/// A cloud that turns missiles around and keeps the flail off. It can also press the car onto the road.
class Confetti final : public Item {
public:
    struct ConfettiConfig : ItemConfiguration {
        ConfettiConfig() : ItemConfiguration(ItemName::Confetti, /*coolDownSecs=*/4) {}
        void Describe(Engine::Fields& f) override;

        float ProtectDuration = 3;  ///< s
        float MassFactor = 0;       ///< Extra weight per tick; 1/60 is as much again as the car weighs.
        float ExtraMass = 0;        ///< The same in kilograms, whatever the car.
    };

    explicit Confetti(const ConfettiConfig& config);
};

}  // namespace Brimvale::Item::ItemDefinitions
