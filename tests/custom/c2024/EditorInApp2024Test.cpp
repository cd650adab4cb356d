#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/edition/GameManagerApp.h"
#include "app/save/DeviceId.h"
#include "app/toolkit/rotation/ScreenUIRotatorObject.h"
#include "avatar/customization/zr2024/AvatarCustomization.h"
#include "avatar/manager/zr2024/AvatarManagerBase.h"
#include "avatar/profiles/zr2024/ProfileManager.h"
#include "avatar/renderer/zr2024/AvatarRender.h"
#include "engine/animation/controllers/Animator.h"
#include "engine/graphics/meshes/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/save/CurrentSave.h"
#include "game/save/zr2024/SaveGlobals.h"
#include "tests/support/shell/PictureSummary.h"
#include "tests/support/shell/ShellFixture.h"
#include "tests/support/standins/StandIns.h"

namespace QBGame::ZR2024 {
namespace {

using Quorvel::ZR2024::AvatarSavedData;
using Quorvel::ZR2024::ProfileManager;
using Quorvel::ZR2024::ProfileSaveData;

/// How far a transform is turned from its rest orientation, in degrees.
float TurnOf(const Engine::Transform& transform) {
    const float w = std::min(1.0f, std::abs(transform.LocalRotation().w));
    return 2.0f * std::acos(w) * 180.0f / 3.14159265f;
}

/// The 2024 app reaching its look editor from the looks of the main profile "Singer".
class EditorInApp2024Test : public Testing::ShellFixture {
protected:
    void SetUp() override {
        StartApp(Engine::Edition::ZR2024);
        Wait(1.0);
        if (IsShown("PopUpText")) {
            Tap("CancelButton");
            Wait(0.5);
        }
        GameManagerApp::SetIsOnlineMode(Edition(), true);
        ASSERT_NE(ProfileManager::Instance(), nullptr);
        ProfileSaveData& main = Quorvel::ZR2024::CurrentSave().saveSharedWritable.mainProfileData;
        main = ProfileSaveData(0, "Singer", true);
        main.avatarSavedDatas = {std::make_shared<AvatarSavedData>(0)};
        ProfileManager::Instance()->LoadProfiles();
    }
};

TEST_F(EditorInApp2024Test, ALooksPencilOpensTheEditorOnThatLookWithItsAvatar) {
    Tap("BM_AvatarButton");
    ASSERT_TRUE(WaitForScreen(EAppState::AvatarCustomizationProfiles));
    Wait(0.5);
    Tap("MainProfile");
    ASSERT_TRUE(WaitForScreen(EAppState::AvatarCustomizationLooks));
    Wait(0.5);
    Tap("Look0/EditButton");
    ASSERT_TRUE(WaitForScreen(EAppState::AvatarCustomization));
    Wait(1.0);

    Quorvel::ZR2024::AvatarCustomization* editor = Quorvel::ZR2024::AvatarCustomization::Instance();
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->AvatarLoaded()) << "the guide put the look in slot 0 before the editor started";
    EXPECT_EQ(Label("ProfileName"), "Singer");

    Tap("text:Hair");
    Wait(0.5);
    EXPECT_TRUE(IsShown("SubCategoryButtonHairs"));
}

/// The 2024 app signed in to the backend stand-in, whose seeded save gives the main profile a look.
class SavedLookInApp2024Test : public Testing::ShellFixture {
protected:
    void SetUp() override {
        AllowErrors("[ReadSongs]");
        standIns.Command("backend link " + DeviceId());
        StartApp(Engine::Edition::ZR2024, "QvSplashScreen");
        ASSERT_TRUE(WaitUntilReal([] { return GameManagerApp::IsOnlineMode(Engine::Edition::ZR2024); }, 20.0));
        ASSERT_TRUE(WaitUntilReal([this] { return Logged("RetrieveUserData Success"); }, 20.0));
        ASSERT_TRUE(WaitUntil([this] { return IsShown("BM_AvatarButton"); }, 10.0));
        Wait(1.0);
        if (IsShown("PopUpText")) {
            Tap("CancelButton");
            Wait(0.5);
        }
    }

    Testing::StandIns standIns;
};

// The look comes from the backend's save; the editor builds it as a skinned, animated body and draws it into its
// picture, where a drag turns it, the spin goes on after the finger lifts and the body then turns back.
TEST_F(SavedLookInApp2024Test, TheBackendsLookIsDrawnInTheEditorAndADragTurnsIt) {
    const std::shared_ptr<AvatarSavedData> saved =
        ProfileManager::Instance()->MainProfile()->Data->SelectedAvatarSaved();
    ASSERT_TRUE(saved);
    constexpr int c_Hats = static_cast<int>(Quorvel::ZR2024::AccessoryType::Hats);
    ASSERT_EQ(saved->personalizationsIndexes[c_Hats], 4) << "the seeded look's beret";

    Tap("BM_AvatarButton");
    ASSERT_TRUE(WaitForScreen(EAppState::AvatarCustomizationProfiles));
    Wait(0.5);
    Tap("MainProfile");
    ASSERT_TRUE(WaitForScreen(EAppState::AvatarCustomizationLooks));
    Wait(0.5);
    Tap("Look0/EditButton");
    ASSERT_TRUE(WaitForScreen(EAppState::AvatarCustomization));
    ASSERT_TRUE(WaitUntil(
        [] {
            return Quorvel::ZR2024::AvatarCustomization::Instance() &&
                   Quorvel::ZR2024::AvatarCustomization::Instance()->AvatarLoaded();
        },
        10.0));
    Wait(1.0);
    const Engine::Ref<Quorvel::ZR2024::Avatar> avatar = Quorvel::ZR2024::AvatarManagerBase::Instance()->Avatars.front();
    ASSERT_TRUE(avatar);
    const Engine::Ref<Quorvel::ZR2024::AvatarRender> body =
        avatar->GetGameObject()->GetComponent<Quorvel::ZR2024::AvatarRender>();
    ASSERT_TRUE(body);
    EXPECT_EQ(body->AccessoriesIndex()[c_Hats], 4);

    // Skinned and animated: the head follows a skeleton whose bones move by themselves.
    ASSERT_TRUE(body->HeadGeo);
    ASSERT_FALSE(body->HeadGeo->Bones().empty());
    ASSERT_TRUE(body->GetGameObject()->GetComponent<Engine::Animator>()->Controller());
    std::vector<Engine::Vector3> bones;
    for (const Engine::Ref<Engine::Transform>& bone : body->HeadGeo->Bones()) {
        bones.push_back(bone->Position());
    }
    Wait(0.4);
    bool moved = false;
    for (std::size_t i = 0; i < bones.size(); ++i) {
        moved = moved || glm::distance(bones[i], body->HeadGeo->Bones()[i]->Position()) > 1e-4f;
    }
    EXPECT_TRUE(moved) << "the idle animation moves the skeleton";

    const Testing::PictureSummary before = Testing::PictureSummary::Of("ZR2024/UI/Menu/Customization/AvatarView");
    EXPECT_GT(before.DrawnShare(), 0.08) << "the avatar fills a good part of the picture";
    EXPECT_GT(before.colours, 150u) << "a lit, textured body, not a flat shape";

    Engine::Transform* turning = body->GetTransform();
    ASSERT_TRUE(body->GetGameObject()->GetComponent<QBGame::ScreenUIRotatorObject>());
    Swipe("AvatarView/Picture", Engine::Vector2(-420.0f, 0.0f), 0.3);
    const float turned = TurnOf(*turning);
    EXPECT_GT(turned, 8.0f) << "the drag turns the avatar";
    Step(3);
    EXPECT_GT(TurnOf(*turning), turned + 0.5f) << "it spins on after the finger lifts";
    const Testing::PictureSummary after = Testing::PictureSummary::Of("ZR2024/UI/Menu/Customization/AvatarView");
    EXPECT_GT(Testing::PictureSummary::Difference(before, after), 0.01) << "the picture shows the turn";
    EXPECT_TRUE(WaitUntil([turning] { return TurnOf(*turning) < 1.0f; }, 8.0)) << "it turns back to rest";
}

}  // namespace
}  // namespace QBGame::ZR2024
