#pragma once

#include "items/catalogue/physics_item.h"

namespace Brimvale::Item::ItemDefinitions {

/// The utility behind pressing drift in the air: the car flips, passing through others, and earns a boost.
class BackFlip final : public PhysicsItem {
public:
    struct BackFlipConfig : PhysicsItemConfiguration {
        /// How far the default impulses turn a car depends on its mass and length, and their lift lies along world +y,
        /// which is sideways in a race: assets give their own.
        BackFlipConfig();
        void Describe(Engine::Fields& f) override;

        float EffectDurationSecs = 1;
        float EndOfEffectBoostAmount = 0.5f;  ///< Share of a full after-drift boost.
    };

    explicit BackFlip(const BackFlipConfig& config);
};

}  // namespace Brimvale::Item::ItemDefinitions
