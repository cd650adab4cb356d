/*
 * Checks helpers that load pictures from disk, put them on images and sprite renderers, round
 * numbers, clear the persistent folder and deal with layout groups. Picture tests write real PNG
 * files into the temporary folder, so both the file and its decoding are covered. The two routine
 * tests start a coroutine and count the frames it takes to finish.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/storage/DataFolders.h"
#include "engine/graphics/effects/SpriteRenderer.h"
#include "engine/graphics/textures/Sprite.h"
#include "engine/graphics/textures/Texture2D.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/layout/LinearLayoutGroups.h"
#include "game/uiutils/UIUtils.h"
#include "game/uiutils/Utils.h"
#include "tests/support/base/BoundedChild.h"
#include "tests/support/base/Impostors.h"
#include "tests/support/engine/EngineFixture.h"

namespace Quorvel {
namespace {

class UtilsTest : public Testing::EngineFixture {
protected:
    /// A 3 x 2 picture in the temporary folder, whole or cut short.
    std::string WritePicture(const std::string& name, bool cut) const {
        // The sides differ from each other and the size is not 2 x 2, so swapped sides or the
        // placeholder picture would show in the checks.
        const Engine::Ref<Engine::Texture2D> texture = Engine::Texture2D::Create(3, 2);
        texture->SetPixel(0, 0, Engine::Color(1, 0, 0, 1));
        std::vector<uint8_t> png = texture->EncodeToPNG();
        if (cut) {
            // Half of the bytes keep the beginning of the PNG but not its end, so the file exists
            // and still cannot be decoded.
            png.resize(png.size() / 2);
        }
        const std::filesystem::path path = TempFolder() / name;
        // The stream is a temporary that closes at the end of this statement, so the bytes are in
        // the file before the path is returned.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        return path.string();
    }
};

TEST_F(UtilsTest, LoadsAPictureAndRefusesAMissingOrDamagedOne) {
    const Engine::Ref<Engine::Texture2D> texture = Utils::LoadPNGAsTex(WritePicture("cover.png", false));
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->Width(), 3);
    EXPECT_EQ(texture->Height(), 2);
    EXPECT_EQ(texture->GetPixel(0, 0), Engine::Color(1, 0, 0, 1));

    EXPECT_FALSE(Utils::LoadPNGAsTex((TempFolder() / "none.png").string()));
    EXPECT_FALSE(Utils::LoadPNGAsTex(WritePicture("cut.png", true))) << "not the 2 x 2 placeholder";
}

// A downloaded cover's place held a pipe, which held the read for good, or a link to the zero device, read whole.
TEST_F(UtilsTest, APipeOrADeviceInACoversPlaceIsNoPicture) {
    for (const Testing::Impostor impostor : Testing::c_Impostors) {
        const std::filesystem::path path = TempFolder() / "cover.png";
        Testing::Plant(impostor, path);
        // Runs in a child with a limit of 30 seconds, so a read that never ends fails the test
        // instead of hanging it. A refusal counts as a pass.
        const auto refused = [&] { return !Utils::LoadPNGAsTex(path.string()); };
        EXPECT_EQ(Testing::RunBounded(refused, 256, std::chrono::seconds(30)), Testing::ChildEnd::Passed)
            << Testing::NameOf(impostor);
        EXPECT_TRUE(Testing::Holds(path, impostor)) << "never moved: " << Testing::NameOf(impostor);
    }
}

TEST_F(UtilsTest, ShowsAPictureOnAnImageAndKeepsTheImageWhenItCannot) {
    const Engine::Ref<Engine::GameObject> object = Engine::GameObject::Create("Cover", UiRoot());
    const Engine::Ref<Engine::Image> image = object->AddComponent<Engine::Image>();
    Utils::LoadImage(object.Get(), WritePicture("cover.png", false));
    const Engine::Ref<Engine::Sprite> sprite = image->GetSprite();
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->Rect(), Engine::Rect(0, 0, 3, 2));
    // The pivot is the middle of the bottom edge, and one pixel makes one unit, so the sprite is 3
    // units wide and 2 high.
    EXPECT_EQ(sprite->Pivot(), Engine::Vector2(0.5f, 0.0f));
    EXPECT_EQ(sprite->PixelsPerUnit(), 1.0f);

    ExpectError("Cannot load");
    Utils::LoadImage(object.Get(), WritePicture("cut.png", true));
    // Compares the objects themselves: a failed load must leave the very sprite that was there,
    // not an equal copy.
    EXPECT_EQ(image->GetSprite().Get(), sprite.Get());
}

TEST_F(UtilsTest, ScalesANewSpriteToTheLengthOfTheOldOne) {
    const Engine::Ref<Engine::SpriteRenderer> renderer =
        Engine::GameObject::Create("Renderer")->AddComponent<Engine::SpriteRenderer>();
    const Engine::Ref<Engine::Texture2D> texture = Engine::Texture2D::Create(200, 100);
    texture->SetName("Poster");
    renderer->SetColor(Engine::Color(0.5f, 0.5f, 0.5f, 0.5f));

    Utils::ScaleSprite(renderer.Get(), texture.Get());
    EXPECT_EQ(renderer->Sprite()->PixelsPerUnit(), 100.0f) << "the default scale without a sprite before";
    EXPECT_EQ(renderer->Sprite()->Name(), "PosterScaledSprite");
    // The half-transparent grey from above is replaced, since it would tint the new sprite.
    EXPECT_EQ(renderer->Color(), Engine::Color::White());

    // 200 pixels at 100 to a unit were 2 units long: 50 pixels must be too.
    Utils::ScaleSprite(renderer.Get(), texture.Get(), Engine::Rect(0, 0, 50, 20));
    // 50 pixels spread over 2 units make 25 to a unit.
    EXPECT_FLOAT_EQ(renderer->Sprite()->PixelsPerUnit(), 25.0f);
    EXPECT_EQ(renderer->Sprite()->Pivot(), Engine::Vector2(0.5f, 0.5f));
}

TEST_F(UtilsTest, RoundsHalvesToEvenInSinglePrecision) {
    struct Case {
        float value;
        int digits;
        float expected;
    };
    // Halves go to the even neighbour, so 2.5 gives 2 but 3.5 gives 4. 0.125 is exact in binary
    // and therefore a true half at two digits, which gives 0.12. With -1 digits 7 stays 7, where
    // rounding to tens would give 10.
    for (const Case& test : {Case{2.5f, 0, 2.0f}, Case{3.5f, 0, 4.0f}, Case{-2.5f, 0, -2.0f}, Case{0.125f, 2, 0.12f},
                             Case{1.23456f, 3, 1.235f}, Case{7.0f, -1, 7.0f}}) {
        EXPECT_FLOAT_EQ(Utils::Round(test.value, test.digits), test.expected) << test.value << " " << test.digits;
    }
}

TEST_F(UtilsTest, ClearsTheFilesOfThePersistentFolderButNotItsFolders) {
    const std::filesystem::path folder = Engine::DataFolders::Persistent();
    std::ofstream(folder / "a.json") << "{}";
    std::ofstream(folder / "b.txt") << "b";
    std::filesystem::create_directories(folder / "Saves");
    // A file one level down shows that the clearing does not go into folders.
    std::ofstream(folder / "Saves" / "MainSave.json") << "{}";

    // Start runs the routine up to its first wait, so the files are gone before a step is made.
    const Engine::RoutineHandle run = Engine::Routines::Start(nullptr, Utils::ClearPersistentData());
    EXPECT_FALSE(std::filesystem::exists(folder / "a.json"));
    EXPECT_FALSE(std::filesystem::exists(folder / "b.txt"));
    EXPECT_TRUE(std::filesystem::exists(folder / "Saves" / "MainSave.json"));
    EXPECT_TRUE(run.IsRunning()) << "it waits a frame";
    Step();
    EXPECT_FALSE(run.IsRunning());
}

TEST_F(UtilsTest, FindsOnlyARectangleParentAndRebuildsLayoutsAtTheEndOfTheFrame) {
    const Engine::Ref<Engine::GameObject> plain = Engine::GameObject::Create("Plain");
    const Engine::Ref<Engine::GameObject> child = Engine::GameObject::Create("Child", plain->GetTransform());
    const Engine::Ref<Engine::RectTransform> rect = child->AddComponent<Engine::RectTransform>();
    // Starts out set, so that the null afterwards proves that the failed call wrote it. Callers
    // cannot count on their old value after a false.
    Engine::RectTransform* parent = rect.Get();
    EXPECT_FALSE(UIUtils::TryGetRectTransformParent(rect.Get(), parent));
    EXPECT_EQ(parent, nullptr);

    const Engine::Ref<Engine::GameObject> row = Engine::GameObject::Create("Row", UiRoot());
    const Engine::Ref<Engine::HorizontalLayoutGroup> group = row->AddComponent<Engine::HorizontalLayoutGroup>();
    Engine::RectTransform* rowParent = nullptr;
    EXPECT_TRUE(UIUtils::TryGetRectTransformParent(Engine::RectTransform::Of(row.Get()), rowParent));
    EXPECT_EQ(rowParent, UiRoot());

    std::vector<bool> seen;
    const Engine::RoutineHandle run =
        Engine::Routines::Start(nullptr, UIUtils::UpdateLayoutGroup(group.As<Engine::LayoutGroup>()));
    // The group is sampled once a frame. It is still on after the first, off after the second and
    // on again after the third, when the routine has ended. Stopping the routine in between would
    // leave the group off.
    for (int frame = 0; frame < 3; ++frame) {
        Step();
        seen.push_back(group->Enabled());
    }
    EXPECT_EQ(seen, (std::vector<bool>{true, false, true}));
    EXPECT_FALSE(run.IsRunning());
}

}  // namespace
}  // namespace Quorvel
