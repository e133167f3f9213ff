/*
 * Exercises small helpers that stand apart from each other: a file system inside the data folder,
 * field lists for comparing, copying and printing tuning values, change detection, proxies for
 * scene objects, and debug drawing. Tests that need a scene create it first, as objects and drawn
 * lines end up in it. The debug drawing sink is shared by the whole program, so its test takes it
 * out again.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/dormant/debug_utils.h"
#include "core/dormant/file_system.h"
#include "core/dormant/host_debug_draw.h"
#include "core/dormant/host_object.h"
#include "core/dormant/reflected_value.h"
#include "core/dormant/tuning_fields.h"
#include "engine/base/files.h"
#include "engine/base/settings.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/scene.h"
#include "support/temp_folder.h"

namespace Brimvale {
namespace {

struct Tuning {
    // The list points into this object, so it can be written through and must not outlive it.
    TuningFields Fields() { return {{"Grip", &Grip}, {"Gears", &Gears}, {"Curve", &Curve}}; }

    float Grip;
    int Gears;
    std::vector<float> Curve;
};

TEST(HostFileSystemTest, WorksInTheDataFolderAndTurnsFailuresIntoNone) {
    const Testing::TempFolder folder;
    Engine::SetDataFolder(folder.Path());
    HostFileSystem files;
    // Writing does not create the missing folder; it just fails.
    EXPECT_FALSE(files.Write("saves/one", {1, 2}));
    EXPECT_FALSE(files.EnumerateFiles("saves"));
    EXPECT_EQ(files.OpenForRead("saves/one"), nullptr);

    // Creates the parent folder along with "old".
    ASSERT_TRUE(files.CreateDirectory("saves/old") && files.Write("saves/one", {1, 2}));
    const IFileSystem::Paths listed = files.EnumerateFiles("saves").value();
    // Folders are left out of the listing. The paths come back complete, and can be passed to Read
    // as well as relative ones.
    ASSERT_THAT(listed, testing::ElementsAre(folder / "saves/one"));
    EXPECT_EQ(files.Read(listed[0]), (IFileSystem::Bytes{1, 2}));
    // Only files count as existing, not folders.
    EXPECT_FALSE(files.Exists("saves/old"));
    EXPECT_TRUE(files.Delete("saves/one"));
    EXPECT_FALSE(files.Read("saves/one"));
}

TEST(TuningFieldsTest, ComparesWithAToleranceAndCopiesWhatDiffers) {
    // The grips differ by 0.0004, which the comparison lets pass; the gears and the curve do
    // differ.
    Tuning source{2.0004f, 6, {1, 2.5f}};
    Tuning target{2, 5, {1}};
    std::string differences;
    EXPECT_FALSE(CopyValuesWithReflection::TestEquality(source.Fields(), target.Fields(), true, differences));
    // Reads from target to source, the change a copy would make. Lists are not spelled out.
    EXPECT_EQ(differences, "Gears 5 -> 6, Curve (...) -> (...)");
    CopyValuesWithReflection::Copy(source.Fields(), target.Fields());
    EXPECT_TRUE(CopyValuesWithReflection::TestEquality(source.Fields(), target.Fields(), true, differences));
    // Exactly 2 and not 2.0004: a field within the tolerance is not copied.
    EXPECT_EQ(target.Grip, 2);
}

TEST(TuningFieldsTest, FillsATemplateThatHasEveryTag) {
    const Testing::TempFolder folder;
    Tuning tuning{2, 6, {1, 2.5f}};
    // One tag appears twice, and both places must be filled.
    Engine::WriteFileAtomically(folder / "template", "<<<Grip>>> <<<Gears>>>/<<<Gears>>> {<<<Curve>>>}");
    SerializeWithTemplate::Serialize(tuning.Fields(), folder / "result", folder / "template");
    EXPECT_EQ(Engine::ReadFile(folder / "result"), "2.000 6/6 {1.000f, 2.500f}");
    // The finished result has no tags left, so as a template it lacks every field.
    EXPECT_THROW(SerializeWithTemplate::Serialize(tuning.Fields(), folder / "again", folder / "result"),
                 std::logic_error);
}

TEST(ReflectedValueTest, ConvertsOnlyChanges) {
    ReflectedValue<std::string, int> value;
    std::string converted;
    // The first 0 is converted although it equals a default int, so the helper has to know that it
    // has seen nothing yet. The repeated 0 and 1 are skipped, and the return to 0 counts as a
    // change.
    for (const int source : {0, 0, 1, 1, 0})
        value.Reflect(converted, source, [](std::string& text, int n) { text += std::to_string(n); });
    EXPECT_EQ(converted, "010");
}

TEST(HostObjectTest, ARecycledProxyKeepsNothingOfItsLastObject) {
    Engine::Scene scene;
    Engine::GameObject& wheel = Engine::GameObject::Create("Wheel", &Engine::GameObject::Create("Car"));
    HostObjectManager manager;
    HostObject& car = *manager.Discover("Car");
    // Moving the proxy moves the scene object behind it, which the next line checks.
    car.GetChild(0).Transform().SetPosition({1, 2, 3});
    EXPECT_EQ(wheel.Position(), Engine::Vec3(1, 2, 3));
    // Discovering the car has made a proxy for its child too, under the child's own name.
    EXPECT_EQ(manager.Find("Wheel")->Parent(), &car);
    EXPECT_THROW(manager.Create("Wheel"), std::invalid_argument);

    IHostObject& wheelProxy = *manager.Find("Wheel");
    manager.Destroy(wheelProxy);
    // The wheel had the car as its parent, which must not be passed on to a new object.
    EXPECT_EQ(manager.Create("Bolt").Parent(), nullptr);

    manager.Destroy(car);
    const IHostObject& recycled = manager.Create("Cone");
    // Same address, so the car's proxy is in use again; it had a child, and the new object must
    // have none.
    EXPECT_EQ(&recycled, &car);
    EXPECT_EQ(recycled.ChildCount(), 0);
    // The scene is searched only after a frame has run, which gives the destroyed object the
    // chance to leave it.
    scene.RunFrame(0);
    EXPECT_EQ(scene.Find("Car"), nullptr);
}

TEST(DebugUtilsTest, ACircleIsClosedAndGoesAway) {
    Engine::Scene scene;
    DebugUtils::DrawCircle({1, 0, 0, 0}, {0, 5, 0}, 2, {});
    // A copy, because the renderer is gone by the end of the test.
    const std::vector<Engine::Vec3> points = scene.FindFirst<Engine::LineRenderer>()->Points;
    EXPECT_EQ(points.size(), 63U);
    // The last point is back at the start, centre plus radius along x: (0 + 2, 5, 0).
    EXPECT_LT(glm::distance(points.back(), Engine::Vec3(2, 5, 0)), 0.001f);
    // 21 frames of 0.25 add up to 5.25, by which time the circle must have removed itself.
    for (int frame = 0; frame < 21; ++frame) scene.RunFrame(0.25f);
    EXPECT_TRUE(scene.Roots().empty());
}

TEST(HostDebugDrawTest, DropsEverythingUntilASinkIsInstalled) {
    // Records one colour channel for each kind, enough to tell a given colour from the default.
    struct Sink : HostDebugDraw::ISink {
        void DrawLine(Engine::Vec3 start, Engine::Vec3 end, Engine::Color color) override {
            Lines.push_back({start, end, color.r});
        }
        void DrawText(Engine::Vec3 /*position*/, std::string_view message, Engine::Color color, int fontSize) override {
            Texts.push_back(fmt::format("{} {} {}", message, color.g, fontSize));
        }
        std::vector<std::tuple<Engine::Vec3, Engine::Vec3, float>> Lines;
        std::vector<std::string> Texts;
    } sink;

    HostDebugDraw::DrawLine({}, {1, 0, 0}, {});
    HostDebugDraw::DrawText({}, "lost");
    HostDebugDraw::SetSink(&sink);
    // A ray is a start and a direction, so it arrives as a line from (1, 2, 3) to (1, 2, 3 + 2).
    HostDebugDraw::DrawRay({1, 2, 3}, {0, 0, 2}, {0.5f, 0, 0});
    HostDebugDraw::DrawText({}, "hello");
    HostDebugDraw::DrawText({}, "big", {1, 0, 0}, 30);
    // The sink is a local variable; left installed, it would be a dangling pointer for later
    // drawing.
    HostDebugDraw::SetSink(nullptr);
    HostDebugDraw::DrawLine({}, {1, 0, 0}, {});

    EXPECT_THAT(sink.Lines, testing::ElementsAre(std::tuple(Engine::Vec3(1, 2, 3), Engine::Vec3(1, 2, 5), 0.5f)));
    EXPECT_THAT(sink.Texts,
                testing::ElementsAre(fmt::format("hello 1 {}", HostDebugDraw::kDefaultFontSize), "big 0 30"));
}

}  // namespace
}  // namespace Brimvale
