/*
 * Draws small offscreen pictures of 100 by 100 pixels and checks single pixels in them. RenderTest
 * puts flat squares in front of an orthographic camera and reads the result from a screenshot or a
 * render texture. PainterTest draws panels, sprites and text straight into a texture of its own.
 * Positions are chosen so that the expected pixel can be worked out by hand. The context test
 * builds its own applications, because its assets must exist before and between them.
 */
#include <fmt/format.h>

#include "engine/assets/assets.h"
#include "engine/render/camera.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/mesh_batcher.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "engine/render/sprite.h"
#include "support/application_fixture.h"

namespace Engine {
namespace {

constexpr int kSide = 100;
ApplicationOptions Offscreen() {
    return {.Display = DisplayMode::Offscreen, .Width = kSide, .Height = kSide};
}
constexpr Rgba8 kBlack{0, 0, 0}, kWhite{255, 255, 255}, kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255};

// Accepts near colours, since blending, fog and gradients round their results. The listener prints
// the actual channels beside a failed expectation.
MATCHER_P(Shows, expected, "") {
    *result_listener << fmt::format("({}, {}, {}, {})", arg.R, arg.G, arg.B, arg.A);
    return glm::distance(arg.Channels(), expected.Channels()) < 0.03f;
}

/// The camera looks along +Z at a picture ten metres across, so a metre is ten pixels.
class RenderTest : public ApplicationTest {
protected:
    RenderTest() : ApplicationTest(Offscreen()) {}

    /// An unlit square two metres across that faces the camera.
    static GameObject& AddSquare(Vec3 at, const std::string& material) {
        // Doubled braces are literal ones to fmt. The material text follows a comma, so it must
        // hold at least one JSON member and no outer braces. Turning by -90 about X points the
        // plane's front at the camera; 90 would show its back.
        return Add(fmt::format(R"({{"position": [{}, {}, {}], "rotation": [-90, 0, 0], "scale": 2,
                                   "MeshRenderer": {{"Mesh": "Plane", "Material": {{"Lit": false, {}}}}}}})",
                               at.x, at.y, at.z, material));
    }

    // The size is half the view's height, so 100 pixels span 10 metres. The base class is
    // constructed first, so the application exists when this object is added.
    Camera& camera = Add<Camera>(R"({"Camera": {"Orthographic": true, "OrthographicSize": 5}})");
};

TEST_F(RenderTest, RightIsRightAndUpIsUpOnScreenAndInTextures) {
    AddSquare({3, 2, 10}, R"("Tint": "#ff0000")");
    // A negative scale on one axis reverses the winding of the triangles. The renderer must allow
    // for that, or culling would drop this square as a back.
    AddSquare({-3, 2, 10}, R"("Tint": "#00ff00")").SetLocalScale({-2, 2, 2});
    AddSquare({3, -2, 10}, R"("Tint": "#0000ff")").SetLocalEulerAngles({90, 0, 0});
    // x is 50 + 3 * 10 and y is 50 - 2 * 10, because screen y grows downwards; z is the distance
    // from the camera.
    EXPECT_EQ(camera.WorldToScreen({3, 2, 10}), Vec3(80, 30, 10));

    const Image screen = app.Screenshot();
    camera.Target = std::make_shared<RenderTexture>(kSide, kSide);
    camera.Render();
    // The screen and a texture must agree on which way is up, so the same pixels are checked in
    // both.
    for (const Image& picture : {screen, camera.Target->ReadPixels()}) {
        EXPECT_THAT(picture.At(80, 30), Shows(kRed));
        EXPECT_THAT(picture.At(20, 30), Shows(kGreen)) << "a mirrored object still shows its front";
        EXPECT_THAT(picture.At(80, 70), Shows(kBlack)) << "backs are not drawn";
    }
}

TEST_F(RenderTest, BlendsBackToFrontAndBehindNothingOpaque) {
    // The nearest square is added first, so drawing in order of creation would give the wrong mix.
    AddSquare({0, 0, 5}, R"("Tint": "#0000ff80", "Blend": "Alpha")");
    AddSquare({0, 0, 6}, R"("Tint": "#00ff0080", "Blend": "Alpha")");
    AddSquare({0, 0, 7}, R"("Tint": "#ff0000")");
    AddSquare({0, 0, 8}, R"("Tint": "#ffffff", "Blend": "Additive")");
    // Over red, half green gives about (127, 128, 0), and half blue on top gives (64, 64, 128).
    // The other way round, green would end up at 128 and blue at 64. The additive white lies
    // behind the opaque red, so it must add nothing.
    EXPECT_THAT(app.Screenshot().At(50, 50), Shows(Rgba8{64, 64, 128}));
}

TEST_F(RenderTest, LightsFogsAndLeavesOutWhatCannotBeSeen) {
    Add(R"({"Environment": {"SunHeading": 180, "SunElevation": 0, "SunColor": "#800000", "SkyLight": "#004000",
                            "GroundLight": "#004000", "Horizon": "#0000ff", "FogStart": 10, "FogEnd": 30}})");
    camera.Clear = ClearMode::Color;
    camera.ExcludedLayers = {"Hidden"};
    Add(R"({"position": [-3, 0, 5], "MeshRenderer": "Cube"})");
    // Fog here is (20 - 10) / (30 - 10) = 0.5, an even mix of red and the blue horizon.
    AddSquare({0, 0, 20}, R"("Tint": "#ff0000")");
    AddSquare({3, 0, 40}, R"("Fog": false)");
    AddSquare({0, 3, 40}, R"("Fog": true)");
    AddSquare({0, 9, 5}, R"("Fog": true)");
    AddSquare({0, -3, 5}, R"("Fog": true)").Layer = "Hidden";

    const Image picture = app.Screenshot();
    // The sun meets the visible face head on and gives 128 red; sky and ground add 64 green. The
    // cube is nearer than FogStart, so no blue is mixed in.
    EXPECT_THAT(picture.At(20, 50), Shows(Rgba8{128, 64, 0}));
    EXPECT_THAT(picture.At(50, 50), Shows(Rgba8{128, 0, 128}));
    EXPECT_THAT(picture.At(80, 50), Shows(kWhite));
    // Drawn are the cube, the half-fogged square and the one without fog. The others are skipped:
    // one is past FogEnd and would be pure fog, one spans heights 8 to 10 while the view ends at
    // 5, and one is on the excluded layer.
    EXPECT_EQ(FrameRenderer::Current().LastFrame().DrawCalls, 3u);
}

TEST_F(RenderTest, SkyIsTheFogsColourUpToTheHorizonAndStaysBehindFarThings) {
    Add(R"({"Environment": {"Zenith": "#0000ff", "Horizon": "#00ff00", "SunSize": 0}})");
    // View rays fan out in perspective, so one picture can hold both the upper sky and the
    // horizon.
    camera.Orthographic = false;
    camera.FieldOfView = 100;
    // Seen with a half angle of 50 degrees, this reaches about 200 / 2000 / 1.19 * 50 = 4 pixels
    // from the centre. The pixel at (10, 52) is therefore sky, just below the horizon.
    AddSquare({0, 0, 2000}, R"("Tint": "#ff0000", "Fog": false)").SetLocalScale(Vec3(400));
    const Image picture = app.Screenshot();
    EXPECT_THAT(picture.At(50, 0), Shows(kBlue));
    EXPECT_THAT(picture.At(10, 52), Shows(kGreen));
    EXPECT_THAT(picture.At(50, 50), Shows(kRed));
}

TEST_F(RenderTest, ACameraCanDrawOverACopyOfAnEarlierPicture) {
    GameObject& square = AddSquare({-3, 3, 5}, R"("Tint": "#ff0000")");
    camera.Background = {0, 0, 0, 0};
    const auto background = camera.Target = std::make_shared<RenderTexture>(kSide, kSide);
    camera.Render();

    camera.Target = std::make_shared<RenderTexture>(kSide, kSide);
    camera.Clear = ClearMode::DepthOnly;
    // Capturing by value shares ownership of the texture with the handler. DepthOnly leaves old
    // colours in place, so the copy is what wipes the previous frame.
    camera.PreRender.Add([background](Camera& self) { self.Target->CopyFrom(*background); });
    for (const float x : {0.0f, 3.0f}) {
        square.SetLocalPosition({x, 0, 5});
        app.Draw();
    }
    const Image picture = camera.Target->ReadPixels();
    EXPECT_THAT(picture.At(20, 20), Shows(kRed));
    EXPECT_THAT(picture.At(80, 50), Shows(kRed));
    // The first pass of the loop drew the square over this pixel; the second copy must have made
    // it transparent again.
    EXPECT_EQ(picture.At(50, 50).A, 0) << "the frame before leaves nothing behind";
}

TEST_F(RenderTest, BatchingKeepsPlacesAndTintsInFewerDrawCalls) {
    MeshBatcher batcher;
    const Quat facing = Euler(-90, 0, 0);
    const MeshData& plane = Primitives::Plane()->Data();
    batcher.Add(plane, {.Tint = {1, 0, 0}, .Lit = false}, Compose({-3, 0, 5}, facing, Vec3(1)));
    // The green comes from the extra argument instead of the material, and the mirrored scale
    // checks that fronts stay fronts after merging. Materials that differ only in tint still end
    // up in one mesh.
    batcher.Add(plane, {.Lit = false}, Compose({3, 0, 5}, facing, {-1, 1, 1}), {0, 1, 0});
    EXPECT_EQ(batcher.Build(GameObject::Create("Scenery")).size(), 1u);
    const Image picture = app.Screenshot();
    EXPECT_THAT(picture.At(20, 50), Shows(kRed));
    EXPECT_THAT(picture.At(80, 50), Shows(kGreen));
}

TEST(RenderContextTest, AssetsWorkWithoutAContextAndOutliveOne) {
    const auto material =
        std::make_shared<Material>(Material{.Picture = std::make_shared<Texture>(Image(2, 2, kGreen)), .Lit = false});
    // Offscreen comes twice, so the same texture and mesh must work again in a second context
    // after the first is gone.
    for (const DisplayMode mode : {DisplayMode::None, DisplayMode::Offscreen, DisplayMode::Offscreen}) {
        Application app({.Display = mode, .Width = kSide, .Height = kSide});
        GameObject::Create("Camera").AddComponent<Camera>().Object().SetPosition({0, 0, -3});
        MeshRenderer::AddTo(GameObject::Create("Cube"), Primitives::Cube(), material);
        app.Draw();
        // Drawing without a display must pass quietly, while asking for a picture must throw.
        if (mode == DisplayMode::None) {
            EXPECT_THROW(app.Screenshot(), std::runtime_error);
        } else {
            EXPECT_THAT(app.Screenshot().At(50, 50), Shows(kGreen));
        }
    }
}

class PainterTest : public ApplicationTest {
protected:
    PainterTest() : ApplicationTest(Offscreen()) {}

    /// Paints over black. A texture is painted upside down, like the screen.
    Image Paint(const std::function<void()>& draw) {
        // A new target for each call keeps pictures apart, and the black panel gives its pixels a
        // known start. Binding comes before Begin, and reading waits until End.
        const RenderTexture target(kSide, kSide);
        target.BindAsTarget();
        painter.Begin(kSide, kSide);
        painter.DrawPanel(kAll, {.Fill = {0, 0, 0}});
        draw();
        painter.End();
        Image picture = target.ReadPixels();
        picture.FlipVertically();
        return picture;
    }

    static constexpr Rect kAll{{0, 0}, {kSide, kSide}};
    Painter painter;
};

TEST_F(PainterTest, PanelsHaveCornersBordersGradientsAndShadows) {
    const Image picture = Paint([&] {
        // Halves all lengths: the panel covers x 10 to 70 and y 10 to 90 with a corner radius of
        // 20 and a border of 4. Its shadow is moved 15 to the right and ends at 85.
        painter.SetTransform(Affine2::Scaling(Vec2(0.5f)));
        painter.DrawPanel({{20, 20}, {140, 180}}, {.Fill = {1, 0, 0},
                                                   .GradientTo = Color{0, 0, 1},
                                                   .CornerRadius = 40,
                                                   .BorderWidth = 8,
                                                   .ShadowColor = {0, 1, 0},
                                                   .ShadowBlur = 8,
                                                   .ShadowOffset = {30, 0}});
    });
    EXPECT_THAT(picture.At(12, 12), Shows(kBlack));
    EXPECT_THAT(picture.At(9, 50), Shows(kBlack));
    EXPECT_THAT(picture.At(10, 50), Shows(kWhite));
    // The middle of row 30 lies (30.5 - 10) / 80 = 0.26 of the way down, so about 74% red and 26%
    // blue remain.
    EXPECT_THAT(picture.At(40, 30), Shows(Rgba8{190, 0, 65}));
    EXPECT_THAT(picture.At(75, 50), Shows(kGreen));
    EXPECT_NEAR(picture.At(85, 50).G, 105, 20);
    EXPECT_THAT(picture.At(91, 50), Shows(kBlack));
}

TEST_F(PainterTest, FillsShowTheirPartOfASprite) {
    const Sprite sprite(std::string(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"><path d="M0 0H4V4H0Z" fill="#fff"/></svg>)"));
    // Which quarters show: top right, bottom right, bottom left, top left.
    const std::vector<std::pair<PartialFill, std::string>> cases = {
        {{0.5f, FillMethod::LeftToRight}, "..##"},      {{0.5f, FillMethod::RightToLeft}, "##.."},
        {{0.5f, FillMethod::BottomToTop}, ".##."},      {{0.5f, FillMethod::TopToBottom}, "#..#"},
        {{0.2f, FillMethod::Clockwise}, "#..."},        {{0.7f, FillMethod::Clockwise}, "###."},
        {{0.7f, FillMethod::CounterClockwise}, ".###"}, {{0, FillMethod::Clockwise}, "...."}};
    // Samples go clockwise from the top. A fill of 0.2 sweeps 72 degrees, past the first sample at
    // 45 but short of the next at 135; 0.7 sweeps 252, past 225 but short of 315.
    for (const auto& [fill, expected] : cases) {
        const Image picture = Paint([&] { painter.DrawSprite(sprite, kAll, {}, fill); });
        std::string shown;
        for (const auto& [x, y] : {std::pair{75, 25}, {75, 75}, {25, 75}, {25, 25}}) {
            shown += picture.At(x, y).R > 128 ? '#' : '.';
        }
        EXPECT_EQ(shown, expected);
    }
    EXPECT_GE(sprite.TextureFor({100, 100})->Width(), 100) << "an SVG is not stretched from its own size";
}

TEST_F(PainterTest, ClipsNest) {
    const Image picture = Paint([&] {
        painter.PushClip({{0, 0}, {60, 40}});
        painter.DrawPanel(kAll, {.Fill = {1, 0, 0}});
        // Only the overlap with the outer clip stays open: x 30 to 60 and y 0 to 40. If this clip
        // replaced the outer one, green would reach (70, 20) and (45, 60).
        painter.PushClip({{30, 0}, {100, 100}});
        painter.DrawPanel(kAll, {.Fill = {0, 1, 0}});
        painter.PopClip();
        painter.PopClip();
        painter.DrawPanel({{80, 80}, {100, 100}}, {.Fill = {0, 0, 1}});
    });
    EXPECT_THAT(picture.At(10, 20), Shows(kRed));
    EXPECT_THAT(picture.At(45, 20), Shows(kGreen));
    EXPECT_THAT(picture.At(70, 20), Shows(kBlack));
    EXPECT_THAT(picture.At(45, 60), Shows(kBlack));
    EXPECT_THAT(picture.At(90, 90), Shows(kBlue));
}

TEST_F(PainterTest, TextSurvivesTheAtlasFillingUpInMidFrame) {
    const auto font = Assets::Load<Font>("fonts/heading");
    const auto write = [&](const char* text, float size, const Rect& box) {
        TextLayout layout;
        font->Layout(text, {.Size = size, .Align = TextAlign::Center}, layout);
        painter.DrawText(layout, box);
    };
    const Image alone = Paint([&] { write("I", 80, kAll); });
    EXPECT_THAT(alone.At(50, 50), Shows(kWhite));

    const Image crowded = Paint([&] {
        write("I", 80, kAll);
        for (const float size : {192.0f, 224.0f, 256.0f, 288.0f, 320.0f}) {
            // Boxes move down by size + 50, for example 242 for size 192, so this text takes atlas
            // space without showing in the picture.
            write("ABCDEFGHJKLMNOPQRSTUVWXYZabcdefghjkmnopqrstuvwxyz", size, kAll.Moved({0, size + 50}));
        }
    });
    EXPECT_TRUE(std::equal(alone.Data(), alone.Data() + kSide * kSide, crowded.Data()));
}

}  // namespace
}  // namespace Engine
