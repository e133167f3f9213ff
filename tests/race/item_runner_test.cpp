/*
 * Checks how the race runs items: a press flag becomes an activation, which goes through start,
 * delays, updates and expiry and reports each stage through the race's event queue. The tests
 * build items with small effect callbacks, advance one tick at a time and compare the kinds of
 * events that came out. Cool-downs, refused presses and the lifetime of an activation are covered
 * as well.
 */
#include <gmock/gmock.h>

#include "items/item.h"
#include "items/item_effect_callback_args.h"
#include "support/race_fixture.h"

namespace Brimvale {
namespace {

using Item::ItemEffect;
using Item::ItemEffectCallbackArgs;
using Item::ItemEvent;
using Item::ItemName;
using Item::ItemType;
using testing::ElementsAre;
using testing::IsEmpty;
using enum ItemEvent::ItemEventType;

// Takes availability out of the picture, so that refusals come from the rules under test.
bool Always(int /*position*/, const Racers& /*racers*/) {
    return true;
}

std::shared_ptr<Item::Item> MakeItem(ItemType type, ItemEffect effect, float coolDownSecs = 0) {
    return std::make_shared<Item::Item>(ItemName::Nova, type, Always, nullptr, std::move(effect), nullptr, coolDownSecs,
                                        1, false);
}

class ItemRunnerTest : public testing::Test {
protected:
    void StartWith(std::shared_ptr<Item::Item> onlyItem) {
        item = std::move(onlyItem);
        // Read when the race starts, so it has to be set before StartRace. A null item leaves the
        // slot empty.
        f.Items = [this] { return Item::ItemSet{item}; };
        f.StartRace();
        f.RunCountdown();
    }

    // Sets the flag directly, without keys. It asks for one use, at the next tick.
    void Press() { f.Input->ItemButtonDownFlags[0] = true; }

    /// Runs one tick and gives the kinds of its events.
    std::vector<ItemEvent::ItemEventType> Tick() {
        f.Run(1);
        // The queue is drained completely, so an event cannot be counted again in a later tick.
        // The last one stays in lastEvent for a test to look at more closely.
        std::vector<ItemEvent::ItemEventType> kinds;
        while (f.Race.ItemEventQueue.TryDequeue(lastEvent)) kinds.push_back(lastEvent.EventType);
        return kinds;
    }

    // Counts the tick that brought the event, so 1 means the very next one. After 1000 ticks it
    // gives up, and a result of 1000 therefore stands for no event. The kinds of the event are
    // lost; lastEvent still holds the last of them.
    int TicksUntilAnEvent() {
        int ticks = 1;
        while (Tick().empty() && ticks < 1000) ++ticks;
        return ticks;
    }

    RaceFixture f{{TestTrack(OvalRoad(), 1)}};
    std::shared_ptr<Item::Item> item;
    ItemEvent lastEvent;
};

TEST_F(ItemRunnerTest, ATrapGoesThroughItsStagesAndDelays) {
    int updates = 0;
    StartWith(MakeItem(ItemType::Trap, {.PreUpdateDelaySecs = 0.2f,
                                        .PreEndDelaySecs = 1,
                                        .Start =
                                            [](BattleState&, ItemEffectCallbackArgs& args) {
                                                args.SetTrap({1, 2, 3});
                                            },
                                        .Update =
                                            [&](BattleState&, ItemEffectCallbackArgs& args) {
                                                // The first update just reports itself. The second
                                                // changes the phase, and the third sees that the
                                                // phase's own time has restarted and now measures
                                                // exactly one step. It returns true, which ends the
                                                // updates and starts the delay of one second before
                                                // the expiry.
                                                if (++updates == 2) args.CurrentEffectPhase = 1;
                                                return args.CurrentEffectPhase == 1 &&
                                                       args.CurrentPhaseElapsedSecs == kFixedTimeStepSec &&
                                                       updates == 3;
                                            }}));
    Press();
    EXPECT_THAT(Tick(), ElementsAre(ItemUsed, TrapSet));
    EXPECT_EQ(TicksUntilAnEvent(), 14);
    EXPECT_THAT(Tick(), ElementsAre(ItemEffectPhaseChange, ItemEffectUpdated));
    EXPECT_TRUE(item->IsActive);
    // The third update falls into this wait and sends no event of its own. The trap's position
    // from the start callback is still there when the item expires.
    EXPECT_EQ(TicksUntilAnEvent(), 62);
    EXPECT_EQ(std::tuple(lastEvent.EventType, lastEvent.CurrentPhase, lastEvent.TrapInfo.TrapPositionWS),
              std::tuple(ItemExpired, -1, Math::Vector3(1, 2, 3)));
    EXPECT_FALSE(item->IsActive);
}

TEST_F(ItemRunnerTest, ProjectilesOverlapAreNumberedAndReportTheirHits) {
    StartWith(MakeItem(ItemType::Projectile, {.Update = [](BattleState&, ItemEffectCallbackArgs& args) {
                           if (args.ProjectileInfo.ProjectileIndex == 1) args.ProjectileHit({});
                           // Elapsed time is zero at a projectile's first update, so each one
                           // lives for two. There is no cool-down, so the second press is accepted
                           // while the first projectile still flies; it gets index 1, and that one
                           // reports hits.
                           return args.ElapsedSecsSinceUpdateStart > 0;
                       }}));
    Press();
    EXPECT_THAT(Tick(), ElementsAre(ItemUsed, ItemEffectUpdated));
    Press();
    EXPECT_THAT(Tick(), ElementsAre(ItemUsed, ItemExpired, ItemEffectUpdated));
    EXPECT_THAT(Tick(), ElementsAre(ProjectileHit, ItemExpired));
    EXPECT_EQ(lastEvent.ProjectileInfo.ProjectileIndex, 1);
}

TEST_F(ItemRunnerTest, APressThatIsRefusedIsLost) {
    StartWith(MakeItem(ItemType::Regular, {.PreEndDelaySecs = 1}, /*coolDownSecs=*/0.5f));
    EXPECT_EQ(item->CoolDownRemainingSecs, 0.5f);  // Nothing recharges in the countdown.
    Press();
    // The item is charged long before the 1000 ticks are over, and still nothing happens: an early
    // press is not remembered.
    EXPECT_EQ(TicksUntilAnEvent(), 1000);

    f.Racer(0).BattleCarLevelUpState.Gadget1Enabled = false;
    Press();
    EXPECT_THAT(Tick(), IsEmpty());
    // Enabling the gadget again does not revive the press made while it was disabled; it takes a
    // new one.
    f.Racer(0).BattleCarLevelUpState.Gadget1Enabled = true;
    Press();
    EXPECT_THAT(Tick(), ElementsAre(ItemUsed));
    f.Run(30);
    EXPECT_EQ(item->CoolDownRemainingSecs, 0.5f);  // Nor while a lasting effect runs.

    // Together with the 30 ticks above this covers the effect's one second and the half second of
    // recharging after it.
    f.Run(70);
    ASSERT_TRUE(item->IsCharged());
    BulletCarPhysics& car = *f.Racer(0).Car;
    // Lifts the charged car off the road. The wait ends as soon as no wheel touches the ground,
    // well before it could land, so flight is the one remaining reason to refuse the press.
    car.SetCarPhysicsPosition(car.CarPosition() + WorldConfig.Up * 10, car.CarOrientation());
    ASSERT_TRUE(f.RunUntil([&] { return car.WheelsTouchingGround == 0; }, 0.1f));
    Tick();
    Press();
    EXPECT_THAT(Tick(), IsEmpty());
}

TEST_F(ItemRunnerTest, AHeldItemRunsItsPressAndThenItsRelease) {
    std::string trace;
    // The mark is captured by value because the effect outlives this call; the trace has to be
    // captured by reference to collect both marks.
    const auto noting = [&](char mark) { return ItemEffect{.Start = [&trace, mark](auto&, auto&) { trace += mark; }}; };
    StartWith(std::make_shared<Item::Item>(ItemName::ToggleWheelie, ItemType::Regular, Always, nullptr, noting('v'),
                                           noting('^'), nullptr));
    Press();
    // Both flags are up within the same tick, as after a very short tap. The release must neither
    // be lost nor run first.
    f.Input->ItemButtonUpFlags[0] = true;
    Tick();
    EXPECT_EQ(trace, "v^");
}

TEST_F(ItemRunnerTest, TheCarFiresAUtilityOncePerCoolDown) {
    // Set before the race starts, like the items. The utility sits in slot 1, behind an empty
    // slot.
    f.Utilities = [] { return Item::ItemSet{nullptr, MakeItem(ItemType::Regular, {}, /*coolDownSecs=*/1)}; };
    StartWith(nullptr);
    int uses = 0;
    for (int tick = 0; tick < 150; ++tick) {
        // Asks for slots 0, 1 and 2 on each tick: the first is empty and the last does not exist,
        // so all uses come from slot 1. Three uses in 150 ticks, with a second between them, mean
        // that the utility was ready near the start.
        f.Racer(0).Car->ActivateUtilityBits = 0b111;
        uses += static_cast<int>(std::ranges::count(Tick(), ItemUsed));
    }
    EXPECT_EQ(uses, 3);
}

TEST_F(ItemRunnerTest, AnActivationOwnsItsItemUntilItEndsOrTheRaceDoes) {
    StartWith(nullptr);
    auto shared = MakeItem(ItemType::Regular, {.PreEndDelaySecs = 100});
    const std::weak_ptr<Item::Item> watched = shared;
    // Gives away the sole strong reference, so the weak pointer shows whether the activation keeps
    // the item alive. Its delay of 100 s cannot run out here; quitting the race has to free it.
    f.Race.ActivateItem(f.Racer(0), std::exchange(shared, nullptr), true);
    f.Run(10);
    EXPECT_FALSE(watched.expired());
    f.Race.QuitAction();
    f.Run(1);
    EXPECT_TRUE(watched.expired());
}

}  // namespace
}  // namespace Brimvale
