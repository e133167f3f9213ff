/*
 * Builds the table that leads from an item's name to the two functions that make its default
 * record and the item itself. Register fills the entry of one catalogue class, MakeGenerators
 * calls it for all fourteen, and NameGeneratorMap hands out the finished table for reading only.
 * Generate needs a record of the type that DefaultConfig of the same entry returns.
 */
#include "items/item_definitions.h"

#include "items/catalogue/back_flip.h"
#include "items/catalogue/boost.h"
#include "items/catalogue/confetti.h"
#include "items/catalogue/flail.h"
#include "items/catalogue/impact.h"
#include "items/catalogue/missile.h"
#include "items/catalogue/nova.h"
#include "items/catalogue/oil_slick.h"
#include "items/catalogue/shield.h"
#include "items/catalogue/take_over.h"
#include "items/catalogue/toggle_wheelie.h"

namespace Brimvale::Item::ItemDefinitions {
namespace {

template <typename Kind, typename Config>
void Register(PerItem<ItemGenerator>& generators) {
    // The key is read from a default-built record, so Config alone decides the slot. A second
    // record with the same name would silently replace the first.
    generators[Config().Name] = {
        []() -> std::unique_ptr<ItemConfiguration> { return std::make_unique<Config>(); },
        [](const ItemConfiguration& config) -> std::shared_ptr<Item> {
            return std::make_shared<Kind>(dynamic_cast<const Config&>(config));
        },
    };
}

// A name without a line here would keep an entry with two null function pointers.
PerItem<ItemGenerator> MakeGenerators() {
    PerItem<ItemGenerator> generators;
    Register<Nova, Nova::NovaConfig>(generators);
    Register<Nos, Nos::NosConfig>(generators);
    Register<Confetti, Confetti::ConfettiConfig>(generators);
    Register<Ghost, Ghost::GhostConfig>(generators);
    Register<Missile, Missile::MissileConfig>(generators);
    Register<OilSlick, OilSlick::OilSlickConfig>(generators);
    Register<Flail, Flail::FlailConfig>(generators);
    Register<Boost, Boost::BoostConfig>(generators);
    Register<Protect, Protect::ProtectConfig>(generators);
    Register<Impact, Impact::ImpactConfig>(generators);
    Register<BackFlip, BackFlip::BackFlipConfig>(generators);
    Register<ToggleWheelie, ToggleWheelie::ToggleWheelieConfig>(generators);
    Register<Magnet, Magnet::MagnetConfig>(generators);
    Register<BeachBall, BeachBall::BeachBallConfig>(generators);
    return generators;
}

}  // namespace

const PerItem<ItemGenerator>& NameGeneratorMap() {
    // Built in the first call, then shared by later ones.
    static const PerItem<ItemGenerator> generators = MakeGenerators();
    return generators;
}

}  // namespace Brimvale::Item::ItemDefinitions
