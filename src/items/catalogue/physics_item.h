#pragma once

#include <vector>

#include "foundation/vector3.h"
#include "items/item.h"
#include "items/item_configuration.h"

namespace Brimvale::Item::ItemDefinitions {

/// An item that mostly applies designer-made lists of impulses to its user's own car.
class PhysicsItem : public Item {
public:
    /// The frame of an impulse's direction.
    enum class Basis {
        World,    ///< The race frame, in which up is (0, 0, -1).
        Vehicle,  ///< Right +x, up +y, forward +z.
        Road,     ///< The direction's coordinates along the road's right, up and forward, taken as a world vector.
    };

    struct ImpulseEntry {
        Basis DirectionBasis = Basis::World;
        Math::Vector3 Direction;
        Math::Vector3 Position;  ///< m from the centre of mass, in the car's own frame.
        float Magnitude = 0;     ///< N·s

        void Describe(Engine::Fields& f);
    };

    struct PhysicsItemConfiguration : ItemConfiguration {
        using ItemConfiguration::ItemConfiguration;
        void Describe(Engine::Fields& f) override;

        std::vector<ImpulseEntry> StartImpulses;   ///< Applied once.
        std::vector<ImpulseEntry> UpdateImpulses;  ///< Applied in every tick after that.
    };

protected:
    /// Each list is applied just before the callback that it goes with.
    PhysicsItem(const PhysicsItemConfiguration& config, ItemEffect::ItemStartCallback start,
                ItemEffect::ItemUpdateCallback update);
};

}  // namespace Brimvale::Item::ItemDefinitions
