/*
 * Tests items that act on the car of the racer who uses them. SelfItems puts that car in a small
 * arena, activates an item, runs the race for a set time and looks at speed, place and effects.
 * TakeOvers repeats its tests for three items that drive the car themselves, and builds an arena
 * in each test because the roads differ. A final race uses all shipped items at random and checks
 * that their effects wear off.
 */
#include <algorithm>

#include "items/catalogue/physics_item.h"
#include "items/item_arena.h"
#include "items/item_definitions.h"
#include "vehicle/tuning/car_configuration_so.h"

namespace Brimvale::Item {
namespace {

using Math::Vector3;
using Testing::RoadBuilder;

constexpr std::uint8_t kThrottle = IBattleInput::AccelerateBit | IBattleInput::BoostBit;

// The arena is a base class and so is built before Car, which can then refer to the user's car.
struct SelfItems : testing::Test, ItemArena {
    BulletCarPhysics& Car = *User().Car;
};

TEST_F(SelfItems, BoostPushesPastTheTopSpeedForItsTime) {
    Fixture.Input->Current = kThrottle;
    // Time to settle at top speed, so that the gain measured below comes from the boost alone.
    RunFor(8);
    const float topSpeed = Car.CarSpeedMetersPerSec();
    const auto boost = Use("items/boost");
    // The two runs bracket the end of the boost: it is still on after 2.4 seconds and over after
    // 2.6.
    RunFor(2.4f);
    EXPECT_TRUE(Car.IsInBoostMode);
    EXPECT_GT(Car.CarSpeedMetersPerSec(), topSpeed + 15);
    RunFor(0.2f);
    EXPECT_FALSE(boost->IsActive);
    EXPECT_FALSE(Car.IsInBoostMode);
}

TEST_F(SelfItems, GhostDrivesThroughACarAndThenTurnsSolid) {
    Place(Rival(), 0, 210);
    const auto ghost = Use("items/ghost");
    Car.CarBody().SetLinearVelocity(WorldConfig.Forward * 30);
    RunFor(1);
    // From 200 m, one second at 30 m/s ends at 230 m, straight through the rival at 210 m. A
    // collision would slow this car and move the other.
    EXPECT_NEAR(Car.CarDistance(), 230, 0.5f);
    EXPECT_NEAR(Rival().Car->CarDistance(), 210, 0.01f);
    ASSERT_TRUE(RunUntilExpired(*ghost));
    EXPECT_TRUE(Car.CarToCarCollisionsActive);
}

TEST(Shields, AGhostRacerNeverTurnsSolid) {
    RaceFixture fixture;
    fixture.Backend.Tracks.front().GhostChance = 1;
    fixture.StartRace();
    BattlePlayer& ghost = fixture.Racer(1);
    ASSERT_TRUE(ghost.IsGhost);

    for (const char* asset : {"items/protect", "items/back_flip_medium"}) {
        const auto item = Engine::Assets::Load<HostItemConfiguration>(asset)->GetItem();
        fixture.Race.ActivateItem(ghost, item, true);
        ASSERT_TRUE(fixture.RunUntil([&] { return !item->IsActive; }));
        // Both items must end without switching collisions on, because this racer was a ghost
        // before it used them.
        EXPECT_FALSE(ghost.Car->CarToCarCollisionsActive) << asset;
        EXPECT_TRUE(ghost.IsSufferingEffects({ItemName::Ghost})) << asset;
    }
}

TEST_F(SelfItems, ImpactMakesACarHopStraightUp) {
    const auto impact = Use("items/impact");
    Fixture.Run(1);
    // The expected speed is impulse over mass: 8000 / 1500 is about 5.3 m/s upwards.
    EXPECT_TRUE(IsNear(VelocityOf(User()), WorldConfig.Up * (8000.0f / 1500), 0.6f));
    ASSERT_TRUE(RunUntilExpired(*impact));
    RunFor(1);
    EXPECT_TRUE(Car.AllWheelsInContact);
}

TEST_F(SelfItems, BackFlipTurnsOnceNoseUpLandsAndBoosts) {
    // Throws the car into the air and lets it rise for a quarter of a second, so the flip starts
    // clear of the road.
    Car.CarBody().SetLinearVelocity(WorldConfig.Forward * 60 + WorldConfig.Up * 18);
    RunFor(0.25f);
    Use("items/back_flip_medium");
    bool boosted = false;
    const auto listening = Car.AfterDriftBoostStart.Subscribe([&](int) { boosted = true; });

    float noseUpDegrees = 0;
    Fixture.RunUntil([&] {
        // The minus sign makes a rising nose count as positive, so a flip the wrong way would add
        // up to a negative angle.
        const float pitchRate = -Vector3::Dot(Car.CarBody().GetAngularVelocity(), WorldConfig.Right);
        // Adds up rate times step length, so the condition has to be called once for each fixed
        // step. The sum stops when the first wheel touches down.
        noseUpDegrees += pitchRate * Math::Util::kRadToDeg * kFixedTimeStepSec;
        return Car.WheelsTouchingGround > 0;
    });
    // One full turn. The margin allows for landing with the nose a little high or low.
    EXPECT_NEAR(noseUpDegrees, 360, 35);
    RunFor(1);
    EXPECT_TRUE(boosted);
    EXPECT_TRUE(Car.AllWheelsInContact);
    EXPECT_TRUE(Car.CarToCarCollisionsActive);
    EXPECT_EQ(Car.NumCarResets, 0);
}

TEST(BackFlipAssets, FitTheCarsThatCarryThem) {
    // The spin is the impulse over the inertia, which for one size of chassis is proportional to the mass.
    for (const auto& car : CarConfigurationSO::LoadAll()) {
        // The flip is expected in the third slot. A cast to a reference throws if another kind of
        // item is there.
        const auto& flip = dynamic_cast<const ItemDefinitions::PhysicsItem::PhysicsItemConfiguration&>(
            car->UtilityConfigList[2]->ToBrimvaleItemConfig());
        // The ratio is about 3.27, so a car of 1200 kg needs an impulse near 3920.
        EXPECT_NEAR(flip.StartImpulses.front().Magnitude / car->Tuning.Mass, 4900.0f / 1500, 0.02f) << car->ShortCode();
        // The ratio above only holds for one size of chassis, so a car of another size must fail
        // here.
        EXPECT_EQ(car->Tuning.ChassisDimensionsCS, Vector3(2.6f, 0.5f, 3)) << car->ShortCode();
    }
}

TEST_F(SelfItems, TheNewestWheelieToggleWins) {
    const auto wheelie = Use(R"({"name": "ToggleWheelie"})");
    const auto toggle = [&](bool down, float seconds) {
        Fixture.Race.ActivateItem(User(), wheelie, down);
        RunFor(seconds);
    };
    RunFor(0.25f);
    EXPECT_TRUE(Car.IsInWheelieMode);
    // The wheelie builds up over time: after a quarter of a second it is not yet half way.
    EXPECT_NEAR(Car.WheelieModeFactor, 0.45f, 0.05f);

    // Releases and presses follow faster than the nose can rise or fall. The last one is a press,
    // so after a second the wheelie must be complete, whatever the earlier toggles left running.
    toggle(false, 0.05f);
    toggle(true, 0.02f);
    toggle(false, 0.02f);
    toggle(true, 1);
    EXPECT_TRUE(Car.IsInWheelieMode);
    EXPECT_EQ(Car.WheelieModeFactor, 1);

    toggle(false, 0.25f);
    EXPECT_TRUE(Car.IsInWheelieMode) << "until the nose is down";
    // Another item starts while the nose is still coming down, and must not keep the wheelie from
    // ending.
    Use("items/ghost");
    RunFor(0.35f);
    EXPECT_FALSE(Car.IsInWheelieMode);
    EXPECT_EQ(Car.WheelieModeFactor, 0);
    EXPECT_FALSE(User().IsSufferingEffects({ItemName::ToggleWheelie}));
}

struct TakeOvers : testing::TestWithParam<ItemName> {
    // Extra fields must begin with a comma, as they follow the name inside the same object.
    // GetParam ties this to a running parameterised test.
    static std::string Asset(std::string_view fields = "") {
        return R"({"name": ")" + std::string(ToString(GetParam())) + '"' + std::string(fields) + "}";
    }
};

TEST_P(TakeOvers, CarryTheCarDownTheMiddleKnockOthersOnceAndLetGo) {
    ItemArena arena;
    BulletCarPhysics& car = *arena.User().Car;
    // The user starts 8 m right of the centre line and the rival 3 m right of it, so the item has
    // to steer to the middle before it meets the rival with its radius of 5.
    arena.Place(arena.User(), 8, 200);
    arena.Place(arena.Rival(), 3, 400);
    const auto item = arena.Use(Asset(R"(, "collisionRadius": 5, "collisionAccelerationMS2": 10)"));

    ASSERT_TRUE(arena.Fixture.RunUntil([&] { return VelocityOf(arena.Rival()).x > 1; }, 5));
    EXPECT_NEAR(car.NormalizedX, 0.5f, 0.01f);
    // Left is +y, so a rival on the right of the middle is pushed towards -y.
    EXPECT_LT(VelocityOf(arena.Rival()).y, -3) << "away from the user";

    ASSERT_TRUE(arena.RunUntilExpired(*item));
    // The ride covers about 450 m from its start at 200 m.
    EXPECT_NEAR(car.CarDistance(), 650, 10);
    EXPECT_NEAR(VelocityOf(arena.User()).x, 37.5f, 0.1f);
    // The magnet scores no hit for the knock. For the others exactly one shows that the rival was
    // not counted again on later ticks.
    EXPECT_EQ(arena.HitsScored(), GetParam() == ItemName::Magnet ? 0 : 1);
    EXPECT_FALSE(arena.User().IsSufferingEffects({GetParam()}));
}

TEST_P(TakeOvers, CountTheLapThatTheyFinishAndKeepTheCarUpright) {
    ItemArena arena(OvalRoad());
    BulletCarPhysics& car = *arena.User().Car;
    const auto item = arena.Use(Asset(R"(, "timeoutSecs": 12)"));
    // Also stops if the car leans more than about 8 degrees, whose cosine is 0.99. The item is
    // then still active, so the next line fails.
    arena.Fixture.RunUntil([&] { return !item->IsActive || Vector3::Dot(car.CarUp(), WorldConfig.Up) < 0.99f; });
    EXPECT_FALSE(item->IsActive);
    EXPECT_EQ(car.LapsCompleted(), 1);
    EXPECT_EQ(car.NumCarResets, 0);
}

TEST_P(TakeOvers, StopAtTheEndOfAnOpenRoadAtAnySpeed) {
    // The last piece of the second road is shorter than a tick's travel, so a car may pass it unseen.
    for (const float speed : {50.0f, 95.0f, 100.0f, 105.0f, 110.0f}) {
        for (const float lastPiece : {2.0f, 0.2f}) {
            ItemArena arena(RoadBuilder().Straight(298).Straight(lastPiece).Build());
            const auto item = arena.Use(Asset(R"(, "timeoutSecs": 4, "velocityMS": )" + std::to_string(speed)));
            // About 100 m remain from the start at 200 m. Even at 50 m/s that takes some 2
            // seconds, so the road ends well before the timeout of 4.
            ASSERT_TRUE(arena.Fixture.RunUntil([&] { return !item->IsActive || arena.User().LapsCompleted() > 0; }));
            EXPECT_GT(arena.User().Car->CarPosition().x, 295) << speed << " m/s, " << lastPiece << " m";
        }
    }
}

TEST_P(TakeOvers, DoNotLetGoUpsideDown) {
    ItemArena arena(RoadBuilder().Straight(220).Slope(180, 30).Straight(150).Slope(-180, 30).Straight(300).Build());
    ASSERT_TRUE(arena.RunUntilExpired(*arena.Use(Asset(R"(, "timeoutSecs": 1.5)"))));
    // A half turn of radius 30 is 94 m long, so the road is upside down from about 314 m to 464 m.
    // The item lets go near 511 m, half way round the second bend, where the car is coming upright
    // again.
    EXPECT_NEAR(arena.User().Car->CarDistance(), 220 + 94 + 150 + 47, 4);
}

INSTANTIATE_TEST_SUITE_P(, TakeOvers, testing::Values(ItemName::Nos, ItemName::Magnet, ItemName::BeachBall),
                         [](const auto& info) { return std::string(ToString(info.param)); });

TEST(ShippedItems, LeaveNothingBehindInARaceFullOfThem) {
    std::vector<std::shared_ptr<HostItemConfiguration>> assets =
        Engine::Assets::LoadAll<HostItemConfiguration>("items");
    RaceFixture fixture({TestTrack(OvalRoad(), 4, 99)});
    // Gives the racers the item list of the first shipped car, so their own utilities are real
    // ones too.
    fixture.Utilities = [] { return CarConfigurationSO::LoadAll().front()->UtilityConfigList.ToItems(); };
    fixture.StartRace();
    fixture.RunCountdown();

    // A fixed seed repeats the same users, items and pauses, so a failure can be run again.
    Engine::Random random(5);
    for (int use = 0; use < 400; ++use) {
        fixture.Input->Current = kThrottle;
        BattlePlayer& user = fixture.Racer(random.Range(0, 4));
        const auto item = assets[random.Range(0, static_cast<int>(assets.size()))]->GetItem();
        fixture.Race.ActivateItem(user, item, true);
        // The pause is often shorter than an item lasts, so effects overlap on the same car.
        fixture.Run(random.Range(1, 60));
        // Items with a release check get a release as well as a press.
        if (item->ReleaseCheck) fixture.Race.ActivateItem(user, item, false);
        // Drops the events of this use, so that they do not pile up over 400 uses.
        fixture.Race.ItemEventQueue.Clear();
    }

    // Slicks lie until someone finds them, so a quiet moment may take a few laps to come.
    const auto isClean = [](const std::shared_ptr<BattlePlayer>& racer) {
        const BulletCarPhysics& car = *racer->Car;
        return !racer->IsSufferingEffects(ItemDefinitions::AllItems) && car.GetTireFriction() == 2 &&
               car.CarToCarCollisionsActive && !car.IsInBoostMode && !car.IsInWheelieMode && car.AllWheelsInContact;
    };
    // All racers must be free of effects at the same moment, not merely each at some time.
    EXPECT_TRUE(fixture.RunUntil([&] { return std::ranges::all_of(fixture.Game.Players, isClean); }, 60));
    EXPECT_THAT(fixture.Log.Errors, testing::IsEmpty());
}

}  // namespace
}  // namespace Brimvale::Item
