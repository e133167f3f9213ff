/*
 * Checks how items are read from data and the rules for charging, aiming and use by computer
 * drivers. The first tests need no race: they build items from default settings or from JSON text.
 * The ItemRules tests take the three-car race of ItemArena, move cars to known places and ask who
 * is targeted or whether an item would be used.
 */
#include <set>

#include "items/assets/host_item_config_list.h"
#include "items/item_arena.h"
#include "items/item_definitions.h"
#include "items/item_util.h"

namespace Brimvale::Item {
namespace {

using namespace ItemUtil;
using testing::ElementsAre;

// Throws a DataError when an entry is bad, on which the refusal test below relies.
HostItemConfigList ReadList(std::string_view text) {
    HostItemConfigList list;
    Engine::ReadValue(Engine::DataNode::Parse(text, "test.json"), list);
    return list;
}

std::shared_ptr<Item> DefaultItem(ItemName name) {
    const auto& generator = ItemDefinitions::NameGeneratorMap()[name];
    return generator.Generate(*generator.DefaultConfig());
}

TEST(Catalogue, ItemsStartDischargedAndMostRechargeFasterFromBehind) {
    using enum ItemName;
    // These recharge at the same rate in any place, as the tick below confirms for the last one.
    const std::set evenRecharge = {OilSlick, Protect, Impact, BackFlip, Magnet};
    for (const ItemName name : ItemDefinitions::AllItems) {
        const auto item = DefaultItem(name);
        ASSERT_EQ(item->Name, name);
        EXPECT_EQ(item->IsCharged(), name == ToggleWheelie);
        // The wheelie toggle starts charged, so it has no cooldown left to measure.
        if (item->IsCharged()) continue;

        item->TickCoolDown(/*normalizedRacePosition=*/1, /*rechargeMultiplier=*/6);
        // One tick from the back of the field takes off 0.2 seconds, twice the 0.1 of the items
        // with even recharge.
        EXPECT_NEAR(item->CoolDownSecs - item->CoolDownRemainingSecs, evenRecharge.contains(name) ? 0.1f : 0.2f, 1e-4f)
            << ToString(name);
    }
}

TEST(ItemAssets, AListMakesFreshItemsAndKeepsEmptySlots) {
    // The three forms an entry can take: the name of an asset, an empty slot and an item written
    // out in place.
    const HostItemConfigList list = ReadList(R"(["items/nova", null, {"name": "Missile", "coolDownSecs": 3}])");
    const ItemSet items = list.ToItems();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0]->Name, ItemName::Nova);
    EXPECT_EQ(items[1], nullptr);
    EXPECT_EQ(items[2]->CoolDownSecs, 3);
    // Compares pointers: a second call must not hand out the same item, or two racers would share
    // its state.
    EXPECT_NE(items[0], list.ToItems()[0]);
    EXPECT_EQ(ReadList(R"("items/lists/shared")").Size(), HostItemConfigList::LoadShared().Size());
}

TEST(ItemAssets, ABadItemIsRefusedWithItsField) {
    const std::pair<const char*, const char*> cases[] = {
        {R"([{"coolDownSecs": 3}])", "name"},
        {R"([{"name": "Banana"}])", "name"},
        {R"([{"name": "None"}])", "name"},
        {R"([{"name": "Nova", "trapRadius": 3}])", "trapRadius"},
        {R"([{"name": "OilSlick", "frictionModifierOnSlip": 0}])", "frictionModifierOnSlip"},
        {R"([{"name": "Impact", "startImpulses": [{"magnitude": 5}]}])", "direction"},
    };
    for (const auto& [text, field] : cases) {
        EXPECT_THAT([&] { ReadList(text); }, testing::ThrowsMessage<Engine::DataError>(testing::HasSubstr(field)))
            << text;
    }
}

struct ItemRules : testing::Test, ItemArena {
    std::vector<int> Picked(const Targeter& targeter, int userIndex) const {
        std::vector<int> indices;
        // Keeps the targeter's order, so ElementsAre checks the order as well as the choice.
        for (const BattlePlayer* racer : targeter(userIndex, Fixture.Game.Players))
            indices.push_back(racer->Car->PlayerIndex);
        return indices;
    }
};

TEST_F(ItemRules, TargetersPickByPlaceAndEffect) {
    Place(Third(), 0, 300);
    // The cars have just been moved, so the race needs a step before places are asked for. Third
    // is now at 300 m, the user at 200 and Rival at 20.
    Fixture.Run(1);
    EXPECT_THAT(Picked(Targeters::AllAheadOfUser, 0), ElementsAre(2));
    EXPECT_THAT(Picked(Targeters::AllAheadOfUser, 1), ElementsAre(0, 2));
    EXPECT_THAT(Picked(Targeters::Self, 1), ElementsAre(1));

    Third().AddSufferedEffect(ItemName::Protect);
    EXPECT_THAT(Picked(Targeters::AllExceptUser, 1), ElementsAre(0, 2));
    // Third's protection takes it out of the offensive choice, though AllExceptUser still picks
    // it.
    EXPECT_THAT(Picked(Targeters::Offensive(), 1), ElementsAre(0));

    std::set<int> drawn;
    // If each racer is equally likely, the chance that 50 draws miss one of the three is about 5
    // in a billion.
    for (int draw = 0; draw < 50; ++draw) drawn.insert(Picked(Targeters::RandomPlayer, 0).at(0));
    EXPECT_THAT(drawn, ElementsAre(0, 1, 2));
}

TEST_F(ItemRules, ComputerDriversWaitForTheRightMoment) {
    const auto wouldUse = [&](ItemName name) { return DefaultItem(name)->AIUseCondition(Rival(), User()); };
    EXPECT_TRUE(wouldUse(ItemName::Nos));
    Rival().Car->AICatchUpMode = AICarCatchUpMode::SlowDownMinor;
    EXPECT_FALSE(wouldUse(ItemName::Nos));

    EXPECT_FALSE(wouldUse(ItemName::Nova));
    // From 180 m behind the user to 29 m ahead, which turns the answer from no to yes.
    Place(Rival(), 0, 229);
    EXPECT_TRUE(wouldUse(ItemName::Nova));

    // The limit itself is excluded: exactly 10 seconds is too soon, 10.1 is enough.
    Rival().SecsSinceLastItemUse = 10;
    EXPECT_FALSE(wouldUse(ItemName::OilSlick));
    Rival().SecsSinceLastItemUse = 10.1f;
    EXPECT_TRUE(wouldUse(ItemName::OilSlick));
}

}  // namespace
}  // namespace Brimvale::Item
