#include <gmock/gmock.h>

#include <sstream>

#include "engine/assets/assets.h"
#include "engine/automation/script_player.h"
#include "engine/base/files.h"
#include "engine/engine_components.h"
#include "engine/platform/application.h"
#include "engine/ui/controls.h"

namespace Engine {
namespace {

using testing::HasSubstr;

class AutomationTest : public testing::Test {
protected:
    AutomationTest() {
        RegisterEngineComponents();
        auto roots = AssetRoots();
        roots.push_back(std::filesystem::canonical(roots.front()).parent_path() / "tests/engine/data");
        Assets::SetRoots(roots);
        Scene::Current().Load("gallery");
    }
    ~AutomationTest() override { Assets::SetRoots(AssetRoots()); }

    void Play(const std::string& script) {
        ScriptPlayer player(
            {[&] { application.Step(); }, [&](const std::string& file) { application.Screenshot().SavePng(file); }},
            output);
        player.AddCommand("fail", [](const ScriptArguments& args) { Log::Error(args.Text(0)); });
        player.Play(script, "test.play");
    }

    Application application;
    std::ostringstream output;
};

TEST_F(AutomationTest, WorksEveryControl) {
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
    Play("expect-error Brok\nfail Broken\nmonkey 300 1");
}

}  // namespace
}  // namespace Engine
