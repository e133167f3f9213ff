/*
 * Runs small scenes built from JSON or code and checks how objects wake, find each other, wait,
 * get copied and fail. Probe is the test component: its callbacks append to a shared trace that
 * shows their order, and its fields make loading, references and bound events visible. SceneTest
 * supplies the scene, a log capture and a temporary asset folder, and time moves on only when a
 * test calls Frames. The curve test needs none of this.
 */
#include <gmock/gmock.h>

#include "engine/animation/keyed_curve.h"
#include "engine/base/files.h"
#include "engine/scene/bound_event.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/object_loader.h"
#include "engine/scene/scene_singleton.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace Engine {
namespace {

using testing::HasSubstr;

// Outlives a single test, so the SceneTest constructor clears it. Tests take it with std::exchange
// when only the events since the last check matter.
std::string trace;

enum class Mood { Calm, Wild };

struct Probe : Component {
    std::string Text;
    Mood Temper = Mood::Calm;
    Color Tint;
    Ref<Probe> Friend;
    std::vector<Ref<GameObject>> Others;
    BoundEvent OnPoke;
    std::function<void()> WhenUpdated;

    void Describe(Fields& f) override {
        f("text", Text);
        f("mood", Temper);
        f("tint", Tint);
        f("friend", Friend);
        f("others", Others);
        f("onPoke", OnPoke);
        // Lets a plain string stand for the whole component, as in "Probe": "shown".
        f.Shorthand("text");
        // Makes Say callable by name from data: Probe.Say('hi', 2) sets the text to hi2.
        f.Operation("Say", this, &Probe::Say);
    }
    void Say(const std::string& word, int times) { Text = word + std::to_string(times); }

    void Note(const char* event) { trace += Object().Name + '.' + event + ' '; }
    void Awake() override { Note("awake"); }
    void OnEnable() override { Note("on"); }
    void Start() override { Note("start"); }
    void OnDisable() override { Note("off"); }
    void OnDestroy() override { Note("destroy"); }
    void Update() override {
        if (WhenUpdated) WhenUpdated();
    }
};

struct Hub : SceneSingleton<Hub> {};

class SceneTest : public testing::Test {
protected:
    SceneTest() {
        trace.clear();
        ComponentRegistry::Shared().Add<Probe>();
        Assets::SetRoots({folder.Path()});
    }
    // Resets the roots so that later tests do not look in this test's temporary folder.
    ~SceneTest() override { Assets::SetRoots(AssetRoots()); }

    static GameObject& Load(std::string_view text) { return LoadObject(DataNode::Parse(text, "test.json")); }
    void Frames(int count, float seconds = 0.1f) {
        while (count-- > 0) scene.RunFrame(seconds);
    }

    Testing::TempFolder folder;
    Testing::LogCapture log;
    // Declared last and so destroyed first, while the log and the folder still exist.
    Scene scene;
};

TEST_F(SceneTest, CallbacksFollowActivation) {
    const Ref<GameObject> root =
        &Load(R"({"name": "a", "active": false, "Probe": {}, "children": [{"name": "b", "Probe": {}}]})");
    // An object that starts inactive gets no callbacks, not even Awake.
    Frames(1);
    EXPECT_EQ(trace, "");

    // The parent gets both awake and on before its child gets either. Start waits for the next
    // frame and comes once, although two frames run.
    root->SetActive(true);
    EXPECT_EQ(std::exchange(trace, ""), "a.awake a.on b.awake b.on ");
    Frames(2);
    EXPECT_EQ(std::exchange(trace, ""), "a.start b.start ");

    // One frame of 0.1 seconds is short of the delay of 0.15, two are past it. The Ref then turns
    // false, and going through it throws.
    Destroy(root, 0.15f);
    Frames(1);
    EXPECT_TRUE(root);
    Frames(1);
    EXPECT_EQ(trace, "a.off b.off a.destroy b.destroy ");
    EXPECT_FALSE(root);
    EXPECT_THROW(root->SetActive(true), std::runtime_error);
}

TEST_F(SceneTest, SearchGoesByEachDescendantsOwnFlag) {
    const GameObject& root = Load(R"({"active": false, "children": [
        {"name": "hidden", "active": false, "children": [{"Probe": "below hidden"}]}, {"Probe": "shown"}]})");
    // The inactive root does not stop the search, but the flag on the hidden child does, and it
    // also shuts out the probe below.
    EXPECT_EQ(root.GetComponentInChildren<Probe>()->Text, "shown");
    EXPECT_EQ(root.GetComponentsInChildren<Probe>(Search::IncludeInactive).size(), 2u);
}

TEST_F(SceneTest, AComponentMayDestroyItselfOrThrowWithoutStoppingTheFrame) {
    Probe& first = GameObject::Create("first").AddComponent<Probe>();
    int updates = 0;
    GameObject::Create("second").AddComponent<Probe>().WhenUpdated = [&] { ++updates; };
    first.WhenUpdated = [&] {
        DestroyImmediate(&first.Object());
        // The name is read after the object is destroyed, so it must stay readable until the
        // callback has ended.
        throw std::runtime_error("late " + first.Object().Name);
    };
    Frames(2);
    EXPECT_EQ(updates, 2);
    EXPECT_THAT(log.Errors, testing::ElementsAre("late first"));
}

Coroutine Inner() {
    trace += "inner ";
    co_await WaitForSecondsRealtime(0.25f);
}

Coroutine Outer() {
    co_await Inner();
    trace += "real ";
    co_await WaitForSeconds(0.12f);
    trace += "scaled ";
    co_await NextFrame();
    trace += "never ";
}

TEST_F(SceneTest, SequencesWaitOnTheirClocksAndStopWithTheirObject) {
    Hub& host = GameObject::Create("host").AddComponent<Hub>();
    Time::SetTimeScale(0.5f);
    host.StartCoroutine(Outer());
    EXPECT_EQ(trace, "inner ");
    // Real time passes 0.25 in the third frame. Scaled time gains 0.05 a frame, so the wait of
    // 0.12 stands at 0.10 after frame five and ends in frame six.
    Frames(5);
    EXPECT_EQ(trace, "inner real ");
    Frames(1);
    // Switching the object off ends the sequence for good; switching it on again does not resume
    // it.
    host.Object().SetActive(false);
    host.Object().SetActive(true);
    Frames(2);
    EXPECT_EQ(trace, "inner real scaled ");
}

TEST_F(SceneTest, PrefabsTakeParametersAndOverridesAndCopiesReferToThemselves) {
    WriteFileAtomically(folder / "theme.json",
                        R"({"colors": {"red": "#ff0000"}, "styles": {"wild": {"mood": "Wild"}}})");
    // The js delimiter is needed because the text contains a parenthesis followed by a quote,
    // which would end a plain raw string.
    WriteFileAtomically(folder / "card.json", R"js({"params": {"title": "none"},
        "Probe": {"friend": "Title", "others": "Pips/*", "onPoke": "Title:Probe.Say('hi', 2)"},
        "children": [{"name": "Title", "Probe": "$title"}, {"name": "Pips", "children": [{"name": "Pip", "repeat": 3}]}]})js");
    const GameObject& card = Load(R"({"prefab": "card", "with": {"title": "Ace"},
        "override": {"Title": {"Probe": {"style": "wild", "tint": "red@0.5"}}}})");

    // References within the copied tree must lead to the copy's own children, so poking the copy
    // leaves the original's Title unchanged.
    const Probe& copy = Instantiate(*card.GetComponent<Probe>());
    EXPECT_EQ(copy.Friend->Text, "Ace");
    EXPECT_EQ(copy.Friend->Temper, Mood::Wild);
    EXPECT_EQ(copy.Friend->Tint, (Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(copy.Others.at(2).Get(), copy.Object().Find("Pips/Pip3"));

    copy.OnPoke();
    EXPECT_EQ(copy.Friend->Text, "hi2");
    EXPECT_EQ(card.GetComponent<Probe>()->Friend->Text, "Ace");
}

TEST_F(SceneTest, BadDataNamesFileAndFieldAndLeavesNothingBehind) {
    WriteFileAtomically(folder / "loop.json", R"({"children": [{"prefab": "loop"}]})");
    // Pairs a text with part of its error message. A reference to "A" fails when two children bear
    // that name, and loop fails because its child is the same prefab.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"children": [{"name": "A", "Probe": {"txet": 1}}]})", "test.json: /A.Probe.txet: unknown field"},
        {R"({"Prob": {}})", "Prob: this is neither a component"},
        {R"({"Probe": {"mood": "Sad"}})", "not one of: Calm, Wild"},
        {R"({"Probe": {"friend": "Nobody"}})", "Probe.friend: there is no object \"Nobody\""},
        {R"({"Probe": {"others": "A"}, "children": [{"name": "A"}, {"name": "A"}]})", "could mean"},
        {R"({"Probe": {"onPoke": "Probe.Shout"}})", "Probe has no operation Shout"},
        {R"js({"Probe": {"onPoke": "Probe.Say(1)"}})js", "takes ('text', number)"},
        {R"({"prefab": "../secret"})", "there is no prefab"},
        {R"({"prefab": "loop"})", "contains or refers to itself"},
    };
    for (const auto& entry : cases) {
        EXPECT_THAT([&] { Load(entry.first); }, testing::ThrowsMessage<DataError>(HasSubstr(entry.second)));
    }
    // Objects made before the error was found must be gone again, without a single callback having
    // run.
    EXPECT_TRUE(scene.Roots().empty());
    EXPECT_EQ(trace, "");
}

TEST_F(SceneTest, ASingletonIsCreatedOnceAndNeverAgainAfterItsEnd) {
    Hub* hub = Hub::Instance();
    EXPECT_EQ(hub->Object().Name, "(singleton) Hub");
    EXPECT_EQ(Hub::Instance(), hub);
    // After this, asking for the instance gives null and a warning instead of a new object.
    DestroyImmediate(hub);
    EXPECT_EQ(Hub::Instance(), nullptr);
    EXPECT_THAT(log.Warnings, testing::ElementsAre(HasSubstr("'Hub' already destroyed")));
}

TEST_F(SceneTest, ReparentingCanKeepTheWorldPose) {
    GameObject& parent = Load(R"({"position": [1, 2, 3], "rotation": [0, 90, 0], "scale": 2})");
    GameObject& child = Load(R"({"position": [5, 2, 3], "rotation": [10, 200, 30]})");
    child.SetParent(&parent, true);
    // The world offset is (4, 0, 0). The parent's turn carries its local Z onto world X, and its
    // scale of 2 halves the distance, which gives (0, 0, 2).
    EXPECT_LT(glm::distance(child.LocalPosition(), Vec3(0, 0, 2)), 1e-5f);
    EXPECT_LT(glm::distance(EulerAngles(child.Rotation()), Vec3(10, 200, 30)), 1e-3f);
}

TEST(KeyedCurve, PassesThroughItsKeysWithoutOvershooting) {
    // The nearly flat stretch from 1 to 10 lies between steep ones, where a smooth curve could
    // easily swing past its keys. After the last key the last value holds.
    const KeyedCurve curve({{0, 0}, {1, 10}, {10, 10.5f}, {11, 0}});
    EXPECT_EQ(curve.Evaluate(1), 10);
    EXPECT_EQ(curve.Evaluate(99), 0);
    for (float time = 1; time < 10; time += 0.1f) {
        EXPECT_THAT(curve.Evaluate(time), testing::AllOf(testing::Ge(10), testing::Le(10.5f)));
    }
}

}  // namespace
}  // namespace Engine
