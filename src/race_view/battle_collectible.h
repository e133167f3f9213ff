#pragma once

#include "engine/scene/bound_event.h"
#include "engine/scene/component.h"
#include "race/i_battle_collectible.h"

namespace Brimvale {

/// A token on the track. It belongs under the track's root object and not in its visuals, where no race would find it.
class BattleCollectible final : public Engine::Component, public IBattleCollectible {
public:
    void Describe(Engine::Fields& fields) override;

    int Value() const override { return value; }
    Math::Vector3 Position() const override;
    float TriggerRadius() const override { return triggerSphereRadius; }
    BattleCollectibleName Name() const override { return CollectibleType; }
    bool HasBeenCollected() const override { return hasBeenCollected; }
    void Collect() override;
    void Reset() override;

    BattleCollectibleName CollectibleType = BattleCollectibleName::Token;

private:
    int value = 1;
    float triggerSphereRadius = 1;  ///< Metres.
    bool deactivateOnCollect = true;
    Engine::BoundEvent onCollected;
    bool hasBeenCollected = false;
};

}  // namespace Brimvale
