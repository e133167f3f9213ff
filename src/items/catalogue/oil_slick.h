#pragma once

#include "items/item.h"
#include "items/item_configuration.h"

namespace Brimvale::Item::ItemDefinitions {

/// Lies on the road until another racer drives into it, loses grip for a moment and is given a spin.
class OilSlick final : public Item {
public:
    struct OilSlickConfig : ItemConfiguration {
        OilSlickConfig() : ItemConfiguration(ItemName::OilSlick, /*coolDownSecs=*/15) {}
        void Describe(Engine::Fields& f) override;
        void Validate() const override;

        float TargetReducedFrictionDurationSecs = 0.25f;  ///< How long the victim slides.
        float TrapRadius = 3;                             ///< m
        float FrictionModifierOnSlip = 0.01f;             ///< Share of its grip that the victim keeps.
        float SpinOutAngularAcceleration = 20;            ///< N·m·s per kilogram, at about top speed.
    };

    explicit OilSlick(const OilSlickConfig& config);
};

}  // namespace Brimvale::Item::ItemDefinitions
