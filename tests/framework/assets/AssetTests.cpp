/*
 * Runs the asset front end and the asset manager against a small content tree written to a
 * temporary folder. The first cases cover how a name resolves to an edition's file and when scene
 * loads answer. The others cover placing, counting and unwrapping instances, and how misses are
 * reported. The tag stored in a prefab tells which file was picked.
 */
#include <gmock/gmock.h>

#include "engine/content/ContentFiles.h"
#include "engine/scene/FrameLoop.h"
#include "framework/assets/AssetLoader.h"
#include "framework/assets/AssetManager.h"
#include "framework/assets/AssetResourcesLoader.h"
#include "tests/support/base/BaseFixture.h"

namespace ZADidaz {
namespace {

class AssetLoadingTest : public Testing::BaseFixture {
protected:
    // MenuBackground exists for both editions, the older one with a prefixed file name, while
    // ChooseVersion exists just in Common. Single and Double differ in their number of children,
    // which decides whether a root can be removed.
    AssetLoadingTest() {
        WriteFile("content/ZR2025/UI/Menu/MenuBackground.yaml", "tag: Newer");
        WriteFile("content/ZR2024/UI/Menu/ZR2024_MenuBackground.yaml", "tag: Older");
        WriteFile("content/Common/UI/Menu/ChooseVersion.yaml", "tag: Common");
        WriteFile("content/Scenes/Lobby.yaml", "objects: [{name: Lamp}]");
        WriteFile("content/Props/Single.yaml", "children: [{name: Only}]");
        WriteFile("content/Props/Double.yaml", "children: [{name: One}, {name: Two}]");
        Engine::ContentFiles::AddRoot(TempFolder() / "content");
    }

    static Engine::Ref<Engine::GameObject> Copy(std::string_view name) {
        return AssetLoader::LoadAsset<Engine::GameObject>("UI", name, true);
    }
};

TEST_F(AssetLoadingTest, OneNameGivesEachEditionItsOwnAsset) {
    EXPECT_EQ(Copy("Menu/MenuBackground")->Tag(), "Newer");
    EXPECT_EQ(Copy("Menu/MenuBackground")->Name(), "MenuBackground");
    // Both settings are needed: the edition selects the ZR2024 folder and the prefix turns
    // MenuBackground into ZR2024_MenuBackground.
    Engine::SetActiveEdition(Engine::Edition::ZR2024);
    AssetResourcesLoader::SetPrefabPrefix("ZR2024");
    EXPECT_EQ(Copy("Menu/MenuBackground")->Tag(), "Older");
    // The ZR2024 folder has no such file, so the lookup falls back to Common.
    EXPECT_EQ(Copy("Menu/ChooseVersion")->Tag(), "Common");

    Engine::Ref<Engine::GameObject> missing;
    // The final false silences the miss; the error list below holds just the message of the next
    // call.
    EXPECT_FALSE(AssetLoader::LoadAsset(missing, "UI", "Quiet", true, false));
    // The folder A occurs twice, yet the prefix goes on the last segment alone: A/B/A/C becomes
    // A/B/A/ZR2024_C. A null package appears as an empty name in the message.
    EXPECT_FALSE(AssetLoader::LoadAsset(missing, nullptr, "A/B/A/C"));
    EXPECT_THAT(Errors(), testing::ElementsAre(
                              testing::EndsWith("AssetResourcesLoader.LoadAsset('') failed ZR2024/A/B/A/ZR2024_C")));
}

TEST_F(AssetLoadingTest, ASceneLoadAnswersOnALaterFrameAndTheFrontEndSurvivesIt) {
    const Engine::Ref<AssetLoader> first = AssetLoader::Instance();
    // A second front end beside the existing instance; by the end of the test it is gone and the
    // first remains.
    const auto second = Engine::GameObject::Create("Second")->AddComponent<AssetLoader>();
    std::vector<bool> answers;
    for (const char* scene : {"Lobby", "Nowhere"}) {
        AssetLoader::LoadSceneAsync(scene, [&](bool loaded) { answers.push_back(loaded); });
    }
    // Both requests are still pending here. One frame answers them in the order they were made,
    // the missing scene with false.
    EXPECT_TRUE(answers.empty());
    Engine::FrameLoop::Step();
    EXPECT_THAT(answers, testing::ElementsAre(true, false));
    EXPECT_TRUE(Engine::GameObject::Find("Lamp"));
    EXPECT_TRUE(first);
    EXPECT_FALSE(second);
}

TEST_F(AssetLoadingTest, TheManagerPlacesCountsAndUnwrapsInstances) {
    const auto manager = Asset::AssetManager::Instance();
    manager->AddFolder("Props", "/Props");
    Engine::Transform* parent = Engine::GameObject::Create("Parent")->GetTransform();
    parent->SetPosition({10, 0, 0});
    const auto place = [&](Asset::ESpace space) {
        return manager->Instantiate("Props", "Single", parent, space, {1, 0, 0}, {1, 0, 0, 0}, {1, 1, 1});
    };
    // The parent stands at x = 10, so an offset of 1 ends at 11 in local space and at 1 in world
    // space.
    EXPECT_EQ(place(Asset::ESpace::Local)->GetTransform()->Position().x, 11.0f);
    EXPECT_EQ(place(Asset::ESpace::World)->GetTransform()->Position().x, 1.0f);
    EXPECT_EQ(manager->InstantiatePrefab({"Props", "Double"}, 2, parent).at(1)->Path(), "Parent/Double");
    // Single's root has one child, which takes its place and ends up without a parent, hence the
    // bare path.
    EXPECT_EQ(manager->InstantiatePrefabNoRoot("Props/Single")->Path(), "Only");
    EXPECT_FALSE(manager->PrefabExist("Props/None"));
    // Checked before the next call, since unwrapping Double logs a message. It also shows that
    // asking for a missing prefab is silent.
    EXPECT_TRUE(LogLines().empty());
    // With two children there is no single replacement, so the root is kept.
    EXPECT_EQ(manager->InstantiatePrefabNoRoot("Props/Double")->Path(), "Double");
    EXPECT_TRUE(Logged("Attempt to destroy the root of an instanciated resources"));
}

TEST_F(AssetLoadingTest, TheManagerReportsMissesAndOnlyItsExLoadsThrow) {
    const auto manager = Asset::AssetManager::Instance();
    // An unknown folder name is logged, but the load still succeeds through the asset's path.
    EXPECT_TRUE(manager->LoadPrefab({"Unknown", "Props/Single"}));
    EXPECT_TRUE(Logged("Tools.Asset:: Unable to find folder for Unknown"));
    int calls = 0;
    // The callback runs for both requested copies even though neither could be made, so callers
    // must expect a null instance.
    manager->InstantiatePrefab("Props/None", 2, [&](Engine::GameObject* instance, int) { calls += instance ? 0 : 1; });
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(CountLogged("Tools.Scene.LoadResource:: Unable to load Props/None"), 2);
    EXPECT_THROW(manager->LoadPrefabEx("Props/None"), std::runtime_error);
    // The prefab exists but has no component of the requested type, which throws just as a missing
    // file does.
    EXPECT_THROW(manager->LoadResourceEx<AssetLoader>("Props/Single"), std::runtime_error);
}

}  // namespace
}  // namespace ZADidaz
