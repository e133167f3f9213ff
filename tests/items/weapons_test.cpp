/*
 * These tests place cars by lane offset and distance, let one of them use an item, run the
 * simulation and read velocities, grip and hits. Items come from inline JSON where a test fixes
 * the values it checks, or from a named item. The user stands at 200 m unless moved, so the other
 * cars' distances decide who is ahead, behind or close. In the hit lists the rival is racer 1 and
 * the third car is racer 2.
 */
#include "items/item_arena.h"

namespace Brimvale::Item {
namespace {

using Math::Vector3;
using EventType = ItemEvent::ItemEventType;

/// A parked car reads a little upward speed between steps.
constexpr float kAtRest = 0.7f;

struct Weapons : testing::Test, ItemArena {
    /// The racers that this item announces as hit, from now on.
    const std::vector<int>& ListenForHits(ItemName item) {
        // The handler writes to this fixture, so its subscription is kept in the fixture too. A
        // second call replaces it but leaves the hits already noted.
        listening = Item::HitActionDelegates()[item].Subscribe([this](int racer, ItemName) { hits.push_back(racer); });
        return hits;
    }

private:
    std::vector<int> hits;
    // Declared after hits, so it is destroyed first, while the list that the handler fills still
    // exists.
    Engine::Subscription listening;
};

TEST_F(Weapons, NovaPushesEachCarInReachOnceAndTheNearerHarder) {
    Place(Rival(), 0, 204.5f);
    Place(Third(), 0, 180);
    const auto nova = Use(R"({"name": "Nova", "effectMaxAcceleration": 36})");
    RunFor(2);
    EXPECT_TRUE(IsNear(VelocityOf(Rival()), {}, kAtRest)) << "still building up";

    RunFor(0.2f);
    // The rival is 4.5 m ahead and gets nearly the full 36 forwards. The third car is 20 m behind
    // and gets 11 backwards, hence the sign.
    EXPECT_NEAR(VelocityOf(Rival()).x, 35, 0.2f);
    EXPECT_NEAR(VelocityOf(Third()).x, -11, 0.2f);
    EXPECT_NEAR(VelocityOf(User()).x, 0, 0.01f);
    EXPECT_GE(HitsScored(), 1);
    EXPECT_TRUE(RunUntilExpired(*nova));
}

TEST_F(Weapons, FlailBatsACarSidewaysTwiceASecondUnlessItHasConfetti) {
    const auto& hits = ListenForHits(ItemName::Flail);
    Place(Rival(), 0, 210);
    Place(Third(), 0, 190);
    Use(Third(), R"({"name": "Confetti", "protectDuration": 10})");
    Fixture.Run(1);
    const auto flail =
        Use(R"({"name": "Flail", "buildUpPhaseSecs": 0, "effectHitAcceleration": 4, "effectDuration": 1.2})");

    Fixture.Run(1);
    EXPECT_TRUE(IsNear(VelocityOf(Rival()), {0, 4, 0}, kAtRest));
    EXPECT_TRUE(RunUntilExpired(*flail));
    // At two blows a second, 1.2 seconds hold three: at about 0, 0.5 and 1 s. Racer 2 is in reach
    // too, but its confetti keeps it off the list.
    EXPECT_THAT(hits, testing::ElementsAre(1, 1, 1));
}

TEST_F(Weapons, MissileThrowsTheFirstCarInItsLaneIntoTheAir) {
    const auto& hits = ListenForHits(ItemName::Missile);
    // Nearer than the rival but 8 m to the side, so a missile that ignored lanes would take this
    // car first.
    Place(Third(), 8, 300);
    Place(Rival(), 0, 400);
    const auto missile = Use("items/missile");

    ASSERT_TRUE(RunUntilExpired(*missile));
    EXPECT_THAT(hits, testing::ElementsAre(1));
    EXPECT_EQ(HitsScored(), 1);
    EXPECT_TRUE(IsNear(VelocityOf(Rival()), WorldConfig.Up * 18, kAtRest));
    EXPECT_THAT(std::vector(Fixture.Race.ItemEventQueue.Peek().begin(), Fixture.Race.ItemEventQueue.Peek().end()),
                testing::Contains(testing::Field(&ItemEvent::EventType, EventType::ProjectileHit)));
    RunFor(0.5f);
    EXPECT_EQ(Rival().Car->WheelsTouchingGround, 0);
}

TEST_F(Weapons, ConfettiSendsAMissileBackPastItsUser) {
    const auto& hits = ListenForHits(ItemName::Missile);
    Place(Rival(), 0, 300);
    Place(Third(), 0, 100);
    const auto confetti = Use(Rival(), "items/confetti");
    ASSERT_TRUE(RunUntilExpired(*Use("items/missile")));
    // The missile turns at the rival, passes the user at 200 m and ends at the third car, 100 m
    // behind it.
    EXPECT_THAT(hits, testing::ElementsAre(2));

    ASSERT_TRUE(RunUntilExpired(*confetti));
    EXPECT_FALSE(Rival().IsSufferingEffects({ItemName::Confetti}));
}

TEST(Missile, CrossesTheFinishLine) {
    ItemArena arena(OvalRoad());
    arena.Place(arena.User(), 8, arena.Fixture.Race.TotalTrackDistance - 50);
    ASSERT_TRUE(arena.RunUntilExpired(*arena.Use("items/missile")));
    EXPECT_EQ(arena.HitsScored(), 1);
    EXPECT_GT(Vector3::Dot(VelocityOf(arena.Rival()), WorldConfig.Up), 15);
}

TEST_F(Weapons, NoWeaponTouchesAShieldedCar) {
    Place(Rival(), 2, 200);
    Place(Third(), -2, 200);
    // Sixty seconds outlast the test, which takes one second plus two for each of the five
    // weapons.
    Use(Rival(), R"({"name": "Ghost", "effectDurationSecs": 60})");
    Use(Third(), R"({"name": "Protect", "effectDurationSecs": 60})");
    Fixture.Run(1);
    for (const char* weapon : {"items/oil_slick", "items/nova", "items/flail", "items/missile", "items/beach_ball"}) {
        Use(weapon);
        RunFor(2);
    }
    EXPECT_EQ(HitsScored(), 0);
    EXPECT_NEAR(Rival().Car->CarDistance(), 200, 0.1f);
    EXPECT_NEAR(Third().Car->CarDistance(), 200, 0.1f);
}

TEST_F(Weapons, ACarInTheVerySamePlaceIsHitWithoutBeingPushed) {
    Place(Rival(), 0, 200);
    // Otherwise the physics would push the overlapping cars apart and the velocity check would
    // measure that.
    Rival().Car->CarToCarCollisionsActive = false;
    for (const char* weapon :
         {R"({"name": "Nova", "buildUpPhaseSecs": 0})", R"({"name": "Flail", "buildUpPhaseSecs": 0})"}) {
        Use(weapon);
    }
    // Repeated after the physics ticks, so the offset between the cars stays zero and gives no
    // direction to push in.
    Fixture.Physics.RegisterPostTickCallback(
        [&](float) { Rival().Car->SetCarPhysicsPosition(User().Car->CarBody().GetWorldTransform()); });
    Fixture.Run(1);
    EXPECT_GE(HitsScored(), 1);
    EXPECT_TRUE(IsNear(VelocityOf(Rival()), {}, 1));
}

struct OilSlick : Weapons {
    OilSlick() { Place(Rival(), 0, 190); }
    /// The user leaves its slicks at 200 m, and the rival rolls into them.
    void DriveRivalIntoSlicks() {
        Fixture.Run(1);
        Place(User(), 8, 100);
        // The slicks are 10 m ahead, which takes a quarter of a second at this speed.
        Rival().Car->CarBody().SetLinearVelocity(WorldConfig.Forward * 40);
        ASSERT_TRUE(Fixture.RunUntil([&] { return Rival().IsSufferingEffects({ItemName::OilSlick}); }, 1));
    }
};

TEST_F(OilSlick, WaitsForAnotherCarAndSpinsIt) {
    const auto slick = Use(R"({"name": "OilSlick"})");
    RunFor(5);
    EXPECT_EQ(User().Car->GetTireFriction(), 2);

    DriveRivalIntoSlicks();
    EXPECT_FLOAT_EQ(Rival().Car->GetTireFriction(), 0.02f);
    EXPECT_GT(std::abs(Vector3::Dot(Rival().Car->CarBody().GetAngularVelocity(), WorldConfig.Up)), 3);
    RunFor(0.3f);
    EXPECT_FALSE(slick->IsActive);
    EXPECT_EQ(Rival().Car->GetTireFriction(), 2);
}

TEST_F(OilSlick, TwoSlicksTakeAndRestoreGripOnceEvenIfShakenOff) {
    Use("items/oil_slick");
    Use("items/oil_slick");
    DriveRivalIntoSlicks();
    // Both slicks are counted, yet grip falls once, from 2 to 0.02. A hundredfold loss for each
    // would leave 0.0002.
    EXPECT_EQ(Rival().SufferedEffectCounts[ItemName::OilSlick], 2);
    EXPECT_FLOAT_EQ(Rival().Car->GetTireFriction(), 0.02f);

    Use(Rival(), "items/ghost");
    Fixture.Run(2);
    EXPECT_EQ(Rival().Car->GetTireFriction(), 2);
}

}  // namespace
}  // namespace Brimvale::Item
