#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/edition/GameManagerApp.h"
#include "app/save/DeviceId.h"
#include "avatar/profiles/zr2024/ProfileManager.h"
#include "engine/core/reflection/Json.h"
#include "game/save/CurrentSave.h"
#include "game/save/zr2024/SaveGlobals.h"
#include "tests/custom/flow/FlowLog.h"
#include "tests/support/shell/ShellFixture.h"
#include "tests/support/standins/StandIns.h"

namespace QBGame::ZR2024 {
namespace {

using Quorvel::ZR2024::ProfileManager;
using Quorvel::ZR2024::ProfileSaveData;

/// The 2024 profiles' looks edited by touch in the real app, signed in to the backend stand-in, while the backend
/// manager reads the save again every check interval. The main profile "Mira" and the guest "Kim" have a look each.
class KeptEdits2024Test : public Testing::ShellFixture {
protected:
    // Must match the guest's id in the save that SetUp writes; id 0 stands for the main profile in
    // the look-up helpers.
    static constexpr std::int32_t c_Guest = 77;

    void SetUp() override {
        AllowErrors("[ReadSongs]");
        // The device is linked and both saves are in place before the app starts, so its first
        // read finds Mira and Kim. Each has one entry in avatarSavedDatas, which the helpers read
        // with at(0).
        standIns.Command("backend link " + DeviceId());
        standIns.Command(
            R"(backend set 2024 savesharedwritable '{"Header": {"SaveVersion": 2, "SaveNumber": 12}, )"
            R"("MainProfileData": {"id": 0, "name": "Mira", "used": true, "avatarSavedDatas": [{"id": 0}]}}')");
        standIns.Command(R"(backend set 2024 saveavatars '{"GuestsProfilesData": [{"id": 77, "name": "Kim", )"
                         R"("used": false, "avatarSavedDatas": [{"id": 0}]}]}')");
        StartOnline();
    }

    // Looks at the log after the test body, so a missing object or term fails the test even on a
    // screen that no expectation covers.
    void TearDown() override { Testing::ExpectNoMissingObjectOrTerm(LogLines()); }

    // Separate from the writing of the saves because the test calls it again after the restart,
    // when writing them again would wipe out the edits being checked.
    void StartOnline() {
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

    /// From the avatar tab into the editor of the profile's first look.
    void EditFirstLookOf(const std::string& profile) {
        // Save ends on the looks screen, so the second and third edits go back one screen from
        // there, while the first comes from the avatar tab.
        if (TopScreen() == EAppState::AvatarCustomizationLooks) {
            PressKey(Engine::KeyCode::Escape);
        } else {
            Tap("BM_AvatarButton");
        }
        ASSERT_TRUE(WaitForScreen(EAppState::AvatarCustomizationProfiles));
        Wait(0.5);
        Tap(profile);
        ASSERT_TRUE(WaitForScreen(EAppState::AvatarCustomizationLooks));
        Wait(0.5);
        Tap("Look0/EditButton");
        ASSERT_TRUE(WaitForScreen(EAppState::AvatarCustomization));
        Wait(1.0);
    }

    // Goes down two pages and returns up both, so it ends on the categories where it began.
    void WearHair(const std::string& item) {
        Tap("CategoryButtonPilosity");
        Wait(0.5);
        Tap("SubCategoryButtonHairs");
        Wait(0.5);
        Tap("AssetButton" + item);
        Wait(0.3);
        Tap("Assets/Bar/Return");
        Wait(0.5);
        Tap("SubCategories/Bar/Return");
        Wait(0.5);
    }

    void Save() {
        // Counted before the tap, so a quick write cannot be missed. With 3 writes logged so far,
        // the wait ends at the fourth.
        const int writes = CountLogged("UpdateUserData Success");
        Tap("SaveButton");
        ASSERT_TRUE(WaitUntilReal([this] { return TopScreen() == EAppState::AvatarCustomizationLooks; }, 20.0));
        ASSERT_TRUE(WaitUntilReal([&] { return CountLogged("UpdateUserData Success") > writes; }, 20.0));
        Wait(0.5);
    }

    void ReloadTheSameSave() {
        // The count has to grow, which proves that a read took place while the edit was open. A
        // pop-up would mean that the reload disturbed the player, and its text goes into the
        // failure message.
        const int loads = CountLogged("Load save : RetrieveUserData Success");
        ASSERT_TRUE(ReloadByTheClock());
        EXPECT_GT(CountLogged("Load save : RetrieveUserData Success"), loads);
        EXPECT_FALSE(IsShown("PopUpText")) << Label("PopUpText");
    }

    /// The first look of the main profile (id 0) or of the guest, in the app.
    static std::vector<std::int32_t> AppLook(std::int32_t profile) {
        // The look is returned by value, so one taken before an edit keeps its old numbers while
        // the save changes.
        Quorvel::ZR2024::SaveGlobals& save = Quorvel::ZR2024::CurrentSave();
        if (profile == 0) {
            return save.saveSharedWritable.mainProfileData.avatarSavedDatas.at(0)->personalizationsIndexes;
        }
        for (const auto& guest : save.saveAvatars.guestsProfilesData) {
            if (guest && guest->id == profile) {
                return guest->avatarSavedDatas.at(0)->personalizationsIndexes;
            }
        }
        // An unknown id gives an empty look instead of an error.
        return {};
    }

    /// The same on the backend.
    std::vector<std::int32_t> BackendLook(std::int32_t profile) {
        if (profile == 0) {
            const auto written = Engine::Json::FromJson<Quorvel::ZR2024::SaveSharedWritable>(
                standIns.Command("backend get 2024 savesharedwritable"));
            return written.mainProfileData.avatarSavedDatas.at(0)->personalizationsIndexes;
        }
        const auto guests =
            Engine::Json::FromJson<Quorvel::ZR2024::SaveAvatars>(standIns.Command("backend get 2024 saveavatars"));
        for (const auto& guest : guests.guestsProfilesData) {
            if (guest && guest->id == profile) {
                return guest->avatarSavedDatas.at(0)->personalizationsIndexes;
            }
        }
        return {};
    }

    /// Edits the profile's look across a reload, saves it, and checks it in the app and on the backend.
    std::vector<std::int32_t> EditAcrossAReload(const std::string& profile, std::int32_t id, const std::string& hair) {
        const std::vector<std::int32_t> before = AppLook(id);
        EditFirstLookOf(profile);
        WearHair(hair);
        // The reload falls between wearing and saving, when the new hair is not yet saved.
        ReloadTheSameSave();
        Save();
        const std::vector<std::int32_t> saved = AppLook(id);
        // Both checks are needed: had the reload dropped the hair, the app and the backend could
        // still agree on the old look.
        EXPECT_NE(saved, before) << profile << " wears " << hair;
        EXPECT_EQ(BackendLook(id), saved) << "the backend holds " << profile << "'s look";
        return saved;
    }

    Testing::StandIns standIns;
};

TEST_F(KeptEdits2024Test, EditsOfProfilesLooksAcrossReloadsAreOnTheBackendAndComeBackAfterARestart) {
    // The result is not kept, as the third edit replaces this look. That edit picks another hair,
    // so it too must differ from the look before it.
    EditAcrossAReload("MainProfile", 0, "HA_Afro");
    const std::vector<std::int32_t> guest = EditAcrossAReload("Guest0/Profile", c_Guest, "HA_Spiky");
    // The same looks again, after the reloads in between.
    const std::vector<std::int32_t> main = EditAcrossAReload("MainProfile", 0, "HA_Mohawk");

    Restart();
    StartOnline();
    EXPECT_EQ(AppLook(0), main);
    EXPECT_EQ(AppLook(c_Guest), guest);
}

}  // namespace
}  // namespace QBGame::ZR2024
