/*
 * The tests load and release assets and scenes through AddressablesQv and delete files through
 * FileSystemQv, in the 2025 and the 2024 form. Loading by reference, by label or by scene name
 * finishes in a later frame, so the tests look before a Step, to see what is answered at once, and
 * after it, to see the result. Loads stay held until they are released, and each form keeps its
 * own table of the scenes it loaded. Expected errors are announced before the calls that log them.
 */
#include "game/assets/AddressablesQv.h"

#include <gmock/gmock.h>

#include <fstream>

#include "app/globals/GameGlobals.h"
#include "app/globals/ObjectType.h"
#include "engine/content/Asset.h"
#include "game/assets/FileSystemQv.h"
#include "game/assets/zr2024/AddressablesQv.h"
#include "tests/support/engine/EngineFixture.h"

namespace Quorvel {
namespace {

using Engine::AssetStatus;

class AddressablesQvTest : public Testing::EngineFixture {
protected:
    // Every test finds a scene named Attic among the content, which is not loaded until the test
    // asks for it.
    AddressablesQvTest() { AddContent("Scenes/Attic.yaml", "objects:\n  - name: Trunk\n"); }
};

TEST_F(AddressablesQvTest, AHeldLoadAnswersAtOnceWithItsRealStatus) {
    Engine::AssetReference reference("Common/ObjectTypes/Microphone");
    std::vector<AsyncOperationResult<Engine::Ref<QBGame::ObjectType>>> answers;
    const auto record = [&answers](AsyncOperationResult<Engine::Ref<QBGame::ObjectType>> result) {
        answers.push_back(result);
    };
    AddressablesQv::LoadAssetAsync<QBGame::ObjectType>(reference, record);
    // The first call starts the load and answers when it ends. This one finds the load already
    // held and answers at once, so the first entry in the list belongs to the second call.
    AddressablesQv::LoadAssetAsync<QBGame::ObjectType>(reference, record);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].Status, AssetStatus::None);  // still loading

    // The holder is shared with the routine, which writes its result there.
    auto holder = std::make_shared<AsyncResultReference<Engine::Ref<QBGame::ObjectType>>>();
    Engine::Routines::Start(nullptr, AddressablesQv::LoadAsset<QBGame::ObjectType>(reference, holder));
    EXPECT_EQ(holder->Result.Status, AssetStatus::None);
    Step(1);
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[1].Status, AssetStatus::Succeeded);
    EXPECT_EQ(answers[1].Value->Name(), "Microphone");
    EXPECT_EQ(AddressablesQv::GetAsset<QBGame::ObjectType>(reference).Get(), answers[1].Value.Get());

    Engine::AssetReference missing("Common/ObjectTypes/Sofa");
    AllowErrors("Sofa");
    AddressablesQv::LoadAssetAsync<QBGame::ObjectType>(missing, {});
    Step(1);
    auto failed = std::make_shared<AsyncResultReference<Engine::Ref<QBGame::ObjectType>>>();
    // The failed load is held as well: the routine reports Failed within Start, with no further
    // step.
    Engine::Routines::Start(nullptr, AddressablesQv::LoadAsset<QBGame::ObjectType>(missing, failed));
    EXPECT_EQ(failed->Result.Status, AssetStatus::Failed);
    EXPECT_FALSE(failed->Result.Value);

    // One release is enough although the reference was asked for several times. The second finds
    // nothing held and says so, and the reference has dropped its operation.
    EXPECT_TRUE(AddressablesQv::ReleaseAssetRef(reference));
    EXPECT_FALSE(AddressablesQv::ReleaseAssetRef(reference));
    EXPECT_FALSE(reference.Operation());
}

TEST_F(AddressablesQvTest, LoadsEveryAssetUnderALabelAndReleasesThem) {
    std::shared_ptr<Engine::AssetOperation> loaded;
    AddressablesQv::LoadAssetsAsync<QBGame::ObjectType>("InGame_ObjectTypes",
                                                        [&loaded](const auto& operation) { loaded = operation; });
    EXPECT_FALSE(loaded);
    Step(1);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->Results().size(), 4u);
    // The count is taken while the load by label is open. Its four assets belong to one operation,
    // so the release lowers the count by one.
    const size_t open = Engine::AssetOperation::OpenCount();
    loaded->Release();
    EXPECT_EQ(Engine::AssetOperation::OpenCount(), open - 1);

    // Loading by name returns the asset itself, with no step. The load and its release cancel out,
    // which leaves the count where it was.
    const Engine::Ref<QBGame::ObjectType> table =
        AddressablesQv::LoadAsset<QBGame::ObjectType>("Common/ObjectTypes/Song");
    ASSERT_TRUE(table);
    AddressablesQv::ReleaseAsset(table.Get());
    EXPECT_EQ(Engine::AssetOperation::OpenCount(), open - 1);
}

TEST_F(AddressablesQvTest, TheGlobalsFindTheObjectTypesOfTheLabelFromTheNextFrameOn) {
    QBGame::GameGlobals::LoadObjectTypes();
    // The load has only been started, so even a type that exists is not found yet.
    EXPECT_FALSE(QBGame::GameGlobals::GetObjectType("Microphone"));
    Step(1);
    EXPECT_TRUE(QBGame::GameGlobals::GetObjectType("Microphone"));
    EXPECT_FALSE(QBGame::GameGlobals::GetObjectType("Sofa"));
}

TEST_F(AddressablesQvTest, KeepsTheScenesItLoadedUntilTheyAreUnloaded) {
    std::vector<std::string> calls;
    AddressablesQv::LoadSceneAsync("Attic", Engine::LoadSceneMode::Additive,
                                   [&calls](const auto& operation) { calls.push_back(operation->scene->Name()); });
    Step(2);
    EXPECT_THAT(calls, testing::ElementsAre("Attic"));
    EXPECT_EQ(AddressablesQv::LoadInstances().count("Attic"), 1u);
    EXPECT_TRUE(Engine::Scenes::Find("Attic"));

    // Both callbacks write to the same list, so it also proves that the load did not report a
    // second time during the unload.
    AddressablesQv::UnloadSceneAsync("Attic", [&calls](bool valid) { calls.push_back(valid ? "valid" : "gone"); });
    Step(2);
    EXPECT_THAT(calls, testing::ElementsAre("Attic", "valid"));
    EXPECT_TRUE(AddressablesQv::LoadInstances().empty());
    EXPECT_FALSE(Engine::Scenes::Find("Attic"));
}

TEST_F(AddressablesQvTest, RefusesEmptyNamesAndUnloadsOtherScenesByName) {
    ExpectError("[LoadSceneAsync] sceneName is null");
    ExpectError("[UnloadSceneAsync] sceneName is null");
    ExpectError("[AddressablesQv] UnloadSceneAsync : Attic has not been Loaded");
    bool called = false;
    AddressablesQv::LoadSceneAsync("", Engine::LoadSceneMode::Additive, [&called](const auto&) { called = true; });
    // The answer starts as true, so the false below proves that the callback was called for the
    // empty name. The load with an empty name leaves its callback uncalled.
    bool answer = true;
    AddressablesQv::UnloadSceneAsync("", [&answer](bool valid) { answer = valid; });
    EXPECT_FALSE(answer);

    // This scene is loaded past AddressablesQv and is missing from its table. The unload logs
    // that, still unloads the scene by its name, and does not call back.
    Engine::Scenes::Load("Attic", Engine::LoadSceneMode::Additive);
    Step(1);
    AddressablesQv::UnloadSceneAsync("Attic", [&called](bool) { called = true; });
    Step(2);
    EXPECT_FALSE(called);
    EXPECT_FALSE(Engine::Scenes::Find("Attic"));
}

TEST_F(AddressablesQvTest, The2024FormKeepsItsOwnTableAndOnlyLogsAStrangerScene) {
    ExpectError("[AddressablesQv] UnloadSceneAsync : Attic has not been Loaded");
    Engine::Scenes::Load("Attic", Engine::LoadSceneMode::Additive);
    // Unlike the form above, this one leaves a scene it did not load where it is. The empty
    // callback is allowed.
    ZR2024::AddressablesQv::UnloadSceneAsync("Attic", {});
    Step(2);
    EXPECT_TRUE(Engine::Scenes::Find("Attic"));

    ZR2024::AddressablesQv::LoadSceneAsync("Attic", Engine::LoadSceneMode::Additive, {});
    Step(2);
    EXPECT_EQ(ZR2024::AddressablesQv::LoadInstances().count("Attic"), 1u);
    EXPECT_TRUE(AddressablesQv::LoadInstances().empty());
}

TEST_F(AddressablesQvTest, DeletingAMissingFileIsLoggedAndChangesNothing) {
    const std::string path = (TempFolder() / "song.ogg").string();
    FileSystemQv::Delete(path);
    EXPECT_TRUE(Logged("[FileSystemQv] Delete : " + path + " does not exist"));

    // The stream is a temporary, so the file is written and closed at the end of this statement,
    // before it is read.
    std::ofstream(path) << "notes";
    EXPECT_TRUE(FileSystemQv::Exists(path));
    EXPECT_EQ(FileSystemQv::ReadAllText(path), "notes");
    EXPECT_EQ(FileSystemQv::ReadAllBytes(path).size(), 5u);
    ZR2024::FileSystemQv::Delete(path);
    EXPECT_FALSE(FileSystemQv::Exists(path));
}

}  // namespace
}  // namespace Quorvel
