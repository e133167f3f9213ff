#pragma once

#include "items/item.h"
#include "items/item_configuration.h"

namespace Brimvale::Item::ItemDefinitions {

/// Pushes the user's car along the road and onto it, and raises its top speed meanwhile.
class Boost final : public Item {
public:
    struct BoostConfig : ItemConfiguration {
        BoostConfig() : ItemConfiguration(ItemName::Boost, /*coolDownSecs=*/30) {}
        void Describe(Engine::Fields& f) override;

        float TimeoutSecs = 5;                       ///< How long it pushes.
        bool ForceAsAcceleration = false;            ///< The next two are m/s per tick, whatever the mass.
        float ExtraForce = 50;                       ///< N·s forwards per tick.
        float ExtraDownForce = 100;                  ///< N·s downwards per tick.
        float ExtraGravityFactor = 0;                ///< Extra weight per tick; 1/60 is one g.
        bool UseRoadDirectionsWhenAvailable = true;  ///< Otherwise it pushes along the car's own axes.
        bool EndIfNotOnRoad = true;                  ///< Ends when the car has no place along the road.
    };

    explicit Boost(const BoostConfig& config);
};

}  // namespace Brimvale::Item::ItemDefinitions
