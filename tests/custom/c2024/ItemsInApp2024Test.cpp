#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/edition/GameManagerApp.h"
#include "app/save/DeviceId.h"
#include "app/states/AppStateKeys.h"
#include "avatar/manager/zr2024/AvatarManagerBase.h"
#include "avatar/profiles/zr2024/ProfileManager.h"
#include "avatar/renderer/zr2024/AvatarRender.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "online/save/GameSaveManager.h"
#include "online/save/SaveOutcome.h"
#include "tests/support/shell/ShellFixture.h"
#include "tests/support/standins/StandIns.h"

namespace QBGame::ZR2024 {
namespace {

using Quorvel::ZR2024::AccessoryType;
using Quorvel::ZR2024::AvatarManagerBase;

/// The 2024 look editor's items in the real app, signed in to the backend stand-in, whose save says how far the
/// player is in each mastery and which items are new. The crown is the reward of level 5 of the pop mastery.
class ItemsInApp2024Test : public Testing::ShellFixture {
protected:
    void SetUp() override {
        AllowErrors("[ReadSongs]");
        AllowErrors("AccessoryProp");
        standIns.Command("backend link " + DeviceId());
        standIns.Command(
            R"(backend set 2024 savesharedwritable '{"Header": {"SaveVersion": 2, "SaveNumber": 12}, )"
            R"("MainProfileData": {"id": 0, "name": "Mira", "used": true, "avatarSavedDatas": [{"id": 0}]}}')");
        SetProgress(2, 75, "HT_Fedora");
        StartApp(Engine::Edition::ZR2024, "QvSplashScreen");
        // Until the app starts the 2024 profile manager, the test starts the one of the game manager.
        Find("ProfileManager")->GetComponent<Quorvel::ZR2024::ProfileManager>()->InitQv();
        ASSERT_TRUE(WaitUntilReal([] { return GameManagerApp::IsOnlineMode(Engine::Edition::ZR2024); }, 20.0));
        ASSERT_TRUE(WaitUntilReal([this] { return Logged("RetrieveUserData Success"); }, 20.0));
        ASSERT_TRUE(WaitUntil([this] { return IsShown("BM_AvatarButton"); }, 10.0));
        Wait(1.0);
        if (IsShown("PopUpText")) {
            Tap("CancelButton");
            Wait(0.5);
        }
    }

    /// The player's level and progress in the pop mastery, and the item that the console marked new. The
    /// renderer reads the new marks once, when it is made.
    void SetProgress(int popLevel, int popProgress, const std::string& newItem) {
        standIns.Command(R"(backend set 2024 savesharedreadable '{"MasteriesSavedData": [{"id": 1, "currentLevel": )" +
                         std::to_string(popLevel) + R"(, "currentProgress": )" + std::to_string(popProgress) +
                         R"(}], "NewPersonalizations": [")" + newItem + R"("]}')");
    }

    /// From the avatar tab into the editor of the main profile's look.
    void OpenEditor() {
        Tap("BM_AvatarButton");
        ASSERT_TRUE(WaitForScreen(EAppState::AvatarCustomizationProfiles));
        Wait(0.5);
        Tap("MainProfile");
        ASSERT_TRUE(WaitForScreen(EAppState::AvatarCustomizationLooks));
        Wait(0.5);
        Tap("Look0/EditButton");
        ASSERT_TRUE(WaitForScreen(EAppState::AvatarCustomization));
        Wait(1.0);
    }

    void OpenHats() {
        Tap("CategoryButtonAccessories");
        Wait(0.5);
        Tap("SubCategoryButtonHats");
        Wait(0.5);
    }

    float Shown(const std::string& hat, const std::string& mark) {
        return Get<Engine::CanvasGroup>("AssetButton" + hat + "/" + mark)->Alpha();
    }

    int WornHat() const {
        return AvatarManagerBase::Instance()
            ->GetAvatarRender(0)
            ->AccessoriesIndex()[static_cast<std::size_t>(AccessoryType::Hats)];
    }

    /// With SHOT_FOLDER set, a picture of the screen for a person to look at.
    void Picture(const std::string& name) const {
        if (const char* folder = std::getenv("SHOT_FOLDER")) {
            Shot(std::filesystem::path(folder) / name);
        }
    }

    /// No text on screen is a term without its translation or an item's raw name.
    void ExpectEveryTextTranslated() {
        for (const std::string& label : Labels()) {
            EXPECT_FALSE(label.starts_with("#")) << label;
            EXPECT_FALSE(label.starts_with("HT_")) << label;
        }
    }

    Testing::StandIns standIns;
};

TEST_F(ItemsInApp2024Test, ALockedItemShowsItsMasteryUntilTheBackendsProgressUnlocksItAndNewItemsAreBadged) {
    OpenEditor();
    Reveal("CategoryButtonAccessories/New");
    EXPECT_TRUE(IsShown("CategoryButtonAccessories/New")) << WhyHidden("CategoryButtonAccessories/New");
    Tap("CategoryButtonAccessories");
    Wait(0.5);
    EXPECT_TRUE(IsShown("SubCategoryButtonHats/New")) << "and on its sub-category";
    Tap("SubCategoryButtonHats");
    Wait(0.5);
    EXPECT_EQ(Shown("HT_Fedora", "New"), 1.0f) << "and on its button";
    ExpectEveryTextTranslated();

    const int before = WornHat();
    EXPECT_EQ(Shown("HT_Crown", "Lock"), 1.0f);
    Tap("AssetButtonHT_Crown");
    Wait(0.3);
    ASSERT_TRUE(IsShown("InfoBubble"));
    EXPECT_EQ(Label("InfoBubble/Name"), "Crown");
    const std::string message = Label("InfoBubble/Message");
    EXPECT_NE(message.find("Reach level 5 in "), std::string::npos) << message;
    EXPECT_TRUE(IsShown("InfoBubble/Progress")) << "the mastery's progress shows";
    EXPECT_TRUE(IsShown("InfoBubble/MasteryIcon")) << "with the icon of the player's level";
    EXPECT_EQ(Get<Engine::Image>("InfoBubble/Progress/Marker")->GetColor(), Engine::Color::White())
        << "the marker takes the pop mastery's colour, which the masteries leave white";
    EXPECT_EQ(WornHat(), before) << "a locked item is not worn";
    ExpectEveryTextTranslated();
    Picture("app-locked.png");

    // Looking at the fedora clears its mark on the button; its sub-category's when the choice moves on.
    Tap("AssetButtonHT_Fedora");
    Wait(0.3);
    EXPECT_EQ(Shown("HT_Fedora", "New"), 0.0f);

    // The console raises the pop mastery past the crown's step; the app reads the save when it is in front again.
    // Wearing the fedora changed the look; leaving drops that.
    Tap("BM_HomeButton");
    Wait(1.0);
    Tap("ZR2024_SaveAvatarPopup/CancelButton");
    ASSERT_TRUE(WaitForScreen(EAppState::Home));
    Wait(0.5);
    SetProgress(6, 320, "HT_Fedora");
    standIns.Command("backend bump 2024");
    const int loads = CountLogged("RetrieveUserData Success");
    Engine::FrameLoop::SendFocus(false);
    Engine::FrameLoop::SendFocus(true);
    ASSERT_TRUE(WaitUntilReal([&] { return CountLogged("RetrieveUserData Success") > loads; }, 20.0));
    Wait(1.0);
    if (IsShown("PopUpText")) {
        Tap("CancelButton");
        Wait(0.5);
    }

    OpenEditor();
    OpenHats();
    EXPECT_EQ(Shown("HT_Crown", "Lock"), 0.0f) << "level 6 unlocks the crown";
    Tap("AssetButtonHT_Crown");
    Wait(0.3);
    EXPECT_FALSE(IsShown("InfoBubble"));
    EXPECT_NE(WornHat(), before);
    EXPECT_EQ(Shown("HT_Crown", "Worn"), 1.0f);
}

TEST_F(ItemsInApp2024Test, ATitleRewardStaysLockedUntilItsMasteryLevelAndTheWornTitleIsMarked) {
    OpenEditor();
    Tap("TitlesButton");
    Wait(0.5);
    Tap("AssetButtonTI_Legend");
    Wait(0.5);
    Tap("TitlesButton");
    Wait(0.5);
    const auto shown = [this](const std::string& title, const std::string& mark) {
        return Get<Engine::CanvasGroup>("AssetButton" + title + "/" + mark)->Alpha();
    };
    EXPECT_EQ(shown("TI_Legend", "Worn"), 1.0f);
    EXPECT_EQ(shown("TI_Legend", "Lock"), 0.0f);
    // The party starter is the reward of level 3 of the pop mastery, where the player is at level 2.
    EXPECT_EQ(shown("TI_PartyStarter", "Lock"), 1.0f);
    EXPECT_EQ(shown("TI_PartyStarter", "Worn"), 0.0f);
    ExpectEveryTextTranslated();
    Picture("app-titles.png");

    Tap("AssetButtonTI_PartyStarter");
    Wait(0.5);
    EXPECT_EQ(shown("TI_Legend", "Worn"), 1.0f) << "a locked title is not worn";
    Tap("CloseTitles");
    Wait(0.5);
    EXPECT_EQ(Label("TitlesButton/Label"), "Legend");
}

TEST_F(ItemsInApp2024Test, AnItemThatClashesWithTheWornHairNamesTheClashAndIsNotWorn) {
    OpenEditor();
    Tap("CategoryButtonPilosity");
    Wait(0.5);
    Tap("SubCategoryButtonHairs");
    Wait(0.5);
    Tap("AssetButtonHA_Curls");
    Wait(0.3);
    Tap("Assets/Bar/Return");
    Wait(0.5);
    Tap("SubCategories/Bar/Return");
    Wait(0.5);
    OpenHats();

    const int before = WornHat();
    EXPECT_EQ(Shown("HT_Cap", "Clash"), 1.0f);
    Tap("AssetButtonHT_Cap");
    Wait(0.3);
    ASSERT_TRUE(IsShown("InfoBubble"));
    EXPECT_EQ(Label("InfoBubble/Name"), "Cap");
    EXPECT_NE(Label("InfoBubble/Message").find("Cannot be worn with: Hair"), std::string::npos)
        << Label("InfoBubble/Message");
    EXPECT_EQ(WornHat(), before);
}

}  // namespace
}  // namespace QBGame::ZR2024
