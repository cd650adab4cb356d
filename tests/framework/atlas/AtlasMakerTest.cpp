/*
 * Builds atlases from plain coloured textures and checks both the returned image and the files
 * written beside it: PNG, C# descriptor source and optional JSON. Solid makes the inputs, while
 * Under, Read and ReadPng fetch the outputs from the data folder. Most cases use the manual
 * packer, whose layout is simple enough to check by pixel; the others use the default packer.
 * Settings are shared through AtlasMaker, so a test must set them before it calls MakeAtlas.
 */
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/text/Bytes.h"
#include "engine/core/text/Culture.h"
#include "engine/graphics/textures/Bitmap.h"
#include "framework/atlas/AtlasDescriptor.h"
#include "framework/atlas/AtlasMaker.h"
#include "framework/files/IO.h"
#include "framework/log/QBLog.h"
#include "tests/support/base/BaseFixture.h"

namespace ZADidaz {
namespace {

using Engine::Color;

class AtlasMakerTest : public Testing::BaseFixture {
protected:
    AtlasMakerTest() {
        // A decimal comma must not reach the files.
        Engine::Culture::SetCurrent(Engine::Culture::Named("de-DE"));
        // Relative to the data path, which Under puts in front when the tests look for the files.
        AtlasMaker::Settings().s_TexPathOut = "Atlases";
        AtlasMaker::Settings().s_ScriptPathOut = "Descriptors";
    }

    // One flat colour per texture means that a single pixel read from the atlas tells which sprite
    // lies there.
    static Engine::Ref<Engine::Texture2D> Solid(const char* name, int width, int height, Color color = {1, 0, 0, 1}) {
        const auto texture = Engine::Texture2D::Create(width, height);
        texture->SetName(name);
        texture->SetPixels(std::vector<Color>(static_cast<size_t>(width * height), color));
        texture->Apply();
        return texture;
    }

    // Binary mode keeps line ends as written, so whole files can be compared exactly. A file that
    // cannot be opened gives an empty string.
    static std::string Read(const std::string& path) {
        std::ifstream file(path, std::ios::binary);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }

    static std::string Under(const std::string& relative) { return IO::DataPath() + "/" + relative; }

    static Engine::Bitmap ReadPng(const std::string& path) {
        const std::string bytes = Read(path);
        return Engine::Bitmap::Decode(Engine::AsBytes(bytes));
    }
};

TEST_F(AtlasMakerTest, TheManualAtlasDoublesUntilATextureFits) {
    AtlasMaker::Settings().s_UsePackTexture = false;
    // Passed in reverse order of name, so the layout below also shows that the maker sorts its
    // input.
    const auto atlas = AtlasMaker::MakeAtlas({Solid("b-big", 32, 32), Solid("a-small", 16, 16, {0, 0, 1, 1})});

    // The first texture by name opens a 16 x 16 atlas; the 32 x 32 one needs two doublings.
    ASSERT_TRUE(atlas);
    EXPECT_EQ(atlas->Width(), 64);
    EXPECT_EQ(atlas->Filter(), Engine::FilterMode::Point);
    // The atlas grows 16, 32, 64. The blue sprite keeps the origin and the red one starts at x =
    // 32.
    EXPECT_EQ(atlas->GetPixel(0, 0), Color(0, 0, 1, 1));
    EXPECT_EQ(atlas->GetPixel(32, 0), Color(1, 0, 0, 1));
    // Positions and sizes are fractions of the 64 pixel atlas: 16/64 = 0.250 and 32/64 = 0.500.
    // Hyphens in texture names become underscores to make valid identifiers.
    EXPECT_EQ(Read(Under("Descriptors/FileName.cs")),
              "using ZADidaz.Graphics;\npublic class FileName\n{\n"
              "\tpublic static SpriteData a_small = new SpriteData(0.000f, 0.000f, 0.250f, 0.250f);\n"
              "\tpublic static SpriteData b_big = new SpriteData(0.500f, 0.000f, 0.500f, 0.500f);\n"
              "}");
    const Engine::Bitmap png = ReadPng(AtlasMaker::ComputePath());
    EXPECT_EQ(png.Width, 64);

    const auto descriptor = AtlasDescriptor::Find("FileName");
    ASSERT_TRUE(descriptor);
    ASSERT_TRUE(descriptor->Sprite("b_big"));
    EXPECT_EQ(descriptor->Sprite("b_big")->UVPos(), Engine::Vector2(0.5f, 0));
}

TEST_F(AtlasMakerTest, ManualAtlasesBeyondTheLargestSizeAreNumbered) {
    AtlasMaker::Settings().s_UsePackTexture = false;
    // One 64 x 64 texture fills an atlas of this size completely, so three textures need three
    // atlases.
    AtlasMaker::Settings().s_SizeMax = 64;
    const Engine::Ref<Engine::Texture2D> first =
        AtlasMaker::MakeAtlas({Solid("C", 64, 64), Solid("A", 64, 64, {0, 1, 0, 1}), Solid("B", 64, 64)});
    // A was passed second but sorts first, so the returned atlas is the green one.
    EXPECT_EQ(first->GetPixel(5, 5), Color(0, 1, 0, 1));
    for (const char* number : {"01", "02", "03"}) {
        SCOPED_TRACE(number);
        EXPECT_EQ(ReadPng(Under(std::string("Atlases/FileName/FileName") + number + ".png")).Width, 64);
        const std::string source = Read(Under(std::string("Descriptors/FileName") + number + ".cs"));
        // The line break ends the searched text, so the class name must match in full, number
        // included.
        EXPECT_NE(source.find(std::string("public class FileName") + number + "\n"), std::string::npos);
        EXPECT_TRUE(AtlasDescriptor::Find(std::string("FileName") + number));
    }
    // Once numbers are in use, no file is written under the plain name.
    EXPECT_FALSE(std::filesystem::exists(AtlasMaker::ComputePath()));
}

TEST_F(AtlasMakerTest, TheFrameStaysInsideTheAtlasAndOffOtherSprites) {
    AtlasMaker::Settings().s_UsePackTexture = false;
    AtlasMaker::Settings().s_Padding = 1;
    const auto atlas = AtlasMaker::MakeAtlas({Solid("A", 7, 4), Solid("B", 7, 2, {0, 0, 1, 1})});
    // Seven pixels of sprite and one of padding give a width of 8.
    ASSERT_EQ(atlas->Width(), 8);
    // B sits at row 5; its frame reaches down to row 3, which is A's.
    EXPECT_EQ(atlas->GetPixel(3, 3), Color(1, 0, 0, 1));
    // A fills rows 0 to 3 and B rows 5 and 6, which leaves row 4 as the transparent gap between
    // them.
    EXPECT_EQ(atlas->GetPixel(3, 4), Color(0, 0, 0, 0));
    EXPECT_EQ(atlas->GetPixel(3, 5), Color(0, 0, 1, 1));
    // Column 7 is the padding to the right of A, whereas column 0 belongs to the sprites because
    // no frame is kept at the atlas edge.
    EXPECT_EQ(atlas->GetPixel(7, 0), Color(0, 0, 0, 0));
    EXPECT_EQ(atlas->GetPixel(0, 0), Color(1, 0, 0, 1));
    EXPECT_EQ(atlas->GetPixel(0, 6), Color(0, 0, 1, 1));
}

TEST_F(AtlasMakerTest, ThePackedAtlasWritesItsDescriptorsAndValidJson) {
    AtlasMaker::Settings().s_SizeMax = 64;
    AtlasMaker::Settings().s_ExportAsJson = true;
    // Trims one pixel from all four sides of a sprite: the 8 x 32 texture is listed as 6 x 30,
    // starting at (1, 1).
    AtlasMaker::Settings().s_MarginNibbling = 1;
    const auto atlas = AtlasMaker::MakeAtlas({Solid("Tall-one", 8, 32), Solid("Wide", 32, 8)});
    ASSERT_EQ(atlas->Width(), 64);

    const std::string json = Read(Under("Atlases/FileName/FileName.txt"));
    const auto parsed = nlohmann::json::parse(json);
    const auto& tall = parsed["frames"]["Tall-one"];
    EXPECT_EQ(tall["frame"]["x"], 1);
    EXPECT_EQ(tall["frame"]["y"], 1);
    EXPECT_EQ(tall["frame"]["w"], 6);
    EXPECT_EQ(tall["sourceSize"]["h"], 30);
    EXPECT_EQ(parsed["meta"]["size"]["w"], 64);
    EXPECT_EQ(parsed["meta"]["image"], "FileName.png");
    // Parsing ignores white space, so the raw text is searched too, to pin the tabs, line breaks
    // and order of entries.
    EXPECT_NE(json.find("\t\"sourceSize\": {\"w\":6,\"h\":30}\n},\n\"Wide\""), std::string::npos);
    EXPECT_TRUE(json.ends_with("\t\"smartupdate\": \"Inexisting\"\n}\n}"));

    const std::string source = Read(Under("Descriptors/FileName.cs"));
    // Five decimals here: 1/64 = 0.015625 is written as 0.01563, 6/64 as 0.09375 and 30/64 as
    // 0.46875.
    EXPECT_NE(source.find("\tpublic static SpriteData Tall-one = new SpriteData(0.01563f, 0.01563f, 0.09375f, "
                          "0.46875f);\n"),
              std::string::npos);
    EXPECT_EQ(ReadPng(AtlasMaker::ComputePath()).Width, 64);
}

TEST_F(AtlasMakerTest, WhatCannotBePackedWritesNothing) {
    AtlasMaker::Settings().s_SizeMax = 32;
    // A side of 40 exceeds the limit of 32, so none of the one texture is placed. A texture still
    // comes back, so callers can't take a non-null result as success.
    const auto atlas = AtlasMaker::MakeAtlas({Solid("Huge", 40, 40)});
    EXPECT_TRUE(atlas);
    EXPECT_TRUE(Logged("MakeAtlasPackTexture fails: 0 / 1"));
    EXPECT_FALSE(std::filesystem::exists(Under("Descriptors/FileName.cs")));

    AtlasMaker::Settings().s_UsePackTexture = false;
    // The message expected below belongs to this log type, so it is enabled before the call.
    QBLog::EnableLogType("Tools", true);
    // Unlike a failed packing, an empty selection returns null.
    EXPECT_FALSE(AtlasMaker::MakeAtlas({}));
    EXPECT_TRUE(Logged("AtlasMaker::Process : no texture selected"));
}

}  // namespace
}  // namespace ZADidaz
