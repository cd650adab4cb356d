/*
 * Follows player profiles and their avatars from a loaded save to what the screen shows, for the
 * 2025 and the 2024 edition. Tests put records into the current save, raise OnGameLoaded for the
 * edition, and check what the avatar or profile manager made of them. The managers work on the
 * save's own records, so repairs and removals show up in the save too. The order is fixed: the
 * manager has to exist before the event is raised, and for 2024 InitQv has to have run.
 */
#include <gtest/gtest.h>

#include "app/globals/zr2024/GameGlobals.h"
#include "avatar/components/AvatarItem.h"
#include "avatar/lipsync/zr2024/PlayersHelper.h"
#include "avatar/manager/AvatarManagerBase.h"
#include "avatar/model/AvatarSavedData.h"
#include "avatar/profiles/Profile.h"
#include "avatar/profiles/zr2024/Profile.h"
#include "avatar/profiles/zr2024/ProfileManager.h"
#include "engine/graphics/textures/Texture2D.h"
#include "engine/ui/graphics/RawImage.h"
#include "game/save/CurrentSave.h"
#include "game/save/SaveGlobals.h"
#include "game/save/zr2024/SaveGlobals.h"
#include "online/save/GameSaveManager.h"
#include "online/save/SaveOutcome.h"
#include "tests/support/engine/EngineFixture.h"

namespace Quorvel {
namespace {

using Profiles = Testing::EngineFixture;

// A look with nothing but an id, enough for tests that compare ids or pointers.
std::shared_ptr<AvatarSavedData> Look(std::int32_t id) {
    return std::make_shared<AvatarSavedData>(id);
}

// The test raises just the game's load event; OnSaveLoaded is passed on once the avatar manager is
// there to handle it.
TEST_F(Profiles, AChangedSaveReachesTheBackendManagerThroughTheAvatarManager) {
    const Engine::EditionScope scope(Engine::Edition::ZR2025);
    int loaded = 0;
    SaveOutcome::Of(Engine::Edition::ZR2025).OnSaveLoaded.Subscribe(nullptr, [&] { ++loaded; });
    Build("name: Avatars\nAvatarManagerBase: {}");
    AvatarManagerBase& manager = *AvatarManagerBase::Instance();

    // Id 4 appears twice on purpose: three records give two entries, and the entry for 4 points to
    // the record at index 2.
    CurrentSave().saveAvatars.avatarsData = {Look(4), Look(7), Look(4)};
    GameSaveManager::OnGameLoaded(Engine::Edition::ZR2025).Raise(LoadReturnCode::OK);
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(manager.Entries().size(), 2U);
    EXPECT_EQ(manager.GetASDForAvatarID(4), CurrentSave().saveAvatars.avatarsData[2]);  // the later one wins

    // An empty list gets the default look under id 0.
    CurrentSave().saveAvatars.avatarsData.clear();
    GameSaveManager::OnGameLoaded(Engine::Edition::ZR2025).Raise(LoadReturnCode::OK);
    EXPECT_EQ(loaded, 2);
    EXPECT_TRUE(manager.AvatarIDExists(0));
    // The default look is written into the save as well, so the list is no longer empty after a
    // load.
    EXPECT_EQ(CurrentSave().saveAvatars.avatarsData.size(), 1U);
}

TEST_F(Profiles, AFavouriteAvatarThatIsGoneIsRepairedInTheRecord) {
    const Engine::EditionScope scope(Engine::Edition::ZR2025);
    auto data = std::make_shared<ProfileSaveData>("Mira", ProfileSaveData::Gender::Women, 9);
    Profile profile(data);
    // Without a manager there is no list to check against, so the missing id 9 is returned as it
    // stands and nothing is repaired.
    EXPECT_EQ(profile.FavoriteAvatarId(), 9);  // no avatar manager: as recorded
    EXPECT_EQ(profile.GetFavoriteASD(), nullptr);
    EXPECT_EQ(profile.GetFavoriteAvatarPreview(), nullptr);

    Build("name: Avatars\nAvatarManagerBase: {}");
    CurrentSave().saveAvatars.avatarsData = {Look(3), Look(5)};
    GameSaveManager::OnGameLoaded(Engine::Edition::ZR2025).Raise(LoadReturnCode::OK);
    // Id 9 is not among 3 and 5, so the getter falls back to the first look and writes 3 into the
    // record. Reading the favourite can therefore change the save data.
    EXPECT_EQ(profile.FavoriteAvatarId(), 3);
    EXPECT_EQ(data->favoriteAvatarId, 3);
    EXPECT_EQ(profile.GetFavoriteASD()->id, 3);
    profile.SetFavoriteAvatarId(5);
    EXPECT_EQ(profile.FavoriteAvatarId(), 5);
    // The picture follows the favourite, also through a repair.
    ASSERT_TRUE(profile.GetFavoriteAvatarPreview());
    EXPECT_NE(profile.GetFavoriteAvatarPreview(), AvatarManagerBase::Instance()->GetPreviewForAvatarID(3));
    // Id 11 does not exist either. This time the picture is asked for first, so that getter has to
    // do the repair itself instead of relying on an earlier FavoriteAvatarId call.
    profile.SetFavoriteAvatarId(11);
    EXPECT_EQ(profile.GetFavoriteAvatarPreview(), AvatarManagerBase::Instance()->GetPreviewForAvatarID(3));
}

// Create puts the new record into the current save and Delete takes out that same object, leaving
// the other in place. The 2024 records do this in a save of their own.
TEST_F(Profiles, PlaylistRecordsJoinAndLeaveTheCurrentSave) {
    const std::shared_ptr<PlaylistSavedData> first = PlaylistSavedData::Create("Road trip");
    const std::shared_ptr<PlaylistSavedData> second = PlaylistSavedData::Create("Duets");
    EXPECT_EQ(CurrentSave().saveSharedWritable.playlists.size(), 2U);
    first->Delete();
    ASSERT_EQ(CurrentSave().saveSharedWritable.playlists.size(), 1U);
    EXPECT_EQ(CurrentSave().saveSharedWritable.playlists[0], second);

    const auto old = ZR2024::PlaylistSavedData::Create("Oldies");
    EXPECT_EQ(ZR2024::CurrentSave().saveSharedWritable.savedPlaylists.size(), 1U);
    old->Delete();
    EXPECT_TRUE(ZR2024::CurrentSave().saveSharedWritable.savedPlaylists.empty());
}

TEST_F(Profiles, A2024ProfileTracksTheLookBeingMadeAndUndoesIt) {
    ZR2024::ProfileSaveData profile;
    ASSERT_EQ(profile.avatarSavedDatas.size(), 1U);
    EXPECT_EQ(profile.avatarSavedDatas[0]->id, 0);
    EXPECT_FALSE(profile.IsNewAvatar());

    profile.avatarSavedDatas.push_back(std::make_shared<ZR2024::AvatarSavedData>(1));
    // From here until the look is restored or removed, the profile may not be left without saving.
    profile.SelectNewAvatar(1, false, false);
    EXPECT_EQ(profile.selectedLookId, 1);
    EXPECT_TRUE(profile.IsNewAvatar());
    EXPECT_FALSE(profile.CanQuitWithoutSave);
    profile.RestorePreviousAvatar();
    // Restoring goes to previousLookId, which is 1 here as well, so the selection does not move;
    // what changes is that quitting is allowed again.
    EXPECT_EQ(profile.selectedLookId, 1);
    EXPECT_EQ(profile.previousLookId, 1);
    EXPECT_TRUE(profile.CanQuitWithoutSave);

    profile.RemoveNewAvatar();
    EXPECT_EQ(profile.avatarSavedDatas.size(), 1U);
    EXPECT_FALSE(profile.IsNewAvatar());

    // A new-look id beyond the list removes nothing else.
    profile.SelectNewAvatar(8, true, true);
    profile.RemoveNewAvatar();
    EXPECT_EQ(profile.avatarSavedDatas.size(), 1U);

    profile.SelectEditAvatar(0, true);
    // Written past the Select methods to get an id that no look has, as a damaged save might.
    profile.selectedLookId = 42;
    ExpectError("You're trying to access a lookId that doesn't exist");
    // The fallback is the first look, and the bad id is overwritten with 0, so a second call would
    // find a valid selection.
    EXPECT_EQ(profile.SelectedAvatarSaved(), profile.avatarSavedDatas[0]);
    EXPECT_EQ(profile.selectedLookId, 0);
}

// Each look has to become a new object; with shared ones, editing the copy would change the
// source's looks too.
TEST_F(Profiles, A2024CloneCopiesTheLooksInsteadOfSharingThem) {
    ZR2024::ProfileSaveData source(7, "Jo", true);
    source.avatarSavedDatas[0]->SetName("Stage");
    source.restorePreviousAvatar = false;
    ZR2024::ProfileSaveData copy;
    copy.Clone(source);
    EXPECT_EQ(copy.id, 7);
    EXPECT_EQ(copy.name, "Jo");
    EXPECT_TRUE(copy.used);
    // The one value not taken over: the source has false, the copy ends up with true.
    EXPECT_TRUE(copy.restorePreviousAvatar);
    ASSERT_EQ(copy.avatarSavedDatas.size(), 1U);
    EXPECT_NE(copy.avatarSavedDatas[0], source.avatarSavedDatas[0]);
    EXPECT_EQ(copy.avatarSavedDatas[0]->Name(), "Stage");
}

TEST_F(Profiles, A2024LoadRebuildsTheProfilesAndThenReportsTheSave) {
    const Engine::EditionScope scope(Engine::Edition::ZR2024);
    int loaded = 0;
    SaveOutcome::Of(Engine::Edition::ZR2024).OnSaveLoaded.Subscribe(nullptr, [&] { ++loaded; });
    Engine::Ref<Engine::GameObject> object = Build("name: Profiles\nZR2024.ProfileManager: {}");
    ZR2024::ProfileManager& manager = *object->GetComponent<ZR2024::ProfileManager>();
    // Has to come before the load event, as in the next test; the manager is then ready to rebuild
    // its profiles.
    manager.InitQv();
    int profilesLoaded = 0;
    manager.OnProfilesLoaded.Subscribe(nullptr, [&] { ++profilesLoaded; });

    ZR2024::SaveGlobals& save = ZR2024::CurrentSave();
    auto guest = std::make_shared<ZR2024::ProfileSaveData>(5, "Guest", true);
    auto empty = std::make_shared<ZR2024::ProfileSaveData>(6, "Nobody", true);
    // A guest without looks has nothing to show, so loading drops it from the manager's list and
    // from the save. It stands first, which moves the other guest up to index 0.
    empty->avatarSavedDatas.clear();
    save.saveAvatars.guestsProfilesData = {empty, guest};
    GameSaveManager::OnGameLoaded(Engine::Edition::ZR2024).Raise(LoadReturnCode::OK);

    EXPECT_EQ(profilesLoaded, 1);
    EXPECT_EQ(loaded, 1);
    // The identity shares the main profile's first look, not a copy of it.
    EXPECT_EQ(save.saveIdentity.avatar, save.saveSharedWritable.mainProfileData.avatarSavedDatas[0]);
    ASSERT_EQ(manager.AllGuestsProfiles().size(), 1U);
    EXPECT_EQ(manager.AllGuestsProfiles()[0]->Data, guest);
    // Both guests were saved as used; a load starts with nobody picked.
    EXPECT_FALSE(guest->used);
    EXPECT_EQ(save.saveAvatars.guestsProfilesData.size(), 1U);
}

TEST_F(Profiles, TheGuestRowShowsTheGuestsWhoPlayAfterTheMainProfile) {
    const Engine::EditionScope scope(Engine::Edition::ZR2024);
    Engine::Ref<Engine::GameObject> object = Build("name: Profiles\nZR2024.ProfileManager: {}");
    ZR2024::ProfileManager& manager = *object->GetComponent<ZR2024::ProfileManager>();
    manager.InitQv();
    ZR2024::CurrentSave().saveAvatars.guestsProfilesData = {std::make_shared<ZR2024::ProfileSaveData>(5, "Ivo", true),
                                                            std::make_shared<ZR2024::ProfileSaveData>(6, "Lea", true)};
    GameSaveManager::OnGameLoaded(Engine::Edition::ZR2024).Raise(LoadReturnCode::OK);
    ASSERT_EQ(manager.AllGuestsProfiles().size(), 2U);
    ASSERT_TRUE(manager.AllGuestsProfiles()[0]->AvatarTexture());
    // The picture checks below prove something only if the two guests have different textures.
    ASSERT_NE(manager.AllGuestsProfiles()[0]->AvatarTexture(), manager.AllGuestsProfiles()[1]->AvatarTexture());

    // First starts hidden while Second and Third start visible, so Init has to switch items both
    // on and off to pass.
    const Engine::Ref<Engine::GameObject> row = Build(R"(name: Row
ZR2024.Quorvel.PlayersHelper: {guestsAvatars: [./First:AvatarItem, ./Second:AvatarItem, ./Third:AvatarItem]}
children:
  - {name: First, active: false, RawImage: {}, AvatarItem: {avatar: {links: [".:RawImage"]}}}
  - {name: Second, RawImage: {}, AvatarItem: {avatar: {links: [".:RawImage"]}}}
  - {name: Third, RawImage: {}, AvatarItem: {avatar: {links: [".:RawImage"]}}}
)");
    const auto helper = row->GetComponent<ZR2024::PlayersHelper>();
    // Looks a child up by name each time; hidden children are found as well, which the checks on
    // Second and Third need.
    const auto child = [&row](const char* name) { return row->GetTransform()->Find(name)->GetGameObject(); };
    const auto picture = [&child](const char* name) {
        return child(name)->GetComponent<Engine::RawImage>()->GetTexture();
    };

    // Two players: the main profile and the first guest.
    ::ZR2024::QBGame::GameGlobals::SetNumHumanPlayers(2);
    ::ZR2024::QBGame::GameGlobals::SetNumBots(0);
    // The counts have to be set before Init, which reads them. The main profile takes one of the
    // two places, so one guest is left: item 0 is shown, items 1 and 2 are hidden.
    helper->Init();
    EXPECT_TRUE(child("First")->ActiveSelf());
    EXPECT_EQ(picture("First").Get(), manager.AllGuestsProfiles()[0]->AvatarTexture().Get());
    EXPECT_FALSE(child("Second")->ActiveSelf());
    EXPECT_FALSE(child("Third")->ActiveSelf());

    // Four players, counting bots, but only two guests: the third item has nobody to show.
    ::ZR2024::QBGame::GameGlobals::SetNumBots(2);
    // Two humans and two bots make four players, which leaves three places after the main profile.
    // Two guests fill items 0 and 1.
    helper->Init();
    EXPECT_TRUE(child("Second")->ActiveSelf());
    EXPECT_EQ(picture("Second").Get(), manager.AllGuestsProfiles()[1]->AvatarTexture().Get());
    EXPECT_FALSE(child("Third")->ActiveSelf());
}

}  // namespace
}  // namespace Quorvel
