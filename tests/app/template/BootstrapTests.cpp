/*
 * Loads small scenes that hold a platform object and checks that it moves the app on to the scene
 * it names, that one instance per edition remains, and how files and saves go through replaceable
 * hooks. Loading a scene and starting the app are separate steps: the tests look at the active
 * scene both before and after the frames that lead to "Next".
 */
#include <gtest/gtest.h>

#include <fstream>

#include "app/template/bootstrap/QBPlatform.h"
#include "engine/core/device/Device.h"
#include "engine/scene/Scenes.h"
#include "framework/saves/SaveFile.h"
#include "tests/support/engine/EngineFixture.h"

namespace {

using QBGame::QBPlatform;

class Bootstrap : public Testing::EngineFixture {
public:
    Bootstrap() {
        AddContent("Scenes/First.yaml", R"(objects:
  - name: Platform
    ZR2025.QBPlatform_Standalone: {sceneToLoad: Next}
)");
        AddContent("Scenes/Next.yaml", "objects:\n  - {name: Landed}\n");
    }
};

TEST_F(Bootstrap, TheFirstSceneLoadsTheNextAndItsPlatformSurvives) {
    Engine::Scenes::Load("First");
    Step(2);
    EXPECT_EQ(Engine::Scenes::Active()->Name(), "Next");
    const Engine::Ref<QBPlatform> platform = QBPlatform::Instance(Engine::Edition::ZR2025);
    ASSERT_TRUE(platform);
    EXPECT_EQ(platform->SceneToLoad(), "Next");
    // Instances are kept by edition: the scene names a ZR2025 platform, so the 2024 slot stays
    // empty.
    EXPECT_FALSE(QBPlatform::Instance(Engine::Edition::ZR2024));
}

TEST_F(Bootstrap, ASecondPlatformGoesAndStillStartsTheApp) {
    Engine::Scenes::Load("First");
    Step(2);
    const Engine::Ref<QBPlatform> first = QBPlatform::Instance(Engine::Edition::ZR2025);
    // Announced before the load, because the second platform wakes while the scene loads, when the
    // first still lives.
    ExpectError("QBPlatform.Awake() - Multiple instances?");
    Engine::Scenes::Load("First");
    EXPECT_NE(Engine::Scenes::Active()->Name(), "Next");
    Step(2);
    EXPECT_EQ(Engine::Scenes::Active()->Name(), "Next");
    // The newcomer is the one that goes, so references to the first platform stay valid.
    EXPECT_EQ(QBPlatform::Instance(Engine::Edition::ZR2025).Get(), first.Get());
    EXPECT_EQ(Engine::FindObjectsOfType<QBPlatform>().size(), 1u);
}

TEST_F(Bootstrap, ReadsFilesAnEmptyOneToo) {
    const std::filesystem::path empty = TempFolder() / "empty.bin";
    std::ofstream(empty).close();
    // Starts with two bytes, so an empty result proves that the old content was replaced. Success
    // with no bytes is thereby told apart from the missing file, which returns false.
    Engine::Bytes data{1, 2};
    EXPECT_TRUE(QBPlatform::LoadFile(empty.string(), data));
    EXPECT_TRUE(data.empty());
    EXPECT_FALSE(QBPlatform::LoadFile((TempFolder() / "missing.bin").string(), data));

    // The hook stands in for the disk: no file called "hooked" exists, yet its single byte 7 comes
    // back.
    QBPlatform::s_LoadFile() = [](const std::string& path, Engine::Bytes& bytes) {
        bytes = {7};
        return path == "hooked";
    };
    EXPECT_TRUE(QBPlatform::LoadFile("hooked", data));
    EXPECT_EQ(data, Engine::Bytes{7});
}

TEST_F(Bootstrap, TheConsolePlatformKeepsNoSaves) {
    AddContent("Scenes/Console.yaml", R"(objects:
  - name: Platform
    ZR2025.QBPlatform_Switch: {sceneToLoad: Next}
)");
    Engine::Scenes::Load("Console");
    ZADidaz::SaveFile::Storage& hooks = ZADidaz::SaveFile::Hooks();
    // The hooks are already set right after the load, before any frame has run. The check stops
    // the test here if one is empty, since the lines below call them.
    ASSERT_TRUE(hooks.SaveData && hooks.Exists && hooks.LoadData);
    hooks.SaveData("MainSave", "{\"SND\": 1}");
    EXPECT_FALSE(hooks.Exists("MainSave"));
    EXPECT_EQ(hooks.LoadData("MainSave"), "");
    // It starts the app before its first frame, not at its creation.
    EXPECT_NE(Engine::Scenes::Active()->Name(), "Next");
    Step(3);
    EXPECT_EQ(Engine::Scenes::Active()->Name(), "Next");
}

}  // namespace
