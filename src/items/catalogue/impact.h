#pragma once

#include "items/catalogue/physics_item.h"

namespace Brimvale::Item::ItemDefinitions {

/// The utility that makes a rammed car hop, and then holds it down.
class Impact final : public PhysicsItem {
public:
    struct ImpactConfig : PhysicsItemConfiguration {
        /// The default impulses lie along world +y, which is sideways in a race: assets give their own.
        ImpactConfig();
        void Describe(Engine::Fields& f) override;

        float EffectDurationSecs = 1;
    };

    explicit Impact(const ImpactConfig& config);
};

}  // namespace Brimvale::Item::ItemDefinitions
