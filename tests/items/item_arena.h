#pragma once

#include <gmock/gmock.h>

#include "core/game.h"
#include "engine/assets/fields.h"
#include "items/assets/host_item_configuration.h"
#include "items/item.h"
#include "race/stunts/stunt_event_configuration.h"
#include "race/stunts/stunt_points_manager.h"
#include "support/math_assertions.h"
#include "support/race_fixture.h"
#include "support/road_builder.h"
#include "vehicle/rigid_body.h"

namespace Brimvale::Item {

/// A real race of three, under way, in which the two computer drivers have no engines: cars stay where a test puts them
/// unless an item moves them. The user is the local racer. The default road runs straight along +x, with +y to its
/// left.
class ItemArena {
public:
    static constexpr int kPointsPerHit = 7;

    explicit ItemArena(std::vector<RoadPiece> road = Testing::RoadBuilder().Straight(1500).Build())
        : Fixture({TestTrack(std::move(road), 3, 9)}) {
        Fixture.StartRace();
        Fixture.RunCountdown();
        Fixture.Game.StuntPointsManager->LoadFrom(
            std::vector<StuntEventConfiguration>{{"HIT", "HitEnemyWithWeapon", kPointsPerHit, "Hit"}});
        for (BattlePlayer* computer : {&Rival(), &Third()}) {
            computer->Car->Transmission = {
                Transmission::TransmissionType::Auto, 1000, 9500, [](float) { return 0.0f; }, {100}};
        }
        Place(User(), 0, 200);
        Place(Rival(), 8, 20);
        Place(Third(), -8, 20);
    }

    BattlePlayer& User() const { return Fixture.Racer(0); }
    BattlePlayer& Rival() const { return Fixture.Racer(1); }
    BattlePlayer& Third() const { return Fixture.Racer(2); }

    /// At rest on its springs, so many metres right of the centre line and along it.
    static void Place(BattlePlayer& racer, float right, float along) {
        constexpr float kRideHeightAbovePlacement = 0.421f;
        BulletCarPhysics& car = *racer.Car;
        car.ResetCarPosition({right, along}, false);
        Math::Matrix3x4 pose = car.CarGameTransform();
        pose.origin += WorldConfig.Up * kRideHeightAbovePlacement;
        car.SetCarPhysicsPosition(pose);
        car.StopCars();
    }

    /// Activates an item given as asset data, or by the name of a shipped asset.
    std::shared_ptr<Item> Use(BattlePlayer& racer, const std::string& asset) {
        std::shared_ptr<const HostItemConfiguration> config;
        Engine::ReadValue(Engine::DataNode::Parse(asset.starts_with('{') ? asset : '"' + asset + '"', "test"), config);
        const std::shared_ptr<Item> item = config->GetItem();
        Fixture.Race.ActivateItem(racer, item, true);
        return item;
    }
    std::shared_ptr<Item> Use(const std::string& asset) { return Use(User(), asset); }

    void RunFor(float seconds) { Fixture.Run(Math::Util::RoundToInt(seconds * kFramesPerSec)); }
    bool RunUntilExpired(const Item& item) {
        return Fixture.RunUntil([&] { return !item.IsActive; }, 20);
    }
    int HitsScored() const { return User().StuntPointsTotal() / kPointsPerHit; }

    RaceFixture Fixture;
};

inline Math::Vector3 VelocityOf(const BattlePlayer& racer) {
    return racer.Car->CarBody().GetLinearVelocity();
}

}  // namespace Brimvale::Item
