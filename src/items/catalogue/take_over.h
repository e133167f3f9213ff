#pragma once

#include "items/item.h"
#include "items/item_configuration.h"

// Items that take the user's car over and carry it down the middle of the road, knocking others aside. A take-over
// ends after its time, though never upside down, or where the road does.

namespace Brimvale::Item::ItemDefinitions {

struct TakeOverConfig : ItemConfiguration {
    explicit TakeOverConfig(ItemName name) : ItemConfiguration(name, /*coolDownSecs=*/30) {}
    void Describe(Engine::Fields& f) override;

    float TimeoutSecs = 5;                 ///< Full strength is reached after a fifth of it.
    float VelocityMS = 50;                 ///< The car is carried at this speed and also drives at it: twice in all.
    float CollisionRadius = 3;             ///< m
    float CollisionAccelerationMS2 = 35;   ///< m/s given to a car straight ahead.
    float ExitVelocityPercentage = 0.75f;  ///< The car's speed afterwards, as a multiple of `VelocityMS`.
};

class Nos final : public Item {
public:
    struct NosConfig : TakeOverConfig {
        NosConfig() : TakeOverConfig(ItemName::Nos) {}
    };

    explicit Nos(const NosConfig& config);
};

/// Its knocks earn no stunt points, and it recharges no faster for those behind.
class Magnet final : public Item {
public:
    struct MagnetConfig : TakeOverConfig {
        MagnetConfig() : TakeOverConfig(ItemName::Magnet) {}
    };

    explicit Magnet(const MagnetConfig& config);
};

class BeachBall final : public Item {
public:
    struct BeachBallConfig : TakeOverConfig {
        BeachBallConfig() : TakeOverConfig(ItemName::BeachBall) {}
    };

    explicit BeachBall(const BeachBallConfig& config);
};

}  // namespace Brimvale::Item::ItemDefinitions
