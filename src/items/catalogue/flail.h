#pragma once

#include "items/item.h"
#include "items/item_configuration.h"

namespace Brimvale::Item::ItemDefinitions {

/// A weight that, after a build-up, swings around the user and bats aside every car in reach. Confetti stops it.
class Flail final : public Item {
public:
    struct FlailConfig : ItemConfiguration {
        FlailConfig() : ItemConfiguration(ItemName::Flail, /*coolDownSecs=*/15) {}
        void Describe(Engine::Fields& f) override;

        float AOERadius = 20;              ///< m, in the plane of the road.
        float BuildUpPhaseSecs = 2;        ///< From the press to the first swing.
        float EffectHitAcceleration = 50;  ///< m/s given by each hit.
        float EffectDuration = 3;          ///< Seconds of swinging.
    };

    explicit Flail(const FlailConfig& config);
};

}  // namespace Brimvale::Item::ItemDefinitions
