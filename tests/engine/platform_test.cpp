/*
 * Checks frame time smoothing, an orderly end on a termination signal, and the filter for links
 * that may be opened.
 */
#include "engine/platform/frame_pacer.h"
#include "engine/platform/quit_signals.h"
#include "engine/platform/url_opener.h"
#include "support/application_fixture.h"

namespace Engine {
namespace {

TEST(FramePacerTest, JitterIsSmoothedAwayWithoutLosingTime) {
    constexpr float kFrame = Application::kFrameSeconds;
    FrameTimeSmoother smoother;
    // These errors add up to zero, so no correction is owed when the long frame follows and it
    // comes out as 0.05.
    for (const float error : {0.002f, -0.003f, 0.001f}) EXPECT_EQ(smoother.Smooth(kFrame + error, kFrame), kFrame);
    EXPECT_NEAR(smoother.Smooth(0.05f, kFrame), 0.05f, 1e-6f);

    float total = 0;
    for (int frame = 0; frame < 59; ++frame) total += smoother.Smooth(1.0f / 59, kFrame);
    // Small differences from kFrame may be held back for a while, but must not be dropped.
    EXPECT_NEAR(total, 1, 0.004f);
}

TEST(QuitSignalsTest, ASignalEndsTheLoopWithTheQuitCallback) {
    struct Interrupter : Component {
        void Update() override { std::raise(SIGTERM); }
        void OnApplicationQuit() override { *HeardQuit = true; }
        bool* HeardQuit = nullptr;
    };
    // Declared outside the block because the component writes to it through a pointer while the
    // application shuts down.
    bool heardQuit = false;
    {
        Application app;
        GameObject::Create("Interrupter").AddComponent<Interrupter>().HeardQuit = &heardQuit;
        app.Run();
        EXPECT_EQ(Time::FrameCount(), 1);
    }
    EXPECT_TRUE(heardQuit);
}

TEST_F(ApplicationTest, OpensOnlyWebAndMailLinks) {
    // A space is accepted, but a line break is refused even in a web address.
    for (const char* url : {"https://example.com/a b", "file:///etc/passwd", "--help", "http://a\nb", "mailto:a@b.c"}) {
        OpenUrl(url);
    }
    EXPECT_THAT(app.OpenedUrls(), testing::ElementsAre("https://example.com/a b", "mailto:a@b.c"));
}

}  // namespace
}  // namespace Engine
