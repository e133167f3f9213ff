#pragma once

#include "items/item.h"
#include "items/item_configuration.h"

namespace Brimvale::Item::ItemDefinitions {

/// A shock wave that, after a build-up, throws everyone near the user away from it: the nearer, the harder.
class Nova final : public Item {
public:
    struct NovaConfig : ItemConfiguration {
        NovaConfig() : ItemConfiguration(ItemName::Nova, /*coolDownSecs=*/15) {}
        void Describe(Engine::Fields& f) override;

        float AOERadius = 25;              ///< m
        float BuildUpPhaseSecs = 2;        ///< From the press to the wave.
        float EffectMaxAcceleration = 50;  ///< m/s given to a car at the very centre.
    };

    explicit Nova(const NovaConfig& config);
};

}  // namespace Brimvale::Item::ItemDefinitions
