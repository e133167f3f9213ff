#pragma once

#include "items/item.h"
#include "items/item_configuration.h"

namespace Brimvale::Item::ItemDefinitions {

/// Follows the road in the user's lane and throws the first car it reaches into the air. Confetti turns it around.
class Missile final : public Item {
public:
    struct MissileConfig : ItemConfiguration {
        MissileConfig() : ItemConfiguration(ItemName::Missile, /*coolDownSecs=*/15) {}
        void Describe(Engine::Fields& f) override;

        float CollisionRadius = 5;         ///< m
        float TimeoutSecs = 10;            ///< After this it expires unexploded.
        float VelocityMS = 200;            ///< Along the road.
        float CollisionAcceleration = 35;  ///< m/s upwards given to the car that is hit.
    };

    explicit Missile(const MissileConfig& config);
};

}  // namespace Brimvale::Item::ItemDefinitions
