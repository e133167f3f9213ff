/*
 * Wraps an item's start and update callbacks so that lists of impulses from its configuration hit
 * the user's car first. Directions are turned into world vectors when they are applied, not when
 * the item is built, so they follow the car and the road piece under it as both change.
 */
#include "items/catalogue/physics_item.h"

#include "core/util/math_data.h"
#include "items/catalogue/effect_helpers.h"
#include "track/road_util.h"

namespace Brimvale::Item::ItemDefinitions {
namespace {

Vector3 WorldDirection(const PhysicsItem::ImpulseEntry& entry, const BattleState& battle, const BattlePlayer& user) {
    switch (entry.DirectionBasis) {
        case PhysicsItem::Basis::Vehicle: return user.Car->CarOrientation() * entry.Direction;
        case PhysicsItem::Basis::Road:
            return RoadUtil::RoadBasisAsTransform(RoadPieceUnder(battle, user)) * entry.Direction;
        default: return entry.Direction;
    }
}

/// A callback that applies the impulses and then runs `callback`.
template <typename Callback>
Callback AfterImpulses(std::vector<PhysicsItem::ImpulseEntry> impulses, Callback callback) {
    // The list and the callback are moved into the closure, which therefore does not depend on the
    // configuration staying alive. With an empty list, only the callback runs.
    return [impulses = std::move(impulses), callback = std::move(callback)](BattleState& battle, Args& args) {
        BulletCarPhysics& car = *args.User->Car;
        for (const auto& entry : impulses) {
            // The position is turned by the car's orientation whatever the direction's basis is,
            // and a point off the centre of mass also makes the car spin. Directions are not
            // normalized: (0, 0, -2) with magnitude 100 gives 200 N·s. No time step is factored
            // in, so an update entry adds its full magnitude in each tick.
            car.CarBody().ApplyImpulse(WorldDirection(entry, battle, *args.User) * entry.Magnitude,
                                       car.CarOrientation() * entry.Position);
        }
        return callback(battle, args);
    };
}

}  // namespace

void PhysicsItem::ImpulseEntry::Describe(Engine::Fields& f) {
    f("basis", DirectionBasis);
    f.Required("direction", Direction);
    f("position", Position);
    f.Required("magnitude", Magnitude);
}

void PhysicsItem::PhysicsItemConfiguration::Describe(Engine::Fields& f) {
    f("startImpulses", StartImpulses);
    f("updateImpulses", UpdateImpulses);
}

PhysicsItem::PhysicsItem(const PhysicsItemConfiguration& config, ItemEffect::ItemStartCallback start,
                         ItemEffect::ItemUpdateCallback update)
    : Item(config.Name, ItemType::Regular, RegardlessOfRacePosition, Targeters::Self,
           {.Start = AfterImpulses(config.StartImpulses, std::move(start)),
            .Update = AfterImpulses(config.UpdateImpulses, std::move(update))},
           Deciders::Immediately, config.CoolDownSecs, kOneUse, kUsableInTheAir) {}

}  // namespace Brimvale::Item::ItemDefinitions
