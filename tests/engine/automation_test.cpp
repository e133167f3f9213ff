/*
 * Runs text scripts against the gallery scene as a player would use it, and checks both the
 * controls and the pictures drawn. The fixture owns the application and loads the scene; each Play
 * call then builds a script player whose callbacks step that application and take its screenshots.
 * Scripts fail by throwing with the script name and line, which the tests match. The parameterised
 * part repeats the gallery at several window sizes and looks at the rendered pixels.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cstdlib>
#include <set>
#include <sstream>

#include "engine/assets/assets.h"
#include "engine/automation/script_player.h"
#include "engine/base/files.h"
#include "engine/engine_components.h"
#include "engine/platform/application.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_texture.h"
#include "engine/render/trail_renderer.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"

namespace Engine {
namespace {

using testing::HasSubstr;

/// The gallery holds every control, and a small 3D stage filmed into a picture on one of its cards.
class AutomationTest : public testing::Test {
protected:
    explicit AutomationTest(const ApplicationOptions& options = {}) : application(options) {
        RegisterEngineComponents();
        auto roots = AssetRoots();
        // canonical throws if the asset root does not exist. The test data is appended, so the
        // regular roots keep their place in front.
        roots.push_back(std::filesystem::canonical(roots.front()).parent_path() / "tests/engine/data");
        Assets::SetRoots(roots);
        Scene::Current().Load("gallery");
        // The camera and the image share one texture: the first draws the stage into it and the
        // second shows it on the card. The scene must contain both objects, since the lookups are
        // used unchecked.
        auto film = std::make_shared<RenderTexture>(640, 360);
        Scene::Current().Find("StageCamera")->GetComponent<Camera>()->Target = film;
        Scene::Current().Find("Monitor")->GetComponent<Ui::RawImage>()->Picture = film;
    }
    // The roots are static and outlast the fixture, so the extra folder has to be taken out again
    // for later tests.
    ~AutomationTest() override { Assets::SetRoots(AssetRoots()); }

    void Play(const std::string& script) {
        ScriptPlayer player(
            {[&] { application.Step(); }, [&](const std::string& file) { application.Screenshot().SavePng(file); }},
            output);
        // Gives scripts a way to log an error on demand, for testing how the player reacts to one.
        player.AddCommand("fail", [](const ScriptArguments& args) { Log::Error(args.Text(0)); });
        player.Play(script, "test.play");
    }

    Application application;
    std::ostringstream output;
};

TEST_F(AutomationTest, WorksEveryControl) {
    // Card16 can be tapped only after the drag on Card4 has scrolled it into reach; the next test
    // shows the same tap timing out without it. The quotes typed into the name come out unescaped
    // in the dump.
    Play(R"(
        tap "Form/Name"
        type "Ada \"L\""
        tap Music
        drag Volume 900 0
        drag Card4 0 -2000
        tap Card16
        tap "open"
        wait-text "Are you sure"
        tap Cancel
        wait-gone "Are you sure"
        dump)");
    EXPECT_THAT(output.str(), HasSubstr("label \"Ada \"L\"\" Gallery/Form/Name/Typed"));
    EXPECT_TRUE(Scene::Current().FindFirst<Ui::Toggle>()->IsOn());
    EXPECT_EQ(Scene::Current().FindFirst<Ui::Slider>()->Value(), 1);
}

TEST_F(AutomationTest, FailsWhereAPlayerWould) {
    const std::pair<const char*, const char*> cases[] = {
        {"tap Card16", "test.play:1: tap Card16: waited"},
        {"fail Broken\nwait 0.1", "an error was logged: Broken"},
        {"expect-error Broken", "\"Broken\" was never logged"},
        {"wait soon", "not a usable number"},
        {"tap Open\ntap Music", "test.play:2"},
    };
    for (const auto& entry : cases) {
        EXPECT_THAT([&] { Play(entry.first); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr(entry.second)));
    }
    // The expectation has to come before the error that it permits, and part of the message is
    // enough to match.
    Play("expect-error Brok\nfail Broken\nmonkey 300 1");
}

class GalleryTest : public AutomationTest, public testing::WithParamInterface<std::pair<int, int>> {
protected:
    GalleryTest()
        : AutomationTest({.Display = DisplayMode::Offscreen, .Width = GetParam().first, .Height = GetParam().second}) {}
};

// Set VEXEL_GALLERY_DIR to keep the pictures for looking at.
TEST_P(GalleryTest, ShowsItsStageAndControlsAtEverySize) {
    Play("wait 1.5");
    EXPECT_GT(Scene::Current().FindFirst<ParticleSystem>()->ParticleCount(), 10u);
    EXPECT_GT(Scene::Current().FindFirst<TrailRenderer>()->PointCount(), 5u);

    const Image shot = application.Screenshot();
    ASSERT_EQ(shot.Width(), GetParam().first);
    const Ui::RawImage& monitor = *Scene::Current().Find("Monitor")->GetComponent<Ui::RawImage>();
    // The cast is valid because the fixture put a RenderTexture into this image.
    const Image film = std::static_pointer_cast<RenderTexture>(monitor.Picture)->ReadPixels();
    std::set<uint32_t> colours;
    // Every eighth pixel both ways gives 80 x 45 = 3600 samples of the 640 x 360 film, plenty to
    // tell a real picture from a plain fill.
    for (int y = 0; y < film.Height(); y += 8) {
        for (int x = 0; x < film.Width(); x += 8) {
            const Rgba8 pixel = film.At(x, y);
            colours.insert(uint32_t{pixel.R} << 16 | uint32_t{pixel.G} << 8 | pixel.B);
        }
    }
    EXPECT_GT(colours.size(), 50u) << "The stage's picture is nearly flat.";
    // Nothing is saved while the variable is unset. The folder must already exist, as SavePng
    // throws for a missing one.
    if (const char* folder = std::getenv("VEXEL_GALLERY_DIR")) {
        shot.SavePng(std::filesystem::path(folder) /
                     fmt::format("gallery-{}x{}.png", GetParam().first, GetParam().second));
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, GalleryTest,
                         testing::Values(std::pair{1280, 720}, std::pair{1920, 1080}, std::pair{1024, 768}),
                         [](const auto& size) { return fmt::format("{}x{}", size.param.first, size.param.second); });

}  // namespace
}  // namespace Engine
