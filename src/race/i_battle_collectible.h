#pragma once

#include "foundation/vector3.h"
#include "race/battle_collectible_name.h"

namespace Brimvale {

/// Something on the track that the first racer to touch it picks up.
class IBattleCollectible {
public:
    virtual ~IBattleCollectible() = default;

    virtual int Value() const = 0;
    /// In the race frame.
    virtual Math::Vector3 Position() const = 0;
    /// In metres.
    virtual float TriggerRadius() const = 0;
    virtual BattleCollectibleName Name() const = 0;
    virtual bool HasBeenCollected() const = 0;
    virtual void Collect() = 0;
    /// Makes it available again.
    virtual void Reset() = 0;
};

}  // namespace Brimvale
