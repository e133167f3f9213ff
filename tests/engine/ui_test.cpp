/*
 * Lays out canvases described in JSON, feeds them touches, wheel turns and keys, and checks boxes,
 * clicks and animated poses. Load builds the tree, and At, Get and Box then look objects up by
 * name below its root. Swipe and Tap write to the shared input state and call Frames, which lets
 * the UI handle that input before the scene runs. AnimatorTest adds a host whose rules drive a
 * single child panel.
 */
#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/scene/object_loader.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_system.h"

namespace Engine::Ui {
namespace {

class UiTest : public testing::Test {
protected:
    UiTest() {
        RegisterComponents();
        // At this size one canvas unit is one pixel, so expected boxes can be read off the JSON
        // numbers.
        input.ScreenSize = {1920, 1080};
    }

    // Takes a comma-separated list of JSON objects without the outer brackets. It must run before
    // the lookups below, which start from root.
    void Load(const std::string& children) {
        root = &LoadObject(DataNode::Parse(R"({"Canvas": {}, "children": [)" + children + "]}", "test.json"));
    }
    GameObject& At(std::string_view name) { return *Ref(root->FindDescendant(name)); }
    template <class T>
    T& Get(std::string_view name) {
        return *Ref(At(name).GetComponent<T>());
    }
    // Packs x, y, width and height, so z is the width and w the height.
    Vec4 Box(std::string_view name) {
        const Rect rect = ScreenRectOf(At(name));
        return glm::round(Vec4(rect.Min, rect.Size()));
    }

    void Frames(int count) {
        while (count-- > 0) {
            // Input is handled before the logic and closed after it, so a test must press or move
            // before it calls Frames.
            ProcessInput();
            scene.RunFrame(0.05f);
            input.EndFrame();
        }
    }
    void Swipe(Vec2 from, Vec2 to) {
        input.BeginTouch(0, from);
        // The share of 0 gives the finger one frame at its start before it moves, and the release
        // gets a frame of its own.
        for (const float share : {0.0f, 0.5f, 1.0f}) {
            input.MoveTouch(0, Lerp(from, to, share));
            Frames(1);
        }
        input.EndTouch(0);
        Frames(1);
    }
    // Press and release both arrive before the same frame, and that must still count as a click.
    void Tap(Vec2 position) {
        input.BeginTouch(Input::kMouseFinger, position);
        input.EndTouch(Input::kMouseFinger);
        Frames(1);
    }

    Scene scene;
    Input& input = Input::Current();
    GameObject* root = nullptr;
};

TEST_F(UiTest, EdgesPlaceObjectsOnAnyScreenEvenWhileHidden) {
    Load(R"({"name": "Hidden", "active": false, "rect": {"inset": [20, 10]}, "children": [
        {"name": "Corner", "rect": {"right": 0, "bottom": 0, "size": [200, 100]}},
        {"name": "Middle", "rect": {"width": "50%", "maxWidth": 1000, "height": 100, "y": -40}}]})");
    // The hidden parent is 1880 by 1060 at (20, 10). Half its width is 940, which centred starts
    // at 490; y is 540 - 50 - 40 = 450.
    EXPECT_EQ(Box("Corner"), Vec4(1700, 970, 200, 100));
    EXPECT_EQ(Box("Middle"), Vec4(490, 450, 940, 100));
    // The scale is the smaller of 1280 / 1920 and 540 / 1080, so 0.5, and the canvas becomes 2560
    // units wide. Half of the parent's 2520 is 1260, which maxWidth cuts to 1000 units, or 500
    // pixels.
    input.ScreenSize = {1280, 540};
    EXPECT_EQ(Box("Corner"), Vec4(1170, 485, 100, 50));
    EXPECT_EQ(Box("Middle"), Vec4(390, 225, 500, 50));
}

TEST_F(UiTest, RowsAndGridsSkipHiddenAndDoomedChildren) {
    Load(R"({"rect": {"top": 0, "height": 100}, "Row": {"gap": 10, "padding": 10}, "children": [
            {"name": "A", "rect": {"size": [100, 40]}}, {"active": false, "rect": {"width": 500}},
            {"name": "B", "rect": {"grow": 1}}, {"name": "C", "rect": {"width": 50}}]},
        {"name": "Cells", "rect": {"left": 0, "top": 0, "width": 350, "height": "auto"},
            "Grid": {"cellSize": 100, "gap": 10, "justify": "Start"}, "children": [{"name": "Cell", "repeat": 5}]})");
    EXPECT_EQ(Box("A"), Vec4(10, 30, 100, 40));
    // From 1920, padding takes 20, two gaps take 20, and A and C take 150, which leaves 1730. The
    // hidden child costs neither width nor a gap.
    EXPECT_EQ(Box("B"), Vec4(120, 10, 1730, 80));
    // Three cells need 320 of the 350 and four would need 430, so the fifth is second in the
    // second row.
    EXPECT_EQ(Box("Cell5"), Vec4(110, 110, 100, 100));
    EXPECT_EQ(Box("Cells").w, 210);
    // No frame runs before the next check: layout must pass over A as soon as its removal is
    // requested.
    Destroy(&At("A"));
    EXPECT_EQ(Box("B").x, 10);
}

TEST_F(UiTest, AWrappedLabelMakesItsColumnTaller) {
    Load(R"({"name": "Box", "rect": {"width": 200, "height": "auto"}, "Column": {},
        "children": [{"name": "Text", "Label": {"text": "Go", "wrap": true}}]})");
    const float oneLine = Box("Box").w;
    Get<Label>("Text").SetText("Drift through every bend of the track");
    EXPECT_GT(Box("Box").w, oneLine * 2.5f);
}

TEST_F(UiTest, AButtonClicksOnlyWhereAFingerReachesIt) {
    Load(R"({"name": "Go", "rect": {"size": 200}, "Button": {}},
        {"name": "Dialog", "active": false, "Canvas": 5, "Panel": {"blocks": true}})");
    int clicks = 0;
    Get<Button>("Go").Clicked.Add([&] { ++clicks; });

    Tap({960, 540});
    EXPECT_EQ(clicks, 1);
    // The finger goes down on the button but comes up outside it, so this must not click.
    Swipe({960, 540}, {100, 100});
    Get<Button>("Go").Interactable = false;
    Tap({960, 540});
    Get<Button>("Go").Interactable = true;
    // The dialog's canvas lies above the button and its panel blocks, so the next tap does not get
    // through.
    At("Dialog").SetActive(true);
    Tap({960, 540});
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiTest, ADragScrollsInsteadOfClickingAndGlidesToTheEnd) {
    Load(R"({"name": "List", "rect": {"top": 0, "height": 500}, "ScrollView": "Vertical", "children": [
        {"Column": {}, "children": [{"name": "Item", "repeat": 3, "rect": {"height": 400}, "Button": {}}]}]})");
    int clicks = 0;
    Get<Button>("Item2").Clicked.Add([&] { ++clicks; });
    // Item2 spans 400 to 800 but the list ends at 500, so this tap hits only its cut-off part.
    Tap({100, 600});
    // The content is 1200 high in a view of 500, so it can scroll by 700. The finger covers 400
    // while staying on Item2, and the glide must do the rest.
    Swipe({100, 490}, {100, 90});
    Frames(60);
    EXPECT_EQ(clicks, 0);
    EXPECT_FLOAT_EQ(Get<ScrollView>("List").NormalizedPosition().y, 1);

    input.MoveTouch(Input::kMouseFinger, {100, 100});
    input.TurnWheel(1);
    Frames(60);
    // At the end of the list Item3 stood at 800 - 700 = 100, so one wheel step brings it back down
    // by about 160.
    EXPECT_NEAR(Box("Item3").y, 260, 3);
}

TEST_F(UiTest, SlidersTogglesAndFieldsFollowInput) {
    Load(R"({"name": "Volume", "rect": {"left": 0, "top": 0, "size": [400, 100]}, "Slider": {"max": 8, "fill": "Fill"},
            "children": [{"name": "Fill", "rect": {}}]},
        {"name": "Music", "rect": {"left": 0, "top": 200, "size": 100}, "Toggle": {"onMark": "Tick"}, "children": [{"name": "Tick"}]},
        {"name": "Name", "rect": {"size": 200}, "InputField": {"label": ".", "characterLimit": 3}, "Label": {}})");
    // A grabbed slider keeps following x with the finger far below it: 100 / 400 * 8 = 2.
    Swipe({10, 50}, {100, 900});
    EXPECT_EQ(Get<Slider>("Volume").Value(), 2);
    EXPECT_EQ(Box("Fill").z, 100);

    Tap({960, 540});
    // The limit of 3 refuses the y, two backspaces leave Z, the tab adds nothing and e follows.
    // Backspace must take ë as one character, although UTF-8 stores it in two bytes.
    input.TypeText("Zoëy\b\b\te");
    Frames(1);
    // Turns the toggle on and takes the focus from the field, so the backspace that follows must
    // not shorten the name.
    Tap({50, 250});
    input.TypeText("\b");
    Frames(1);
    EXPECT_EQ(Get<Label>("Name").Text(), "Ze");
    EXPECT_TRUE(At("Tick").ActiveSelf());
}

// A frame may pass without a logic tick, so a quick press must wait for the next tick to see it.
TEST_F(UiTest, AKeyPressLastsUntilATickHasSeenIt) {
    input.PressKey(Key::C);
    input.ReleaseKey(Key::C);
    Frames(3);
    EXPECT_TRUE(input.WentDown(Key::C));
    EXPECT_TRUE(input.WentUp(Key::C));
    EXPECT_TRUE(input.IsHeld(Key::C));
    // The three frames above must leave key edges alone; this call ends them, and with them the
    // hold of a key already released.
    input.ClearKeyEdges();
    EXPECT_FALSE(input.WentDown(Key::C) || input.WentUp(Key::C) || input.IsHeld(Key::C));
}

class AnimatorTest : public UiTest {
protected:
    Animator& LoadRules(const std::string& rules) {
        Load(R"({"name": "Host", "Animator": )" + rules + R"(, "children": [{"name": "Icon", "Panel": "#000000"}]})");
        return Get<Animator>("Host");
    }
};

TEST_F(AnimatorTest, ConditionsShowObjects) {
    // && binds tighter than ||, so in the last row Rank alone shows the icon although Open is
    // false.
    Animator& animator = LoadRules(R"([{"while": "Open && !Done || Rank >= 2", "show": "Icon"}])");
    for (const auto& [open, done, rank, shown] :
         {std::tuple{false, false, 0, false}, {true, false, 1, true}, {true, true, 1, false}, {false, true, 2, true}}) {
        animator.SetBool("Open", open);
        animator.SetBool("Done", done);
        animator.SetInteger("Rank", rank);
        Frames(1);
        EXPECT_EQ(At("Icon").ActiveSelf(), shown);
    }
}

TEST_F(AnimatorTest, TheFirstPoseIsImmediateAndLaterOnesEase) {
    Animator& animator =
        LoadRules(R"([{"while": "On", "set": {"Icon.color": "#ffffff", "Icon.scale": 2}, "ease": 0.2}])");
    animator.SetBool("On", true);
    Frames(1);
    EXPECT_EQ(At("Icon").LocalScale(), Vec3(2));
    animator.SetBool("On", false);
    // Two frames are 0.1 of the 0.2 seconds, halfway from white back to the panel's own black.
    Frames(2);
    EXPECT_NEAR(Get<Panel>("Icon").Tint.r, 0.5f, 1e-3f);

    // Disabling must freeze the pose halfway, neither finishing the ease nor undoing it.
    animator.SetEnabled(false);
    Frames(5);
    EXPECT_NEAR(Get<Panel>("Icon").Tint.r, 0.5f, 1e-3f);
}

TEST_F(AnimatorTest, ATriggerPlaysOnceInTheCopyThatGotIt) {
    const Animator& source = LoadRules(R"([{"on": "Hit", "play": {"Icon.x": [[0, 10], [0.1, 30]]}}])");
    Animator& copy = Instantiate(source, root);
    copy.SetTrigger("Hit");
    // The first frame shows the curve at time 0 and the second at 0.05, halfway from 10 to 30.
    // Once it has played out, x returns to 0.
    Frames(2);
    EXPECT_NEAR(copy.Object().Find("Icon")->LocalPosition().x, 20, 1e-3f);
    EXPECT_EQ(At("Icon").LocalPosition().x, 0);
    Frames(3);
    EXPECT_EQ(copy.Object().Find("Icon")->LocalPosition().x, 0);
}

TEST_F(AnimatorTest, HidingResetsParametersUnlessTheyAreRetained) {
    Animator& animator = LoadRules(R"([{"while": "On", "show": "Icon"}])");
    // Only the retained parameter survives being hidden, so the icon shows again in the second
    // pass alone.
    for (const bool retain : {false, true}) {
        animator.RetainState = retain;
        animator.SetBool("On", true);
        Frames(1);
        At("Host").SetActive(false);
        At("Host").SetActive(true);
        Frames(1);
        EXPECT_EQ(At("Icon").ActiveSelf(), retain);
    }
}

}  // namespace
}  // namespace Engine::Ui
