/*
 * Builds small UI scenes from JSON, lets them run and checks what the components leave behind. The
 * fixture registers the widget components before a scene names them. Each test then looks up
 * objects of its own scene, and the second also reads the error log.
 */
#include <cmath>
#include <set>

#include "app/register_widgets.h"
#include "support/application_fixture.h"
#include "widgets/common/ui.h"
#include "widgets/common/ui_animator_optimizer.h"

namespace Brimvale {
namespace {

class UiUtilityTest : public Engine::ApplicationTest {
protected:
    UiUtilityTest() { RegisterWidgetComponents(); }
};

TEST_F(UiUtilityTest, AnIdleAnimatorSleepsUntilAValueChanges) {
    auto& optimizer = Add<UIAnimatorOptimizer>(R"({"UIAnimatorOptimizer": {"animator": "."},
        "Animator": [{"while": "On", "hide": "Lamp"}], "children": [{"name": "Lamp"}]})");
    const auto& animator = *optimizer.Object().GetComponent<Engine::Animator>();
    optimizer.SetBool("On", true);
    Run(70);
    // Setting the value it already has must not wake the animator, so this comes before the check
    // that it sleeps.
    optimizer.SetBool("On", true);
    EXPECT_FALSE(animator.Enabled());
    EXPECT_FALSE(optimizer.Object().Find("Lamp")->ActiveSelf());
    optimizer.SetBool("On", false);
    Run(1);
    EXPECT_TRUE(optimizer.Object().Find("Lamp")->ActiveSelf());
}

TEST_F(UiUtilityTest, MoveToMatchMovesAlongTheChosenAxisOrSaysWhyNot) {
    const Engine::GameObject& canvas = Add(R"({"Canvas": 0, "children": [
        {"name": "Target", "rect": {"size": 10, "x": 300, "y": 200}},
        {"name": "Mover", "rect": {"size": 10}, "MoveToMatch": {"ObjectNameToMatch": "Target", "SearchUpwardInParentHierarchy": 1}},
        {"name": "Lost", "MoveToMatch": {"ObjectNameToMatch": "Target"}}]})");
    Run(3);
    EXPECT_NEAR(canvas.Find("Mover")->LocalPosition().x, 300, 0.1);
    EXPECT_EQ(canvas.Find("Mover")->LocalPosition().y, 0);
    // Lost names the same Target without the upward search and must fail with exactly one error.
    // The exchange empties the log while reading it.
    EXPECT_THAT(std::exchange(log.Errors, {}), testing::ElementsAre(testing::HasSubstr("value too high")));
}

TEST_F(UiUtilityTest, AnimatorParametersDrawAFreshValueEachTimeTheObjectIsShown) {
    Engine::GameObject& word = Add(R"({"Canvas": 0, "rect": {"size": 10},
        "AnimatorParameters": {"parameters": [{"Name": "Slant", "Kind": "Float", "IsRandom": true, "FloatValueMax": 1}]},
        "Animator": [{"by": "Slant", "curve": "Linear", "play": {"rotation": [[0, -6], [1, 7]]}}]})");
    std::set<int> slants;
    for (int showing = 0; showing < 8; ++showing) {
        word.SetActive(false);
        word.SetActive(true);
        Run(1);
        // An angle of -6 may come back as 354; the remainder brings it into -180 to 180 before the
        // bounds are checked.
        const float slant = std::remainder(Engine::EulerAngles(word.LocalRotation()).z, 360.0f);
        EXPECT_GE(slant, -6.01f);
        EXPECT_LE(slant, 7.01f);
        slants.insert(static_cast<int>(std::round(slant)));
    }
    // Eight draws over 13 degrees may repeat by chance, but a value drawn just once would give a
    // single entry and fail.
    EXPECT_GE(slants.size(), 3U);
}

}  // namespace
}  // namespace Brimvale
