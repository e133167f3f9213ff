/*
 * Feeds fonts, models and pictures with small inputs built in the test, and checks layout,
 * geometry and pixels as well as the refusal of damaged data. Font tests use the digit width of
 * the font itself as the measure, so they do not depend on pixel sizes. Model tests start from one
 * valid JSON triangle and either load it or spoil a single value first. Picture tests write to a
 * temporary folder and read the result back.
 */
#include <gmock/gmock.h>

#include "engine/assets/assets.h"
#include "engine/base/crypto.h"
#include "engine/base/files.h"
#include "engine/base/json.h"
#include "engine/render/font.h"
#include "engine/render/model.h"
#include "engine/render/sprite.h"
#include "support/temp_folder.h"

namespace Engine {
namespace {

TEST(FontTest, BreaksLinesAtSpacesAtLineEndsAndInsideLongWords) {
    const auto font = Assets::Load<Font>("fonts/body");
    // The wrap width is exactly five digits, so the expected counts follow directly from the text.
    const float fiveDigits = font->Measure("00000", {}).x;
    const std::vector<std::pair<std::string, std::vector<std::size_t>>> glyphsPerLine = {
        {"", {0}},
        {"00000", {5}},
        {"00 00 000", {4, 3}},
        {"00000   00", {5, 2}},
        {"0 0000000", {1, 5, 2}},
        {"0\r\n0\r0\n\n0", {1, 1, 1, 0, 1}},
        {"€\xff", {2}},
    };
    for (const auto& [text, expected] : glyphsPerLine) {
        TextLayout layout;
        font->Layout(text, {.WrapWidth = fiveDigits}, layout);
        std::vector<std::size_t> counts;
        for (const TextLayout::Line& line : layout.Lines) counts.push_back(line.GlyphCount);
        EXPECT_EQ(counts, expected) << text;
        EXPECT_LE(layout.Size.x, fiveDigits + 0.01f) << text;
    }
}

TEST(FontTest, KernsEvensOutDigitsAndBorrowsMissingLetters) {
    const auto font = Assets::Load<Font>("fonts/heading");
    const auto width = [&](const char* text, TextFormat format = {}) { return font->Measure(text, format).x; };
    EXPECT_LT(width("AV"), width("A") + width("V") - 1);
    // With digits of equal width a running clock does not jitter, although "1" is normally narrow.
    EXPECT_FLOAT_EQ(width("1:11", {.TabularDigits = true}), width("0:47", {.TabularDigits = true}));

    TextLayout layout;
    font->Layout("Ж", {}, layout);
    EXPECT_NE(layout.Glyphs.at(0).Source, font.get());
    // Index 0 is the glyph that fonts draw for a missing character, so the borrowed font must
    // really have the letter.
    EXPECT_NE(layout.Glyphs.at(0).Index, 0u);
}

class ModelTest : public testing::Test {
protected:
    std::shared_ptr<Model> Load(const Json& document) {
        WriteFileAtomically(folder / "model.gltf", document.dump());
        return Model::Load(folder / "model.gltf");
    }

    /// One triangle that faces +Z, on a child that stands at x = 2 and is turned a quarter about Y.
    static Json Triangle() {
        // Nine floats make 36 bytes, which the count of 3 and both byte lengths below have to
        // match.
        const std::array<float, 9> corners = {0, 0, 0, 1, 0, 0, 0, 1, 0};
        Json document = Json::parse(R"({
            "asset": {"version": "2.0"}, "scenes": [{"nodes": [0]}],
            "nodes": [{"name": "Root", "children": [1]},
                      {"name": "Wheel", "mesh": 0, "translation": [2, 0, 0], "rotation": [0, 0.7071068, 0, 0.7071068]}],
            "meshes": [{"primitives": [{"attributes": {"POSITION": 0}, "material": 0}]}],
            "materials": [{"pbrMetallicRoughness": {"baseColorFactor": [0.214, 0, 1, 1]}}],
            "accessors": [{"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3"}],
            "bufferViews": [{"buffer": 0, "byteLength": 36}], "buffers": [{"byteLength": 36}]})");
        document["buffers"][0]["uri"] =
            "data:application/octet-stream;base64," +
            EncodeBase64({reinterpret_cast<const uint8_t*>(corners.data()), sizeof corners});
        return document;
    }

    TempFolder folder;
};

TEST_F(ModelTest, TurnsARightHandedFileIntoTheEnginesFrame) {
    const auto model = Load(Triangle());
    EXPECT_EQ(model->Roots.at(0).Children.at(0).Name, "Wheel");

    const MeshData mesh = model->Flattened();
    const auto corner = [&](int i) { return mesh.Vertices.at(mesh.Indices.at(i)).Position; };
    // The file's x = 2 becomes -2, because the change of handedness mirrors the X axis.
    EXPECT_EQ(corner(0), Vec3(-2, 0, 0));
    // The quarter turn makes the triangle face +X in the file, hence -X here. Mirroring the
    // positions alone would leave this product at +X, so the order of the corners has to be
    // reversed as well.
    const Vec3 front = glm::cross(corner(1) - corner(0), corner(2) - corner(0));
    EXPECT_LT(glm::distance(front, -kRight), 1e-4f);
    // A linear 0.214 is about 0.5 on the sRGB curve, which gives 127 of 255; 0 and 1 stay as they
    // are.
    EXPECT_EQ(mesh.Vertices[0].Tint, (Rgba8{127, 0, 255})) << "linear colours become screen colours";
}

TEST_F(ModelTest, RefusesDamagedFiles) {
    // Four vertices need 48 of the 36 bytes, and an offset of 4 runs past the end as well. Two
    // vertices make no triangle, node 0 as a child of node 1 closes a loop, buffer 7 and mesh 3 do
    // not exist, and mode 1 means lines.
    const std::vector<std::pair<const char*, Json>> damage = {
        {"/accessors/0/count", 4},         {"/accessors/0/byteOffset", 4},          {"/accessors/0/count", 2},
        {"/bufferViews/0/buffer", 7},      {"/nodes/1/children", Json::array({0})}, {"/nodes/1/mesh", 3},
        {"/meshes/0/primitives/0/mode", 1}};
    for (const auto& [pointer, value] : damage) {
        // Starts from a fresh valid document each time, so only the one damaged value can cause
        // the refusal. The pointer also creates keys that the document lacks, such as the mode.
        Json document = Triangle();
        document[Json::json_pointer(pointer)] = value;
        EXPECT_THROW(Load(document), std::runtime_error) << pointer << " = " << value;
    }
}

TEST(PictureTest, AnSvgHasTheSizeThatItIsRasterisedAt) {
    const std::string body = R"(><rect width="3" height="2" fill="#f00"/></svg>)";
    // Sizes may be fractional, carry a unit, be a percentage or come from the viewBox alone. The
    // stroke-width in front must not be taken for the width.
    for (const std::string root : {
             R"(<svg xmlns="http://www.w3.org/2000/svg" width="48" height="20")",
             R"(<svg width="12.2px" height="7.5" viewBox="0 0 4 4")",
             R"(<svg stroke-width="3" height="9" width="5")",
             R"(<?xml version="1.0"?><svg
                 width="6" height="6")",
             R"(<svg viewBox="0 0 30 10")",
             R"(<svg width="50%" height="10" viewBox="0 0 20 10")",
         }) {
        const std::string svg = root + body;
        // Zero for both sizes asks for the picture's natural size.
        const Image natural = Image::DecodeSvg(svg, 0, 0);
        EXPECT_EQ(Sprite(svg).Size(), Vec2(natural.Width(), natural.Height())) << root;
    }
}

TEST(PictureTest, PngKeepsTransparencyAndRubbishIsRefused) {
    const TempFolder folder;
    Image picture(2, 1);
    picture.At(1, 0) = {100, 50, 0, 128};
    picture.SavePng(folder / "a.png");
    const Image read = Image::Decode(ReadFile(folder / "a.png"));
    // The first pixel was not set, so it must come back fully transparent.
    EXPECT_EQ(read.At(0, 0).A, 0);
    EXPECT_EQ(read.At(1, 0), picture.At(1, 0));

    for (const char* name : {"bad.png", "bad.svg"}) {
        WriteFileAtomically(folder / name, "rubbish");
        EXPECT_THROW(Sprite::Load(folder / name), std::runtime_error) << name;
    }
    EXPECT_THROW(Font("rubbish"), std::runtime_error);
    EXPECT_THROW(picture.SavePng(folder / "missing/a.png"), std::runtime_error);

    // A shot goes where a link points, and never into a device.
    std::filesystem::create_symlink("a.png", folder / "link.png");
    picture.SavePng(folder / "link.png");
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "link.png"));
    EXPECT_EQ(Image::Decode(ReadFile(folder / "a.png")).At(1, 0), picture.At(1, 0));
    // Linux provides this device, and each write to it fails for lack of space.
    EXPECT_THROW(picture.SavePng("/dev/full"), std::system_error);
}

}  // namespace
}  // namespace Engine
