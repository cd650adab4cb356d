/*
 * Drives the 2024 profile and look screens through their public calls and checks both the entries
 * on screen and the records in the save. The fixture builds one tree holding the profile manager
 * and both list states, then each test fills in guests or a profile being customised. Lists that
 * are checked entry by entry are first prepared with PreStartQv, after the data is in place.
 * Creating, saving, deleting, renaming and selecting then act on shared records, so a change is
 * visible through the manager, the save and the test's own pointer. Smaller layouts for the
 * players' row, the pop-ups and the menu are built inside the tests that need them.
 */
#include <gtest/gtest.h>

#include "app/globals/zr2024/GameGlobals.h"
#include "avatar/components/AvatarItem.h"
#include "avatar/lipsync/zr2024/PlayersHelper.h"
#include "avatar/profiles/zr2024/LookDisplay.h"
#include "avatar/profiles/zr2024/LooksPopUp.h"
#include "avatar/profiles/zr2024/LooksState.h"
#include "avatar/profiles/zr2024/NewLookDisplay.h"
#include "avatar/profiles/zr2024/NewProfileDisplay.h"
#include "avatar/profiles/zr2024/ProfileDisplay.h"
#include "avatar/profiles/zr2024/ProfileManager.h"
#include "avatar/profiles/zr2024/ProfileMenu.h"
#include "avatar/profiles/zr2024/ProfilesState.h"
#include "engine/scene/GameObject.h"
#include "game/popups/zr2024/YesNoPopUp.h"
#include "game/save/CurrentSave.h"
#include "game/save/zr2024/SaveGlobals.h"
#include "online/save/GameSaveManager.h"
#include "tests/support/engine/EngineFixture.h"

namespace Quorvel::ZR2024 {
namespace {

// The profiles list with six guest places and the looks list with five, over one profile manager.
constexpr const char* c_Screens = R"(name: Profiles
ZR2024.ProfileManager: {}
ZR2024.Quorvel.ProfilesState:
  newProfileDisplay: ./NewProfile
  mainProfileDisplay: ./Main
  guestProfileDisplays: [./G0/Guest, ./G1/Guest, ./G2/Guest, ./G3/Guest, ./G4/Guest, ./G5/Guest]
ZR2024.Quorvel.LooksState:
  newLookDisplay: ./NewLook
  lookDisplays: [./L0, ./L1, ./L2, ./L3, ./L4]
children:
  - {name: NewProfile, ZR2024.NewProfileDisplay: {}}
  - {name: Main, ZR2024.Quorvel.ProfileDisplay: {Main: true}}
  - {name: G0, children: [{name: Guest, ZR2024.Quorvel.ProfileDisplay: {deleteHelper: ./Delete}, children: [{name: Delete}]}]}
  - {name: G1, children: [{name: Guest, ZR2024.Quorvel.ProfileDisplay: {}}]}
  - {name: G2, children: [{name: Guest, ZR2024.Quorvel.ProfileDisplay: {}}]}
  - {name: G3, children: [{name: Guest, ZR2024.Quorvel.ProfileDisplay: {}}]}
  - {name: G4, children: [{name: Guest, ZR2024.Quorvel.ProfileDisplay: {}}]}
  - {name: G5, children: [{name: Guest, ZR2024.Quorvel.ProfileDisplay: {}}]}
  - {name: NewLook, ZR2024.NewLookDisplay: {}}
  - {name: L0, ZR2024.Quorvel.LookDisplay: {helperDelete: ./Delete}, children: [{name: Delete}]}
  - {name: L1, ZR2024.Quorvel.LookDisplay: {}}
  - {name: L2, ZR2024.Quorvel.LookDisplay: {}}
  - {name: L3, ZR2024.Quorvel.LookDisplay: {}}
  - {name: L4, ZR2024.Quorvel.LookDisplay: {}}
)";

// The layout fixes the limits the tests rely on: six guest places plus the main entry, and five
// looks. Only the first guest entry and the first look entry have a delete helper wired.
class ProfileScreensTest : public Testing::EngineFixture {
protected:
    // Only the manager is initialised here. The two list states wait for the tests, because what
    // they show depends on data that is set later.
    ProfileScreensTest() {
        m_Root = Build(c_Screens);
        Manager().InitQv();
    }

    // The three accessors dereference the lookup directly, which relies on c_Screens putting all
    // three components on the root object.
    ProfileManager& Manager() { return *m_Root->GetComponent<ProfileManager>(); }
    ProfilesState& Profiles() { return *m_Root->GetComponent<ProfilesState>(); }
    LooksState& Looks() { return *m_Root->GetComponent<LooksState>(); }

    /// Guests named "Guest 0", "Guest 1", ... with ids 100, 101, ..., loaded as from the save.
    void LoadGuests(int count) {
        // This is the save's own vector, so clearing it drops the guests of an earlier call and
        // lets one test load several counts in turn.
        std::vector<std::shared_ptr<ProfileSaveData>>& guests = CurrentSave().saveAvatars.guestsProfilesData;
        guests.clear();
        for (int position = 0; position < count; ++position) {
            guests.push_back(
                std::make_shared<ProfileSaveData>(100 + position, "Guest " + std::to_string(position), false));
        }
        // Raised last, when the vector is complete, so listeners to the load see every guest.
        GameSaveManager::OnGameLoaded(Engine::Edition::ZR2024).Raise(Quorvel::LoadReturnCode::OK);
    }

    /// The profile being customised, with `count` looks whose ids are their positions.
    std::shared_ptr<ProfileSaveData> Customise(int count, std::int32_t selected) {
        auto profile = std::make_shared<ProfileSaveData>(100, "Mo", false);
        // Drops whatever looks the constructor made; otherwise the ids would not match the
        // positions. The profile is handed to the manager but not added to the save's guests.
        profile->avatarSavedDatas.clear();
        for (int position = 0; position < count; ++position) {
            profile->avatarSavedDatas.push_back(std::make_shared<AvatarSavedData>(position));
        }
        profile->selectedLookId = selected;
        Manager().SetCustomizingProfileData(profile);
        return profile;
    }

    // Declared before m_Root, so the edition scope is entered before the root is built and left
    // only after the root reference is released.
    Engine::EditionScope m_Edition{Engine::Edition::ZR2024};
    Engine::Ref<Engine::GameObject> m_Root;
};

TEST_F(ProfileScreensTest, TheNewProfileEntryShowsOnlyWhileThereIsRoomForAGuest) {
    struct Case {
        int guests;
        bool newShown;
    };
    // Five guests leave one of the six places free, so the entry stays; the sixth guest takes the
    // last place and hides it.
    for (const Case& c : {Case{0, true}, Case{5, true}, Case{6, false}}) {
        LoadGuests(c.guests);
        Profiles().PreStartQv();
        EXPECT_EQ(Profiles().GetNewProfileDisplay()->GetGameObject()->ActiveSelf(), c.newShown) << c.guests;
        const std::vector<ProfileDisplay*> entries = Profiles().GetProfileDisplays();
        // Six guest entries come first, in place order, and the main entry is last; the other
        // tests index the list on that basis.
        ASSERT_EQ(entries.size(), 7U);
        EXPECT_TRUE(entries.back()->Main);
        for (int position = 0; position < 6; ++position) {
            ProfileDisplay* entry = entries[static_cast<std::size_t>(position)];
            // Visibility is read from the parent (G0 to G5), since that is the object switched on
            // and off, not the entry itself.
            EXPECT_EQ(entry->GetTransform()->ParentOrNull()->GetGameObject()->ActiveSelf(), position < c.guests);
            if (position < c.guests) {
                EXPECT_EQ(entry->Index, position);
                EXPECT_EQ(entry->Profile->name, "Guest " + std::to_string(position));
            }
        }
    }
}

TEST_F(ProfileScreensTest, ABlankNameTakesTheFirstFreeDefaultNameAndTheGuestJoinsTheSaveWhenSaved) {
    LoadGuests(0);
    // Takes the first two default names, so numbers 0 and 1 are used up and the next free one is
    // 2. The load event is raised again because the list was replaced after LoadGuests.
    CurrentSave().saveAvatars.guestsProfilesData = {std::make_shared<ProfileSaveData>(5, "New Profile 0", false),
                                                    std::make_shared<ProfileSaveData>(6, "New Profile 1", false)};
    GameSaveManager::OnGameLoaded(Engine::Edition::ZR2024).Raise(Quorvel::LoadReturnCode::OK);

    const std::shared_ptr<ProfileSaveData> made = Profiles().CreateNamedProfile(std::string("   "));
    ASSERT_TRUE(made);
    EXPECT_EQ(made->name, "New Profile 2");
    EXPECT_FALSE(made->used);
    // The id of the profile's only look, which marks that look as the one being made.
    EXPECT_EQ(made->newAvatarId, 0);
    ASSERT_EQ(made->avatarSavedDatas.size(), 1U);
    EXPECT_EQ(made->avatarSavedDatas[0]->id, 0);
    EXPECT_GT(made->id, 0);
    EXPECT_EQ(Manager().CustomizingProfileData(), made);
    // Creating a profile only makes it the customised one; the save still holds the two earlier
    // guests until SaveProfile is called.
    EXPECT_EQ(CurrentSave().saveAvatars.guestsProfilesData.size(), 2U);

    // The first save returns -1 and appends the record. The second finds it already there, returns
    // its position 2 behind the two older guests, and adds nothing.
    EXPECT_EQ(ProfilesState::SaveProfile(made), -1);
    EXPECT_EQ(ProfilesState::SaveProfile(made), 2);
    EXPECT_EQ(CurrentSave().saveAvatars.guestsProfilesData.size(), 3U);
    EXPECT_EQ(ProfilesState::SaveProfile(Manager().MainProfile()->Data), 0);
    EXPECT_EQ(Profiles().CreateNamedProfile(std::string("Zoe"))->name, "Zoe");
}

TEST_F(ProfileScreensTest, DeletingAGuestRenumbersTheOthersAndFreesItsPlayers) {
    LoadGuests(3);
    // The slots hold profile ids, not list positions: 101 is Guest 1 and 102 is Guest 2. Deleting
    // Guest 1 must turn only its slot into -1, while 102 stays although that guest moves up a
    // position.
    CurrentSave().saveCore.currentProfilesConfiguration = {0, 101, 102, -1};
    Profiles().PreStartQv();
    const std::shared_ptr<ProfileSaveData> middle = CurrentSave().saveAvatars.guestsProfilesData[1];

    // Position 0 holds Guest 0, so position and record disagree.
    Profiles().DeleteGuestProfile(0, middle);  // a position that no longer holds the record deletes nothing
    EXPECT_EQ(CurrentSave().saveAvatars.guestsProfilesData.size(), 3U);

    Profiles().DeleteGuestProfile(1, middle);
    ASSERT_EQ(CurrentSave().saveAvatars.guestsProfilesData.size(), 2U);
    EXPECT_EQ(Manager().AllGuestsProfiles().size(), 2U);
    EXPECT_EQ(CurrentSave().saveCore.currentProfilesConfiguration, (std::array<std::int32_t, 4>{0, -1, 102, -1}));
    const std::vector<ProfileDisplay*> entries = Profiles().GetProfileDisplays();
    // Guest 2 moves from position 2 to 1, and its entry follows without another PreStartQv: the
    // deletion itself refreshes the list.
    EXPECT_EQ(entries[1]->Index, 1);
    EXPECT_EQ(entries[1]->Profile->name, "Guest 2");

    // Renaming ignores blanks.
    Profiles().OpenRenameKeyboard(entries[0]);
    Profiles().RenameProfile(std::string(" \t"));
    Profiles().RenameProfile(std::nullopt);
    EXPECT_EQ(entries[0]->Profile->name, "Guest 0");
    Profiles().RenameProfile(std::string("Ada"));
    EXPECT_EQ(CurrentSave().saveAvatars.guestsProfilesData[0]->name, "Ada");
}

TEST_F(ProfileScreensTest, TheLooksListHidesWhatTheProfileDoesNotHave) {
    struct Case {
        int looks;
        bool newShown;
        bool canDelete;
    };
    // One look cannot be deleted because it is the last, four leave a place for a new one, and
    // five fill the list.
    for (const Case& c : {Case{1, true, false}, Case{4, true, true}, Case{5, false, true}}) {
        // The last look is the selected one, so in each case exactly one visible entry must report
        // Selected.
        Customise(c.looks, c.looks - 1);
        Looks().PreStartQv();
        EXPECT_EQ(Looks().GetNewLookDisplay()->GetGameObject()->ActiveSelf(), c.newShown) << c.looks;
        for (int position = 0; position < 5; ++position) {
            const LookDisplay& entry = *Looks().GetLookDisplays()[static_cast<std::size_t>(position)];
            EXPECT_EQ(entry.GetGameObject()->ActiveSelf(), position < c.looks);
            if (position < c.looks) {
                EXPECT_EQ(entry.Selected, position == c.looks - 1);
                EXPECT_EQ(entry.CanDelete(), c.canDelete);
            }
        }
        EXPECT_EQ(Looks().GetSelectedLook(), Looks().GetLookDisplays()[static_cast<std::size_t>(c.looks - 1)].Get());
        // Only L0 has a helper in the layout, and it is shown in each case, so its helper can
        // stand for the delete rule.
        EXPECT_EQ(Looks().GetLookDisplays()[0]->helperDelete->ActiveSelf(), c.canDelete);
    }
}

TEST_F(ProfileScreensTest, DeletingALookRenumbersAndKeepsTheSelectionOnItsLook) {
    // Ids equal positions here, so look 3 is the worn one. Its pointer is kept because the ids are
    // about to change.
    const std::shared_ptr<ProfileSaveData> profile = Customise(4, 3);
    const std::shared_ptr<AvatarSavedData> worn = profile->avatarSavedDatas[3];
    Looks().DeleteLook(profile->avatarSavedDatas[1]);
    ASSERT_EQ(profile->avatarSavedDatas.size(), 3U);
    for (std::size_t position = 0; position < 3; ++position) {
        EXPECT_EQ(profile->avatarSavedDatas[position]->id, static_cast<std::int32_t>(position));
    }
    // Removing look 1 leaves the old looks 0, 2 and 3, renumbered 0, 1 and 2. The worn look goes
    // from id 3 to id 2, and the selected id has to move with it to keep pointing at the same
    // record.
    EXPECT_EQ(profile->selectedLookId, 2);
    EXPECT_EQ(profile->SelectedAvatarSaved(), worn);

    Looks().DeleteLook(worn);  // the worn look: the first one is worn instead
    EXPECT_EQ(profile->selectedLookId, 0);
    // The id matches an existing look but the record is a different object, so looks are matched
    // by identity and nothing is removed.
    Looks().DeleteLook(std::make_shared<AvatarSavedData>(0));  // not the profile's
    EXPECT_EQ(profile->avatarSavedDatas.size(), 2U);
    // Takes the count from two to one. The next call names the record now at position 0 and is
    // refused.
    Looks().DeleteLook(profile->avatarSavedDatas[0]);
    Looks().DeleteLook(profile->avatarSavedDatas[0]);  // the last look stays
    EXPECT_EQ(profile->avatarSavedDatas.size(), 1U);
}

TEST_F(ProfileScreensTest, ANewLookIsSelectedAndMarkedAsTheOneBeingMade) {
    // Two looks with ids 0 and 1, the second one worn, so the new look gets id 2, the old count.
    const std::shared_ptr<ProfileSaveData> profile = Customise(2, 1);
    const std::shared_ptr<AvatarSavedData> look = Looks().CreateNamedLook();
    ASSERT_EQ(profile->avatarSavedDatas.size(), 3U);
    EXPECT_EQ(profile->avatarSavedDatas[2], look);
    EXPECT_EQ(look->id, 2);
    EXPECT_EQ(profile->selectedLookId, 2);
    EXPECT_EQ(profile->newAvatarId, 2);
    // Keeps the selection from before the new look was made.
    EXPECT_EQ(profile->previousLookId, 1);

    Looks().EditLook(0);
    // Editing moves the selection in the same way: 2 becomes the previous look and 0 the selected
    // one. newAvatarId falls back to -1, as an existing look is not one being made.
    EXPECT_EQ(profile->previousLookId, 2);
    EXPECT_EQ(profile->selectedLookId, 0);
    EXPECT_EQ(profile->newAvatarId, -1);
}

TEST_F(ProfileScreensTest, TheMainProfilesPublicLookFollowsItsSelectionAndAGuestsLeavesItAlone) {
    LoadGuests(1);
    // A reference into the save; the manager's main profile data leads to the same record, so
    // selections made through the looks list can be read back here.
    ProfileSaveData& main = CurrentSave().saveSharedWritable.mainProfileData;
    main.avatarSavedDatas = {std::make_shared<AvatarSavedData>(0), std::make_shared<AvatarSavedData>(1),
                             std::make_shared<AvatarSavedData>(2)};
    main.selectedLookId = 1;
    Manager().SetCustomizingProfileData(Manager().MainProfile()->Data);
    // Emptied so that a value found later can only have been written by SelectLook. The same is
    // done before the repeated selection below.
    CurrentSave().saveIdentity.avatar = nullptr;

    Looks().SelectLook(2, false);
    EXPECT_EQ(main.selectedLookId, 2);
    EXPECT_EQ(CurrentSave().saveIdentity.avatar, main.avatarSavedDatas[2]);
    CurrentSave().saveIdentity.avatar = nullptr;
    Looks().SelectLook(2, false);  // already selected: nothing
    EXPECT_EQ(CurrentSave().saveIdentity.avatar, nullptr);
    // The second argument forces the work even though look 2 is already selected, so the public
    // look is written again.
    Looks().SelectLook(2, true);
    EXPECT_EQ(CurrentSave().saveIdentity.avatar, main.avatarSavedDatas[2]);

    // A guest's choice, even of a look with the main look's id, is not the player's public look.
    const std::shared_ptr<ProfileSaveData> guest = Customise(3, 1);
    Looks().SelectLook(2, false);
    EXPECT_EQ(guest->selectedLookId, 2);
    // Still the main profile's look from the forced call above. Both looks have id 2, so only
    // comparing pointers can tell them apart.
    EXPECT_EQ(CurrentSave().saveIdentity.avatar, main.avatarSavedDatas[2]);
    EXPECT_NE(CurrentSave().saveIdentity.avatar, guest->avatarSavedDatas[2]);
}

TEST_F(ProfileScreensTest, ThePlayersRowShowsOnlyTheGuestsWhoSingBesideTheMainProfile) {
    // As many guests as there are slots, so in the first half only the number of players can hide
    // a slot.
    LoadGuests(3);
    const Engine::Ref<Engine::GameObject> row = Build(R"(name: Players
ZR2024.Quorvel.PlayersHelper: {guestsAvatars: [./P2, ./P3, ./P4]}
children:
  - {name: P2, Quorvel.AvatarItem: {}}
  - {name: P3, Quorvel.AvatarItem: {}}
  - {name: P4, Quorvel.AvatarItem: {}}
)");
    PlayersHelper& players = *row->GetComponent<PlayersHelper>();
    const auto shown = [&row](const char* slot) {
        return row->GetTransform()->Find(slot)->GetGameObject()->ActiveSelf();
    };

    ::ZR2024::QBGame::GameGlobals::SetNumHumanPlayers(2);
    ::ZR2024::QBGame::GameGlobals::SetNumBots(0);
    // Two humans and no bots make two players: the main profile and one guest, who takes P2.
    players.Init();
    EXPECT_TRUE(shown("P2"));
    EXPECT_FALSE(shown("P3"));
    EXPECT_FALSE(shown("P4"));

    // A bot counts as a player, and a slot without a guest stays hidden.
    LoadGuests(1);
    ::ZR2024::QBGame::GameGlobals::SetNumBots(2);
    // Two humans and two bots make four players, enough for all three slots, but with a single
    // guest loaded only P2 can be filled.
    players.Init();
    EXPECT_TRUE(shown("P2"));
    EXPECT_FALSE(shown("P3"));
    EXPECT_FALSE(shown("P4"));
}

TEST_F(ProfileScreensTest, TheLooksPopUpShowsOnlyTheLooksThatExist) {
    Engine::Ref<Engine::GameObject> popUp = Build(R"(name: Pop
ZR2024.Quorvel.LooksPopUp:
  lookDisplays: [./L0, ./L1, ./L2, ./L3, ./L4]
children:
  - {name: L0, ZR2024.Quorvel.LookDisplay: {}}
  - {name: L1, ZR2024.Quorvel.LookDisplay: {}}
  - {name: L2, ZR2024.Quorvel.LookDisplay: {}}
  - {name: L3, ZR2024.Quorvel.LookDisplay: {}}
  - {name: L4, ZR2024.Quorvel.LookDisplay: {}}
)");
    LooksPopUp& list = *popUp->GetComponent<LooksPopUp>();
    const std::shared_ptr<ProfileSaveData> profile = Customise(2, 0);
    // Init hands over the profile first, since the previews and the entries are both worked out
    // from its looks.
    list.Init(nullptr, profile);
    list.SetAvatarPreviews();
    list.SetDisplays();
    EXPECT_TRUE(list.AvatarPreviews[1]);
    // The preview list still has a place for a look the profile lacks; it is just empty.
    EXPECT_FALSE(list.AvatarPreviews[2]);
    for (std::size_t position = 0; position < 5; ++position) {
        EXPECT_EQ(list.lookDisplays[position]->GetGameObject()->ActiveSelf(), position < 2) << position;
    }
}

TEST_F(ProfileScreensTest, OnlyAGuestIsAskedAboutAndOnlyOnce) {
    // Built before Instance() is asked for, and held until the end so that the question outlives
    // each call below.
    Engine::Ref<Engine::GameObject> question = Build("name: Question\nZR2024.YesNoPopUp: {}");
    LoadGuests(2);
    Profiles().PreStartQv();
    const std::vector<ProfileDisplay*> entries = Profiles().GetProfileDisplays();
    const Engine::Ref<YesNoPopUp> yesNo = YesNoPopUp::Instance();
    ASSERT_TRUE(yesNo);

    Profiles().OpenDeletePopup(entries.back());  // the main entry
    EXPECT_FALSE(yesNo->Opened());
    Profiles().OpenDeletePopup(entries[1]);
    EXPECT_TRUE(yesNo->Opened());
    // If this call replaced the subject, the final confirmation would delete Guest 0 instead of
    // Guest 1.
    Profiles().OpenDeletePopup(entries[0]);  // ignored while open
    // The close handler is called directly with the answer, and refusing leaves both guests in the
    // save.
    Profiles().YesNoPopUp_OnOnPopUpClosed(false);
    EXPECT_EQ(CurrentSave().saveAvatars.guestsProfilesData.size(), 2U);
    // Confirming deletes Guest 1, the one first asked about, so Guest 0 is what remains.
    Profiles().YesNoPopUp_OnOnPopUpClosed(true);
    ASSERT_EQ(CurrentSave().saveAvatars.guestsProfilesData.size(), 1U);
    EXPECT_EQ(CurrentSave().saveAvatars.guestsProfilesData[0]->name, "Guest 0");
}

TEST_F(ProfileScreensTest, TheProfilesScreenOpensOnTheLooksOnlyForAProfileBeingCustomised) {
    const Engine::Ref<Engine::GameObject> object = Build(R"(name: Menu
ZR2024.Quorvel.ProfileMenu: {firstState: ./List, profilesState: ./List, toLooks: {type: BooleanVariable, value: true}}
children:
  - {name: List, ZR2024.Quorvel.MachineState.MSState: {}}
)");
    ProfileMenu& menu = *object->GetComponent<ProfileMenu>();
    // The layout starts toLooks as true, so the false read after PreAwake proves that the menu
    // itself resets it when no profile is being customised.
    Manager().SetCustomizingProfileData(nullptr);
    menu.PreAwake(0);
    EXPECT_FALSE(menu.toLooks->Value());

    // Set back by hand after the reset above. With a profile being customised, PreAwake must leave
    // it true.
    menu.toLooks->SetValue(true);
    Customise(1, 0);
    menu.PreAwake(0);
    EXPECT_TRUE(menu.toLooks->Value());

    // Without a tutorial it starts on its first state.
    menu.StartScene();
    // Compares with the state component on the List child, which the layout names as firstState.
    ASSERT_EQ(menu.currentState.Get(), Find("List")->GetComponent<MSState>().Get());
    EXPECT_FALSE(menu.FromTutorial());
}

}  // namespace
}  // namespace Quorvel::ZR2024
