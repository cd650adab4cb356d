#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>

#include "app/edition/GameManagerApp.h"
#include "app/save/DeviceId.h"
#include "app/states/customization/AvatarCustomizationLookState.h"
#include "app/states/customization/AvatarCustomizationState.h"
#include "app/toolkit/display/LocalizationWrapper.h"
#include "avatar/catalogue/CustomizationAssetsDatabase.h"
#include "avatar/controllers/PlayerAvatarController.h"
#include "avatar/customization/screens/AvatarCustomizationApp.h"
#include "avatar/customization/screens/AvatarDisplay.h"
#include "avatar/customization/screens/AvatarsScreen.h"
#include "avatar/manager/AvatarCustomizationSetup.h"
#include "avatar/manager/AvatarManagerBase.h"
#include "avatar/model/AvatarSavedData.h"
#include "engine/core/reflection/Json.h"
#include "engine/scene/GameObject.h"
#include "game/save/SaveGlobals.h"
#include "game/save/SaveIdentitySections.h"
#include "online/save/GameSaveManager.h"
#include "online/save/UnsentWrite.h"
#include "tests/custom/flow/FlowLog.h"
#include "tests/custom/states/Online2025Fixture.h"
#include "tests/support/shell/ShellFixture.h"
#include "tests/support/standins/StandIns.h"

namespace QBGame {
namespace {

using Quorvel::AvatarManagerBase;
using Quorvel::AvatarSavedData;

/// The 2025 looks edited by touch in the real app, signed in to the backend stand-in, while the backend manager reads
/// the save again every check interval. The save number stays the same, so the reads announce no change.
class KeptEdits2025Test : public Online2025Fixture {
protected:
    /// From the avatar tab into the editor of the saved look with that id.
    void EditLook(std::int32_t id) {
        OpenLooks();
        const auto& looks = dynamic_cast<AvatarCustomizationLookState&>(
            *Screens().GetState(AppKey(EAppState::AvatarCustomizationLooks, Edition())));
        const auto& displays = looks.AvatarsScreen()->AvatarDisplays();
        const auto display = std::find_if(displays.begin(), displays.end(), [id](const auto& shown) {
            return shown->SavedData && shown->SavedData->id == id;
        });
        ASSERT_NE(display, displays.end()) << "look " << id << " is listed";
        // The looks' cards share one name.
        (*display)->GetGameObject()->SetName("EditedLook");
        Tap("EditedLook");
        WaitForTheEditor();
    }

    void CreateLook() {
        OpenLooks();
        Tap("Create Avatar");
        WaitForTheEditor();
    }

    /// Reads the save again by the clock, which must find the save number unchanged.
    void ReloadTheSameSave() {
        const int unchanged = CountLogged("QB_No save change");
        ASSERT_TRUE(ReloadByTheClock());
        EXPECT_EQ(CountLogged("QB_No save change"), unchanged + 1) << "a reload of the app's own save";
    }

    static std::int32_t HairId(const std::string& name) {
        return Quorvel::CustomizationAssetsDatabase::GetIdForName("HA_" + name);
    }

    static bool Wears(const AvatarSavedData& look, std::int32_t item) {
        return std::ranges::find(look.accessoryIDs, item) != look.accessoryIDs.end();
    }

    /// The looks that the backend holds.
    std::vector<std::shared_ptr<AvatarSavedData>> BackendLooks() {
        return Engine::Json::FromJson<Quorvel::SaveAvatars>(standIns.Command("backend get 2025 saveavatars"))
            .avatarsData;
    }

    /// The look with that id wears the item, on the backend and in the app.
    void ExpectEverywhere(std::int32_t id, const std::string& hair) {
        const auto looks = BackendLooks();
        const auto stored = std::ranges::find_if(looks, [id](const auto& look) { return look && look->id == id; });
        ASSERT_NE(stored, looks.end()) << "the backend holds look " << id;
        EXPECT_TRUE(Wears(**stored, HairId(hair))) << "the backend's look " << id << " wears " << hair;
        const std::shared_ptr<AvatarSavedData> shown = AvatarManagerBase::Instance()->GetASDForAvatarID(id);
        ASSERT_TRUE(shown);
        EXPECT_TRUE(Wears(*shown, HairId(hair))) << "the app's look " << id << " wears " << hair;
    }

    /// What the editor's avatar wears, as it would be saved.
    static AvatarSavedData Worn() {
        AvatarSavedData worn(0);
        AvatarManagerBase::Instance()
            ->GetPlayerAvatarController(AvatarManagerBase::c_CustomizationSlot)
            ->SaveToASD(worn);
        return worn;
    }

    static void ExpectTheSameLook(const AvatarSavedData& look, const AvatarSavedData& expected, const char* where) {
        EXPECT_EQ(look.accessoryIDs, expected.accessoryIDs) << where;
        EXPECT_EQ(look.blendshapeIDs, expected.blendshapeIDs) << where;
        EXPECT_EQ(look.titleID, expected.titleID) << where;
    }

    /// Saves the editor's look by its back button while the backend refuses every write, and closes the error
    /// pop-up that tells the player.
    void SaveRefused() {
        standIns.Command("fail UpdateUserData 503 always");
        const std::string failed = LocalizationWrapper::GetLocalizedText("PlayfabSaveFailed");
        ExpectError(failed);
        const int refused = CountLogged("UpdateUserData Error");
        Tap("Header/Back");
        Wait(0.5);
        ASSERT_TRUE(IsShown("PopUpText")) << "leaving with a change asks whether to save";
        Tap("ValidateButton");
        ASSERT_TRUE(WaitForScreen(EAppState::AvatarCustomizationLooks));
        ASSERT_TRUE(WaitUntilReal([&] { return CountLogged("UpdateUserData Error") > refused; }, 20.0));
        Wait(0.5);
        ASSERT_TRUE(IsShown("ErrorPopUp/PopUpText")) << "the player is told that the save was refused";
        EXPECT_EQ(Label("PopUpText"), failed + "\n");
        Tap("CloseButton");
        Wait(0.5);
        EXPECT_EQ(TopScreen(), EAppState::AvatarCustomizationLooks);
    }

    /// The four sections that the phone writes, without the headers that every write stamps, from a save's texts.
    template <class TextOf>
    static std::map<std::string, Engine::Node> WrittenSections(TextOf textOf) {
        std::map<std::string, Engine::Node> sections;
        for (const std::string_view key : Quorvel::SaveGlobals::WrittenKeys()) {
            Engine::Node section = Engine::Json::Parse(textOf(std::string(key)));
            section.Remove("header");
            sections[std::string(key)] = std::move(section);
        }
        return sections;
    }

    static std::map<std::string, Engine::Node> AppSections() {
        const Quorvel::SaveGlobals& save = Quorvel::GameSaveManager::Instance(Engine::Edition::ZR2025).GetSaveGlobal();
        return WrittenSections([&save](const std::string& key) { return save.WriteSection(key); });
    }

    std::map<std::string, Engine::Node> BackendSections() {
        return WrittenSections([this](const std::string& key) { return standIns.Command("backend get 2025 " + key); });
    }

    /// The texts of the sections that the phone never writes, as the backend holds them.
    std::vector<std::string> BackendUnwrittenTexts() {
        std::vector<std::string> texts;
        for (const std::string_view key : Quorvel::SaveGlobals::SectionKeys()) {
            const auto& written = Quorvel::SaveGlobals::WrittenKeys();
            if (std::ranges::find(written, key) == written.end()) {
                texts.push_back(standIns.Command("backend get 2025 " + std::string(key)));
            }
        }
        return texts;
    }

    static bool AWriteIsKept() { return std::filesystem::exists(Quorvel::UnsentWrite::DefaultFile()); }

    bool BackendWears(std::int32_t id, const std::string& hair) {
        const std::shared_ptr<AvatarSavedData> look = BackendLook(id);
        return look && Wears(*look, HairId(hair));
    }

    static bool AppWears(std::int32_t id, const std::string& hair) {
        const std::shared_ptr<AvatarSavedData> look = AvatarManagerBase::Instance()->GetASDForAvatarID(id);
        return look && Wears(*look, HairId(hair));
    }

    std::shared_ptr<AvatarSavedData> BackendLook(std::int32_t id) {
        for (const std::shared_ptr<AvatarSavedData>& look : BackendLooks()) {
            if (look && look->id == id) {
                return look;
            }
        }
        return nullptr;
    }
};

TEST_F(KeptEdits2025Test, EditsOfSavedLooksAcrossReloadsAreOnTheBackendAndComeBackAfterARestart) {
    ASSERT_FALSE(AvatarManagerBase::Instance()->AvatarSavedDatas().empty());
    const std::int32_t first = AvatarManagerBase::Instance()->AvatarSavedDatas().front()->id;

    // An edit that a reload spans.
    EditLook(first);
    WearHair("Bob");
    ReloadTheSameSave();
    SaveByBack();
    ExpectEverywhere(first, "Bob");

    // The same look once more, after another reload.
    ReloadTheSameSave();
    EditLook(first);
    WearHair("Afro");
    SaveByBack();
    ExpectEverywhere(first, "Afro");

    // A new look that a reload spans, edited again later.
    CreateLook();
    const std::int32_t created = AvatarManagerBase::Instance()->CustomizationSetup->AvatarID();
    WearHair("Mohawk");
    ReloadTheSameSave();
    SaveByBack();
    ExpectEverywhere(created, "Mohawk");
    ReloadTheSameSave();
    EditLook(created);
    WearHair("Spiky");
    SaveByBack();
    ExpectEverywhere(created, "Spiky");

    Restart();
    StartOnline();
    ExpectEverywhere(first, "Afro");
    ExpectEverywhere(created, "Spiky");
}

TEST_F(KeptEdits2025Test, ARandomLookKeptWithSaveAndLeaveAcrossAReloadIsOnTheBackend) {
    AllowErrors("Unable to find 'Head_M' transform");
    const std::int32_t first = AvatarManagerBase::Instance()->AvatarSavedDatas().front()->id;
    EditLook(first);
    const AvatarSavedData before = Worn();
    Tap("RandomLook");
    Wait(1.5);
    Tap("RandomKeep");
    Wait(1.0);
    const AvatarSavedData kept = Worn();
    ASSERT_NE(kept.accessoryIDs, before.accessoryIDs) << "the random look differs";
    ReloadTheSameSave();

    const int writes = CountLogged("UpdateUserData Success");
    Tap("QuitEditor");
    Wait(1.0);
    Tap("SaveAndQuit");
    ASSERT_TRUE(WaitForScreen(EAppState::AvatarCustomizationLooks));
    ASSERT_TRUE(WaitUntilReal([&] { return CountLogged("UpdateUserData Success") > writes; }, 20.0));
    const std::shared_ptr<AvatarSavedData> stored = BackendLook(first);
    ASSERT_TRUE(stored);
    ExpectTheSameLook(*stored, kept, "on the backend");
    // The looks take their pictures before the app is closed.
    Wait(1.5);

    Restart();
    StartOnline();
    const std::shared_ptr<AvatarSavedData> shown = AvatarManagerBase::Instance()->GetASDForAvatarID(first);
    ASSERT_TRUE(shown);
    ExpectTheSameLook(*shown, kept, "after a restart");
}

TEST_F(KeptEdits2025Test, AnEditThatTheBackendRefusedOutlivesTheReadsAndIsSentOnceTheBackendTakesIt) {
    AllowErrors("UpdateUserData");
    const std::int32_t first = AvatarManagerBase::Instance()->AvatarSavedDatas().front()->id;
    ASSERT_FALSE(BackendWears(first, "Bob"));
    EditLook(first);
    WearHair("Bob");
    ASSERT_NO_FATAL_FAILURE(SaveRefused());

    // The periodic read finds the backend's older copy and keeps the edit, which is sent again and refused again.
    ReloadTheSameSave();
    EXPECT_TRUE(AppWears(first, "Bob")) << "a read keeps the edit that the backend refused";
    EXPECT_FALSE(BackendWears(first, "Bob"));
    EXPECT_FALSE(IsShown("PopUpText")) << "a write that the player did not ask for is refused quietly";

    standIns.Command("heal");
    const int writes = CountLogged("UpdateUserData Success");
    ReloadTheSameSave();
    ASSERT_TRUE(WaitUntilReal([&] { return CountLogged("UpdateUserData Success") > writes; }, 20.0))
        << "the edit goes again once the backend takes writes";
    ExpectEverywhere(first, "Bob");
    // Later reads send nothing more.
    ReloadTheSameSave();
    EXPECT_EQ(CountLogged("UpdateUserData Success"), writes + 1);
    Wait(1.5);

    Restart();
    StartOnline();
    ExpectEverywhere(first, "Bob");
}

TEST_F(KeptEdits2025Test, ANewerSaveOfAnotherDeviceStillReplacesAnEditThatTheBackendRefused) {
    AllowErrors("UpdateUserData");
    const std::int32_t first = AvatarManagerBase::Instance()->AvatarSavedDatas().front()->id;
    EditLook(first);
    WearHair("Bob");
    ASSERT_NO_FATAL_FAILURE(SaveRefused());

    // The console writes the player's save once meanwhile: its number is then the one that the phone's refused write
    // stamped, and the read still brings a save that the app did not make.
    standIns.Command("backend bump 2025");
    standIns.Command("heal");
    const int writes = CountLogged("UpdateUserData Success");
    const int changes = CountLogged("QB_No save change");
    ASSERT_TRUE(ReloadByTheClock());
    EXPECT_EQ(CountLogged("QB_No save change"), changes) << "the newer save is announced as a change";
    EXPECT_FALSE(AppWears(first, "Bob")) << "the console's newer save is the current one";
    ReloadTheSameSave();
    EXPECT_EQ(CountLogged("UpdateUserData Success"), writes) << "the replaced edit is not sent";
    EXPECT_FALSE(BackendWears(first, "Bob"));
}

// The phone's refused writes (the look's, then the editor's opening) and the console's two writes raise the number
// alike: the editor, open again on the refused changes, must still leave when the console's save replaces them, or
// its save would go over it.
TEST_F(KeptEdits2025Test, TheEditorOpenOnARefusedEditLeavesWhenANewerSaveOfTheConsoleReplacesIt) {
    AllowErrors("UpdateUserData");
    const std::int32_t first = AvatarManagerBase::Instance()->AvatarSavedDatas().front()->id;
    EditLook(first);
    WearHair("Bob");
    ASSERT_NO_FATAL_FAILURE(SaveRefused());
    const std::uint32_t refused = Quorvel::GameSaveManager::Instance(Engine::Edition::ZR2025).CoreSaveNumber();
    EditLook(first);
    WearHair("Afro");
    const std::uint32_t editing = Quorvel::GameSaveManager::Instance(Engine::Edition::ZR2025).CoreSaveNumber();

    for (std::uint32_t write = refused - 1; write < editing; ++write) {
        standIns.Command("backend bump 2025");
    }
    standIns.Command("heal");
    ExpectError(LocalizationWrapper::GetLocalizedText("NoPlayfabSave"));
    ASSERT_TRUE(ReloadByTheClock());
    ASSERT_TRUE(WaitUntilReal([this] { return TopScreen() == EAppState::AvatarCustomizationLooks; }, 20.0))
        << "the editor leaves without saving";
    Wait(0.5);
    ASSERT_TRUE(IsShown("ErrorPopUp/PopUpText"));
    EXPECT_EQ(Label("PopUpText"), LocalizationWrapper::GetLocalizedText("NoPlayfabSave") + "\n");
    Tap("CloseButton");
    Wait(0.5);
    EXPECT_FALSE(AppWears(first, "Bob"));
    EXPECT_FALSE(AppWears(first, "Afro"));
    EXPECT_FALSE(BackendWears(first, "Bob"));
    EXPECT_FALSE(BackendWears(first, "Afro"));
}

TEST_F(KeptEdits2025Test, ALookSavedWhileTheBackendRefusesWritesOutlivesQuitsAndIsSentOnceTheBackendTakesThem) {
    AllowErrors("UpdateUserData");
    const std::int32_t first = AvatarManagerBase::Instance()->AvatarSavedDatas().front()->id;
    const std::vector<std::string> unwritten = BackendUnwrittenTexts();
    EditLook(first);
    WearHair("Bob");
    ASSERT_NO_FATAL_FAILURE(SaveRefused());
    const std::map<std::string, Engine::Node> saved = AppSections();
    ASSERT_FALSE(BackendWears(first, "Bob"));
    EXPECT_TRUE(AWriteIsKept());
    // The looks take their pictures before the app is closed.
    Wait(1.5);

    // Closed while the backend still refuses: the next start shows the look from the phone's copy.
    Restart();
    StartOnline();
    EXPECT_TRUE(AppWears(first, "Bob")) << "the refused look comes back after a restart";
    EXPECT_FALSE(BackendWears(first, "Bob"));
    EXPECT_TRUE(AWriteIsKept());
    Wait(1.5);

    // Closed again; by the next start the backend takes writes, and the first read sends the look.
    Restart();
    standIns.Command("heal");
    const int writes = CountLogged("UpdateUserData Success");
    StartOnline();
    ASSERT_TRUE(WaitUntilReal([&] { return CountLogged("UpdateUserData Success") > writes; }, 20.0));
    ExpectEverywhere(first, "Bob");
    EXPECT_FALSE(AWriteIsKept()) << "the copy goes once the backend took the write";
    EXPECT_EQ(BackendSections(), saved) << "nothing else of the save is lost";
    EXPECT_EQ(AppSections(), saved);
    EXPECT_EQ(BackendUnwrittenTexts(), unwritten);
}

TEST_F(KeptEdits2025Test, ANewerSaveOfTheConsoleMadeWhileTheAppWasClosedWinsOverTheKeptLook) {
    AllowErrors("UpdateUserData");
    const std::int32_t first = AvatarManagerBase::Instance()->AvatarSavedDatas().front()->id;
    EditLook(first);
    WearHair("Bob");
    ASSERT_NO_FATAL_FAILURE(SaveRefused());
    Wait(1.5);

    Restart();
    // The console writes the player's save while the phone is closed, and the backend takes writes again.
    standIns.Command("backend bump 2025");
    standIns.Command("heal");
    const std::string consoleCore = standIns.Command("backend get 2025 savecore");
    const int writes = CountLogged("UpdateUserData Success");
    StartOnline();
    EXPECT_FALSE(AppWears(first, "Bob")) << "the console's newer save is the current one";
    EXPECT_FALSE(AWriteIsKept()) << "the newer save drops the copy";
    ReloadTheSameSave();
    EXPECT_EQ(CountLogged("UpdateUserData Success"), writes) << "the kept look is not sent over the newer save";
    EXPECT_EQ(standIns.Command("backend get 2025 savecore"), consoleCore);
    EXPECT_FALSE(BackendWears(first, "Bob"));
}

}  // namespace
}  // namespace QBGame
