#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/edition/GameManagerApp.h"
#include "app/profiles/zr2024/AvatarCustomizationLookState.h"
#include "avatar/profiles/zr2024/LooksState.h"
#include "avatar/profiles/zr2024/ProfileManager.h"
#include "engine/ui/controls/Button.h"
#include "game/save/CurrentSave.h"
#include "game/save/zr2024/SaveGlobals.h"
#include "online/save/GameSaveManager.h"
#include "online/save/GameSaveManagerApp.h"
#include "tests/custom/flow/FlowLog.h"
#include "tests/support/shell/ShellFixture.h"

namespace QBGame::ZR2024 {
namespace {

using Quorvel::ZR2024::AvatarSavedData;
using Quorvel::ZR2024::ProfileManager;
using Quorvel::ZR2024::ProfileSaveData;

/// The 2024 app on its looks screen, over a save whose main profile "Singer" has `MainLooks` looks and whose guest
/// "Mo" has two. No player is signed in, so every write of the save fails as a write to the backend does.
class LookState2024Test : public Testing::ShellFixture {
protected:
    /// The flow logs no missing object and no missing term.
    void TearDown() override { Testing::ExpectNoMissingObjectOrTerm(LogLines()); }

    void SetUp() override {
        StartApp(Engine::Edition::ZR2024);
        Wait(1.0);
        if (IsShown("PopUpText")) {
            Tap("CancelButton");
            Wait(0.5);
        }
        GameManagerApp::SetIsOnlineMode(Edition(), true);
        // The app's game manager starts the profile manager, which follows the save from then on.
        ASSERT_NE(ProfileManager::Instance(), nullptr);
        ASSERT_EQ(ProfileManager::Instance()->RandomProfiles.size(), 3U);
        Quorvel::ZR2024::SaveGlobals& save = Quorvel::ZR2024::CurrentSave();
        ProfileSaveData& main = save.saveSharedWritable.mainProfileData;
        main = ProfileSaveData(0, "Singer", true);
        main.avatarSavedDatas = Looks(2);
        auto guest = std::make_shared<ProfileSaveData>(41, "Mo", false);
        guest->avatarSavedDatas = Looks(2);
        save.saveAvatars.guestsProfilesData = {guest};
        ProfileManager::Instance()->LoadProfiles();
    }

    static std::vector<std::shared_ptr<AvatarSavedData>> Looks(int count) {
        std::vector<std::shared_ptr<AvatarSavedData>> looks;
        for (int id = 0; id < count; ++id) {
            looks.push_back(std::make_shared<AvatarSavedData>(id));
        }
        return looks;
    }

    static std::shared_ptr<ProfileSaveData> MainRecord() { return ProfileManager::Instance()->MainProfile()->Data; }
    static std::shared_ptr<ProfileSaveData> GuestRecord() {
        return ProfileManager::Instance()->EditableGuestsProfiles().front();
    }

    /// Opens the looks of `profile` from the bottom bar's avatar tab and its card on the profiles screen.
    void OpenLooks(const std::shared_ptr<ProfileSaveData>& profile) {
        Tap("BM_AvatarButton");
        ASSERT_TRUE(WaitForScreen(EAppState::AvatarCustomizationProfiles));
        Wait(0.5);
        Tap(profile->id == 0 ? "MainProfile" : "Guest0/Profile");
        ASSERT_TRUE(WaitForScreen(EAppState::AvatarCustomizationLooks));
        Wait(0.5);
        ASSERT_EQ(ProfileManager::Instance()->CustomizingProfileData(), profile);
    }

    /// Creates a look, leaves the editor by the bottom bar's Home and declines the save question.
    void CreateAndDecline() {
        Tap("New Look");
        ASSERT_TRUE(WaitForScreen(EAppState::AvatarCustomization));
        Wait(0.5);
        Tap("BM_HomeButton");
        Wait(0.5);
        ASSERT_TRUE(IsShown("PopUpText"));
        Tap("CancelButton");
        ASSERT_TRUE(WaitForScreen(EAppState::Home));
        Wait(0.5);
    }

    /// Leaves the looks for Home by the bottom bar.
    void LeaveLooks() {
        // A failed write's message comes up on the frames after the write.
        Wait(0.5);
        if (IsShown("CloseButton")) {
            Tap("CloseButton");
            Wait(0.5);
        }
        Tap("BM_HomeButton");
        ASSERT_TRUE(WaitForScreen(EAppState::Home));
        Wait(0.5);
    }

    AvatarCustomizationLookState& State() {
        return dynamic_cast<AvatarCustomizationLookState&>(
            *Screens().GetState(AppKey(EAppState::AvatarCustomizationLooks, Edition())));
    }
};

TEST_F(LookState2024Test, ATappedLookIsWornAndAFailedWriteSaysSo) {
    OpenLooks(MainRecord());
    EXPECT_EQ(Label("SelectedLook/Name"), "Singer");
    ASSERT_TRUE(IsShown("Look1"));
    EXPECT_FALSE(IsShown("Look2"));
    EXPECT_TRUE(IsShown("New Look"));

    // No player is signed in: the write fails, the error names it, and the choice stays.
    ExpectError("Your changes could not be saved online");
    Tap("Look1");
    EXPECT_EQ(MainRecord()->selectedLookId, 1);
    Wait(0.5);
    EXPECT_THAT(Label("PopUpText"), testing::StartsWith("Your changes could not be saved online."));
    EXPECT_TRUE(State().IsSaving());
    Tap("CloseButton");
    Wait(0.2);

    // A second choice before the cool-down is refused; after it, it is taken.
    Find("Look0")->GetComponent<Engine::Button>()->OnClick.Raise();
    EXPECT_EQ(MainRecord()->selectedLookId, 1);
    Wait(1.0);
    EXPECT_FALSE(State().IsSaving());
    Find("Look0")->GetComponent<Engine::Button>()->OnClick.Raise();
    EXPECT_EQ(MainRecord()->selectedLookId, 0);
}

TEST_F(LookState2024Test, TheMainProfileCannotBeDeletedAndALoneLookNeither) {
    MainRecord()->avatarSavedDatas = Looks(1);
    OpenLooks(MainRecord());
    EXPECT_FALSE(Find("DeleteProfileBtn")->GetComponent<Engine::Button>()->Interactable());
    EXPECT_FALSE(IsShown("Look0/DeleteButton"));
    EXPECT_FALSE(Find("Look0")->GetComponent<Engine::Button>()->Interactable());
    // The only look can still be edited.
    EXPECT_TRUE(CanTap("Look0/EditButton"));

    LeaveLooks();
    OpenLooks(GuestRecord());
    EXPECT_TRUE(Find("DeleteProfileBtn")->GetComponent<Engine::Button>()->Interactable());
    EXPECT_TRUE(IsShown("Look1/DeleteButton"));
}

TEST_F(LookState2024Test, AGuestLosesALookAndThenItselfAfterTheQuestions) {
    AllowErrors("Your changes could not be saved online");
    OpenLooks(GuestRecord());
    const std::shared_ptr<AvatarSavedData> kept = GuestRecord()->avatarSavedDatas.back();
    Tap("Look0/DeleteButton");
    Wait(0.5);
    Tap("ValidateButton");
    Wait(0.5);
    ASSERT_EQ(GuestRecord()->avatarSavedDatas.size(), 1U);
    EXPECT_EQ(GuestRecord()->avatarSavedDatas.front(), kept);
    EXPECT_EQ(kept->id, 0);
    LeaveLooks();

    OpenLooks(GuestRecord());
    Tap("DeleteProfileBtn");
    Wait(0.5);
    Tap("ValidateButton");
    ASSERT_TRUE(WaitForScreen(EAppState::AvatarCustomizationProfiles));
    Wait(0.5);
    EXPECT_TRUE(ProfileManager::Instance()->EditableGuestsProfiles().empty());
    EXPECT_FALSE(IsShown("Guest0"));
}

TEST_F(LookState2024Test, ALooksDeleteButtonTappedWhileTheScreenLeavesAsksNothing) {
    OpenLooks(GuestRecord());
    PressKey(Engine::KeyCode::Escape);
    Find("Look0/DeleteButton")->GetComponent<Engine::Button>()->OnClick.Raise();
    ASSERT_TRUE(WaitForScreen(EAppState::AvatarCustomizationProfiles));
    Wait(0.5);
    EXPECT_FALSE(IsShown("ValidateButton"));
    EXPECT_EQ(GuestRecord()->avatarSavedDatas.size(), 2U);
}

TEST_F(LookState2024Test, ALooksPencilOpensItInTheEditor) {
    OpenLooks(GuestRecord());
    Tap("Look1/EditButton");
    ASSERT_TRUE(WaitForScreen(EAppState::AvatarCustomization));
    EXPECT_EQ(GuestRecord()->selectedLookId, 1);
    EXPECT_FALSE(::ZADidaz::AdvancedFSM::FSMState::ReadValue<bool>(AppKey(EStateExchange::NewLook, Edition()), true));
}

TEST_F(LookState2024Test, FiveLooksHideTheNewLookEntry) {
    GuestRecord()->avatarSavedDatas = Looks(5);
    OpenLooks(GuestRecord());
    Reveal("Look4");
    EXPECT_TRUE(IsShown("Look4")) << WhyHidden("Look4");
    EXPECT_FALSE(IsShown("New Look"));
}

TEST_F(LookState2024Test, DecliningDeletesOnlyTheNewLookOfItsOwnProfile) {
    OpenLooks(GuestRecord());
    const std::vector<std::shared_ptr<AvatarSavedData>> guestLooks = GuestRecord()->avatarSavedDatas;
    const std::vector<std::shared_ptr<AvatarSavedData>> mainLooks = MainRecord()->avatarSavedDatas;
    AllowErrors("Your changes could not be saved online");
    CreateAndDecline();
    ASSERT_EQ(GuestRecord()->avatarSavedDatas.size(), 3U);

    // Another profile is opened first: its looks stay, and the guest loses only the look made for it.
    OpenLooks(MainRecord());
    EXPECT_EQ(MainRecord()->avatarSavedDatas, mainLooks);
    EXPECT_EQ(GuestRecord()->avatarSavedDatas, guestLooks);

    // Nothing is left to delete: the next visit keeps every look.
    LeaveLooks();
    ::ZADidaz::AdvancedFSM::FSMState::WriteValue(AppKey(EStateExchange::DeleteNewLook, Edition()), true);
    OpenLooks(GuestRecord());
    EXPECT_EQ(GuestRecord()->avatarSavedDatas, guestLooks);
}

TEST_F(LookState2024Test, AReloadWithANewSaveNumberLeavesTheEditAndDeletesNoSavedLook) {
    OpenLooks(GuestRecord());
    Tap("New Look");
    ASSERT_TRUE(WaitForScreen(EAppState::AvatarCustomization));
    Wait(0.5);

    // The backend brings a newer save: the guest comes back with the three looks it has there.
    ExpectError("Your save was replaced by a newer one");
    Quorvel::ZR2024::SaveGlobals& save = Quorvel::ZR2024::CurrentSave();
    auto reloaded = std::make_shared<ProfileSaveData>(41, "Mo", false);
    reloaded->avatarSavedDatas = Looks(3);
    const std::vector<std::shared_ptr<AvatarSavedData>> saved = reloaded->avatarSavedDatas;
    save.saveAvatars.guestsProfilesData = {reloaded};
    ++save.saveCore.header.saveNumber;
    Quorvel::GameSaveManager::OnGameLoaded(Edition()).Raise(Quorvel::LoadReturnCode::OK);

    ASSERT_TRUE(WaitForScreen(EAppState::AvatarCustomizationLooks));
    Wait(0.5);
    EXPECT_THAT(Label("PopUpText"), testing::StartsWith("Your save was replaced by a newer one"));
    EXPECT_EQ(reloaded->avatarSavedDatas, saved);
}

}  // namespace
}  // namespace QBGame::ZR2024
