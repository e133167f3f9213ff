/*
 * Checks how keys, touch buttons and computer hints become the single control byte the car reads,
 * and how item buttons become flags for each slot. Presses are gathered between ticks and turned
 * into Current and the flags by Tick, so a test presses first, ticks, then compares.
 */
#include <gmock/gmock.h>

#include "engine/assets/fields.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "items/assets/host_item_config_list.h"
#include "race/input/host_battle_input.h"

namespace Brimvale {
namespace {

using Engine::Key;
using testing::ElementsAre;

struct PlayerInput : testing::Test {
    int Tick() {
        Input.Tick();
        return Input.Current;
    }

    Engine::Scene Scene;
    Engine::Input& Keys = Engine::Input::Current();
    HostBattleInput Input;
};

// Throttle with brake is a drift, 50. A steering key alone gives that drift with a side: 50 + 64 =
// 114 for left and 50 + 128 = 178 for right. Left wins when both are held.
TEST_F(PlayerInput, KeysMakeTheControlByte) {
    const std::pair<std::vector<Key>, int> cases[] = {
        {{}, 2},
        {{Key::Up}, 18},
        {{Key::Space}, 1},
        {{Key::Up, Key::Space}, 50},
        {{Key::Left}, 114},
        {{Key::Right}, 178},
        {{Key::Left, Key::Right}, 114},
    };
    for (const auto& [held, controlByte] : cases) {
        for (const Key key : held) Keys.PressKey(key);
        EXPECT_EQ(Tick(), controlByte);
        // Keys stay held across ticks, so without this they would leak into the next case.
        Keys.ReleaseEverything();
    }
}

TEST_F(PlayerInput, ADragOnlyChoosesTheSideOfADrift) {
    Input.OnBrakeDown();
    // Dragging chooses a side but does not drift by itself: the byte stays at the plain brake, 1,
    // until the throttle joins in. Letting go of the brake forgets the side, so the next drift is
    // a neutral 50.
    Input.OnBrakeDraggedLeft();
    EXPECT_EQ(Tick(), 1);
    Input.OnThrottleDown();
    EXPECT_EQ(Tick(), 114);
    Input.OnBrakeUp();
    Input.OnBrakeDown();
    EXPECT_EQ(Tick(), 50);
}

TEST_F(PlayerInput, ItemButtonsCopeWithEmptyAndMissingSlots) {
    Input.OnItemButtonDown(0);  // Before any race.
    Item::HostItemConfigList items;
    items.Read(Engine::DataNode::Parse(R"([{"name": "Boost"}, null, {"name": "ToggleWheelie"}])", "test"));
    Input.Initialize(items.ToItems());

    // One slot before and one past the three that exist; both must be ignored.
    for (const int slot : {-1, 3}) Input.OnItemButtonDown(slot);
    for (const Key key : {Key::C, Key::B, Key::Comma}) Keys.PressKey(key);
    // The keys are down and up again before a tick has run, and the presses still have to count.
    // The empty middle slot never raises a flag, and of the other two just ToggleWheelie reports
    // its release.
    Keys.ReleaseEverything();
    Tick();
    EXPECT_THAT(Input.ItemButtonDownFlags, ElementsAre(true, false, true));
    EXPECT_THAT(Input.ItemButtonUpFlags, ElementsAre(false, false, true));
    // Stands in for the race, which takes the flags and clears them. A later tick must not raise
    // them again.
    Input.ItemButtonDownFlags.assign(Input.ItemButtonDownFlags.size(), false);
    Tick();
    EXPECT_THAT(Input.ItemButtonDownFlags, testing::Each(false))
        << "one press asks once, however many ticks its frame runs";

    Keys.PressKey(Key::C);
    Input.Reset();
    Tick();
    EXPECT_FALSE(Input.ItemButtonDownFlags[0]) << "pressed during the countdown";
}

TEST_F(PlayerInput, AHintReplacesTheControlByte) {
    const std::tuple<bool, bool, bool, bool, int> cases[] = {
        // gas, brake, drift, disallow drift
        {true, false, false, false, 18},
        {false, true, false, false, 1},
        {false, false, true, false, 50},
        {true, true, true, true, 19},
    };
    for (const auto& [gas, brake, drift, disallowDrift, controlByte] : cases) {
        Input.SetAIHint(gas, brake, drift);
        Input.ApplyAIHintIfAvailable(disallowDrift);
        EXPECT_EQ(Input.Current, controlByte);
    }
    // Without a hint the byte is left alone, so the 19 still comes from the last row above.
    Input.ClearAIHint();
    Input.ApplyAIHintIfAvailable(false);
    EXPECT_EQ(Input.Current, 19);
}

}  // namespace
}  // namespace Brimvale
