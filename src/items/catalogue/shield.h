#pragma once

#include "items/item.h"
#include "items/item_configuration.h"

// For a while the user passes through other cars and no weapon touches it. It also shakes off what it was suffering.

namespace Brimvale::Item::ItemDefinitions {

struct ShieldConfig : ItemConfiguration {
    explicit ShieldConfig(ItemName name) : ItemConfiguration(name, /*coolDownSecs=*/4) {}
    void Describe(Engine::Fields& f) override;

    float EffectDurationSecs = 2;
};

/// The shield as a gadget.
class Ghost final : public Item {
public:
    struct GhostConfig : ShieldConfig {
        GhostConfig() : ShieldConfig(ItemName::Ghost) {}
    };

    explicit Ghost(const GhostConfig& config);
};

/// The shield as the utility that covers a car which was put back on the road.
class Protect final : public Item {
public:
    struct ProtectConfig : ShieldConfig {
        ProtectConfig() : ShieldConfig(ItemName::Protect) {}
    };

    explicit Protect(const ProtectConfig& config);
};

}  // namespace Brimvale::Item::ItemDefinitions
