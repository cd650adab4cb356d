/*
 * Checks the 2024 profile manager against the save: a test edits the guests and the four players
 * in the current save, raises the load event or calls the manager, and compares the manager's
 * lists and the players afterwards. The manager answers the load event after its InitQv, so that
 * call comes before Load. A player's entry is a profile id, where 0 is the main profile and -1
 * stands for no profile.
 */
#include <gtest/gtest.h>

#include <set>

#include "avatar/profiles/zr2024/ProfileManager.h"
#include "engine/core/device/Device.h"
#include "engine/scene/GameObject.h"
#include "game/save/CurrentSave.h"
#include "game/save/zr2024/SaveGlobals.h"
#include "online/save/GameSaveManager.h"
#include "online/save/SaveOutcome.h"
#include "tests/support/engine/EngineFixture.h"

namespace Quorvel::ZR2024 {
namespace {

class ProfileManagerTest : public Testing::EngineFixture {
protected:
    // Built on first use, so a test can subscribe to other events before the manager exists. The
    // reference is valid until the test destroys the object.
    ProfileManager& Manager() {
        if (!m_Object) {
            m_Object = Build("name: Profiles\nZR2024.ProfileManager: {}");
        }
        return *m_Object->GetComponent<ProfileManager>();
    }

    // A guest made here survives a load, so it already has a look; a test that needs one without
    // looks clears the list itself.
    static std::shared_ptr<ProfileSaveData> Guest(std::int32_t id, std::string name = "Guest") {
        return std::make_shared<ProfileSaveData>(id, std::move(name), true);
    }

    static void Load() { GameSaveManager::OnGameLoaded(Engine::Edition::ZR2024).Raise(Quorvel::LoadReturnCode::OK); }

    // Returns a reference into the save, so assigning to it changes what the manager reads next.
    static std::array<std::int32_t, 4>& Players() { return CurrentSave().saveCore.currentProfilesConfiguration; }

    // Declared before the object so that it is destroyed after it, and the edition is still in
    // force when the reference is released.
    Engine::EditionScope m_Edition{Engine::Edition::ZR2024};
    Engine::Ref<Engine::GameObject> m_Object;
};

TEST_F(ProfileManagerTest, RepeatedSetUpLoadsTheProfilesOncePerSaveLoad) {
    int saveLoaded = 0;
    SaveOutcome::Of(Engine::Edition::ZR2024).OnSaveLoaded.Subscribe(nullptr, [&] { ++saveLoaded; });
    ProfileManager& manager = Manager();
    int profilesLoaded = 0;
    manager.OnProfilesLoaded.Subscribe(nullptr, [&] { ++profilesLoaded; });
    manager.InitQv();
    manager.InitQv();
    manager.InitQv();
    // Three set-ups must leave one subscription: a second one would make this single load count
    // twice.
    Load();
    EXPECT_EQ(profilesLoaded, 1);
    EXPECT_EQ(saveLoaded, 1);

    // Once gone, the manager answers no more loads.
    Engine::ObjectStore::Destroy(*m_Object);
    m_Object = nullptr;
    // A frame passes so that the destruction is complete before the next load is raised.
    Step(1);
    Load();
    EXPECT_EQ(profilesLoaded, 1);
    EXPECT_EQ(ProfileManager::Instance(), nullptr);
}

TEST_F(ProfileManagerTest, ALoadDropsGuestsWithoutLooksAndThePlayersThatSangAsThem) {
    ProfileManager& manager = Manager();
    manager.InitQv();
    std::shared_ptr<ProfileSaveData> empty = Guest(12, "Nobody");
    empty->avatarSavedDatas.clear();
    std::shared_ptr<ProfileSaveData> kept = Guest(30, "Kept");
    CurrentSave().saveAvatars.guestsProfilesData = {empty, kept};
    // Player 1 sang as guest 12, who has no looks and is dropped, so that entry turns to -1. Guest
    // 30 has looks and keeps player 2.
    Players() = {0, 12, 30, -1};
    Load();
    EXPECT_EQ(Players(), (std::array<std::int32_t, 4>{0, -1, 30, -1}));
    ASSERT_EQ(manager.AllGuestsProfiles().size(), 1U);
    EXPECT_EQ(manager.AllGuestsProfiles()[0]->Data, kept);
    EXPECT_EQ(manager.MainUserName(), CurrentSave().saveSharedWritable.mainProfileData.name);
}

TEST_F(ProfileManagerTest, GetProfileAnswersOnlyForPositionsOfTheGuestList) {
    ProfileManager& manager = Manager();
    manager.InitQv();
    manager.RandomProfiles = {std::make_shared<Profile>(Guest(-1, "Preset A")),
                              std::make_shared<Profile>(Guest(-1, "Preset B"))};
    // Positions, not ids, are looked up below. The entries with id -1 stand for presets in order
    // of appearance: position 1 gives the first preset, position 2 the second, and position 4
    // would need a third, which is not there.
    CurrentSave().saveAvatars.guestsProfilesData = {Guest(0), Guest(-1), Guest(-1), Guest(44, "Mo"), Guest(-1)};
    Load();

    EXPECT_EQ(manager.GetProfile(0), manager.MainProfile());  // id 0 is the main profile
    EXPECT_EQ(manager.GetProfile(1), manager.RandomProfiles[0]);
    EXPECT_EQ(manager.GetProfile(2), manager.RandomProfiles[1]);
    EXPECT_EQ(manager.GetProfile(3)->Data->name, "Mo");
    for (const int outside : {4 /* a preset that does not exist */, 5, 99, -2}) {
        EXPECT_EQ(manager.GetProfile(outside), nullptr) << outside;
    }
    manager.SetPlayerSelectedIndex(3);
    // As a position, -1 means the selected index, here 3; -2 has no such meaning and gave null
    // above.
    EXPECT_EQ(manager.GetProfile(-1)->Data->name, "Mo");

    CurrentSave().saveAvatars.guestsProfilesData.clear();
    // No load follows the clearing, so this answer comes from the save's list as it is now, not
    // from the last load.
    EXPECT_EQ(manager.GetProfile(0), nullptr);
    // Preset names count from 1: with two presets, 2 is the last one, and both 0 and 3 give an
    // empty name.
    EXPECT_EQ(manager.GetRandomProfileName(2), "Preset B");
    EXPECT_EQ(manager.GetRandomProfileName(0), "");
    EXPECT_EQ(manager.GetRandomProfileName(3), "");
}

TEST_F(ProfileManagerTest, PlayersHoldEachProfileOnceAndPlayerZeroKeepsTheMainOne) {
    ProfileManager& manager = Manager();
    manager.InitQv();
    // Profile 12 is held twice on purpose, to show that the next assignment removes both.
    Players() = {0, 12, 12, -1};
    // Player 0 is refused outright: not even the duplicates are tidied.
    manager.SetProfileId(12, 0);
    EXPECT_EQ(Players(), (std::array<std::int32_t, 4>{0, 12, 12, -1}));
    manager.SetProfileId(12, 3);
    EXPECT_EQ(Players(), (std::array<std::int32_t, 4>{0, -1, -1, 12}));
    manager.SetProfileId(12, 7);  // no such player
    EXPECT_EQ(Players(), (std::array<std::int32_t, 4>{0, -1, -1, 12}));

    manager.SetPlayerSelectedIndex(2);
    // Player -1 means the selected one, so 40 goes to index 2 and the players are then 0, -1, 40,
    // 12.
    manager.SetProfileId(40, -1);
    EXPECT_EQ(manager.GetProfileId(-1), 40);
    EXPECT_EQ(manager.GetProfileId(3), 12);
    EXPECT_EQ(manager.GetProfileId(4), -1);
    EXPECT_EQ(manager.GetProfileIndex(12), 3);
    // An unknown id falls back on the selected index 2. So does -1, although player 1 holds
    // exactly that value, which shows that it is not searched for.
    EXPECT_EQ(manager.GetProfileIndex(-1), 2);
    EXPECT_EQ(manager.GetProfileIndex(99), 2);

    // The record is matched by its id alone, so a fresh one with another name frees player 3.
    manager.ResetIdForProfile(ProfileSaveData(12, "x", false));
    EXPECT_EQ(Players(), (std::array<std::int32_t, 4>{0, -1, 40, -1}));
    CurrentSave().saveAvatars.guestsProfilesData = {Guest(40)};
    // 77 belongs to no guest and is cleared; 0 stays although the guest list does not name it, as
    // it is the main profile.
    Players() = {0, 40, 77, -1};
    manager.CleanupObsoleteProfileId();
    EXPECT_EQ(Players(), (std::array<std::int32_t, 4>{0, 40, -1, -1}));
}

TEST_F(ProfileManagerTest, ASavedNewGuestJoinsTheGuestsOnceAndTheMainProfileNever) {
    ProfileManager& manager = Manager();
    manager.InitQv();
    CurrentSave().saveAvatars.guestsProfilesData = {Guest(40)};
    Load();
    Players() = {0, 40, -1, -1};

    // The screens customise for player 0, who keeps the main profile: a new guest only joins the guests.
    const std::shared_ptr<ProfileSaveData> made = Guest(77, "New");
    made->used = false;
    manager.SetCustomizingProfileData(made);
    manager.CustomizingProfileIndex = 0;
    manager.SaveProfileSlot(*made);
    manager.SaveProfileSlot(*made);
    EXPECT_EQ(manager.EditableGuestsProfiles(), (std::vector<std::shared_ptr<ProfileSaveData>>{
                                                    CurrentSave().saveAvatars.guestsProfilesData.front(), made}));
    ASSERT_EQ(manager.AllGuestsProfiles().size(), 2U);
    EXPECT_EQ(manager.AllGuestsProfiles().back()->Data, made);
    // Joining the guests does not mark the profile as used while no player sings as it.
    EXPECT_FALSE(made->used);
    EXPECT_EQ(Players(), (std::array<std::int32_t, 4>{0, 40, -1, -1}));

    // A player without a profile sings as the one saved for it.
    manager.CustomizingProfileIndex = 2;
    manager.SaveProfileSlot(*made);
    EXPECT_EQ(Players(), (std::array<std::int32_t, 4>{0, 40, 77, -1}));

    // The main profile is never listed among the guests.
    const std::shared_ptr<ProfileSaveData> main = manager.MainProfile()->Data;
    manager.SetCustomizingProfileData(main);
    manager.CustomizingProfileIndex = 1;
    manager.SaveProfileSlot(*main);
    EXPECT_EQ(manager.EditableGuestsProfiles().size(), 2U);
    EXPECT_EQ(manager.AllGuestsProfiles().size(), 2U);
}

TEST_F(ProfileManagerTest, NewIdsAreNeverZeroNorTakenAndPresetsAreNamedInOrder) {
    ProfileManager& manager = Manager();
    manager.InitQv();
    CurrentSave().saveAvatars.guestsProfilesData = {Guest(1), Guest(2)};
    Load();
    // One draw would prove little, so many are checked: none may be below 1, equal the largest
    // 32-bit value or hit the taken id 2.
    for (int draw = 0; draw < 200; ++draw) {
        const std::int32_t id = manager.GenerateAvailableId();
        EXPECT_GE(id, 1);
        EXPECT_NE(id, 2147483647);
        EXPECT_NE(id, 2);
    }
    EXPECT_EQ(FormatProfileNumber("Guest {0}", 3), "Guest 3");
    // Each placeholder is replaced, not just the first.
    EXPECT_EQ(FormatProfileNumber("{0}-{0}", 10), "10-10");
}

TEST_F(ProfileManagerTest, ANewPlayerGetsAMainProfileWithTheDeviceName) {
    Engine::Device::Profile().Name = "Ada's phone";
    ProfileManager& manager = Manager();
    manager.RandomProfiles = {std::make_shared<Profile>(Guest(-1))};
    // Starts as unused, so the flag seen at the end was set by FirstInitProfiles.
    manager.RandomProfiles[0]->Data->used = false;
    manager.FirstInitProfiles();
    const ProfileSaveData& main = CurrentSave().saveSharedWritable.mainProfileData;
    EXPECT_EQ(main.id, 0);
    EXPECT_EQ(main.name, "Ada's phone");
    EXPECT_TRUE(main.used);
    ASSERT_EQ(main.avatarSavedDatas.size(), 1U);
    // The identity's avatar is the main profile's one look.
    EXPECT_EQ(CurrentSave().saveIdentity.avatar, main.avatarSavedDatas[0]);
    EXPECT_EQ(manager.MainUserName(), "Ada's phone");
    EXPECT_TRUE(manager.RandomProfiles[0]->Data->used);
}

}  // namespace
}  // namespace Quorvel::ZR2024
