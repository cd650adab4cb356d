#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>

#include "app/edition/GameManagerApp.h"
#include "app/game/GameAppState.h"
#include "app/save/DeviceId.h"
#include "app/states/AppStateKeys.h"
#include "app/ui/BlackFader.h"
#include "avatar/guide/AvatarGuide.h"
#include "avatar/profiles/zr2024/ProfileManager.h"
#include "engine/content/terms/Terms.h"
#include "engine/core/object/Object.h"
#include "engine/core/time/Time.h"
#include "engine/graphics/textures/RenderTexture.h"
#include "engine/graphics/textures/Texture.h"
#include "engine/graphics/textures/Texture2D.h"
#include "engine/platform/Desktop.h"
#include "engine/platform/ShareRequest.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/canvas/Graphic.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/ui/graphics/Text.h"
#include "online/save/GameSaveManager.h"
#include "online/save/SaveOutcome.h"
#include "tests/support/engine/DrawnAlpha.h"
#include "tests/support/shell/ShellFixture.h"
#include "tests/support/standins/StandIns.h"
#include "tools/driver/Sight.h"

namespace QBGame {
namespace {

/// The real app signed in to the backend stand-in as the console's linked phone, on the statistics tab, with the
/// share sheet replaced by one that keeps what it was handed.
class StatsScreenTest : public Testing::ShellFixture {
protected:
    void OpenStats(Engine::Edition edition, bool freshSave) {
        Engine::ShareRequest::SetSheet([this](const Engine::ShareRequest& request) {
            m_Shared.push_back(request.Files());
            return Engine::ShareRequest::Outcome{Engine::ShareResult::Shared, "Pictures"};
        });
        AllowErrors("[ReadSongs]");
        standIns.Command("backend link " + DeviceId());
        // A fresh save has no progress; the other has progressed in Classic.
        const std::string progress =
            freshSave ? "[]" : fmt::format(R"([{{"id": {}, "level": 3, "progress": 350}}])", m_FavouriteMastery);
        standIns.Command("backend set 2025 savesharedreadable '{\"masteries_data\": " + progress + "}'");
        if (edition == Engine::Edition::ZR2024) {
            Seed2024();
        }
        StartApp(edition, "QvSplashScreen");
        if (edition == Engine::Edition::ZR2024) {
            // Until the app starts the 2024 profile manager, the test starts the one of the game manager.
            Find("ProfileManager")->GetComponent<Quorvel::ZR2024::ProfileManager>()->InitQv();
        }
        // Until the app's scenes hold the avatar and profile managers, this ends a changed save's load for them.
        Quorvel::GameSaveManager::OnGameLoaded(edition).Subscribe(nullptr, [edition](auto) {
            if (edition == Engine::Edition::ZR2025 || Quorvel::ZR2024::ProfileManager::Instance() == nullptr) {
                Quorvel::SaveOutcome::Of(edition).OnSaveLoaded.Raise();
            }
        });
        ASSERT_TRUE(WaitUntilReal([edition] { return GameManagerApp::IsOnlineMode(edition); }, 20.0));
        ASSERT_TRUE(WaitUntilReal([this] { return Logged("RetrieveUserData Success"); }, 20.0));
        ASSERT_TRUE(WaitUntil([this] { return IsShown("BM_StatsButton"); }, 10.0));
        Wait(1.0);
        if (IsShown("PopUpText")) {
            Tap("CancelButton");
            Wait(0.5);
        }
        Tap("BM_StatsButton");
        ASSERT_TRUE(WaitForScreen(EAppState::Stats));
        Wait(0.5);
    }

    /// Folds "Favourite mode" and expects each thing drawn in it to show whole or not at all, the card of its tile
    /// included, which then ends with its own edge at the panel's foot.
    void ExpectTheFoldCutsNoRow() {
        Tap("FavouriteModeLabel");
        Wait(0.6);
        const float panelBottom = PointOf("List/FavouriteMode", {0.5f, 0.0f}).y;
        int whole = 0;
        bool edged = false;
        for (const auto& graphic : Find("List/FavouriteMode")->GetComponentsInChildren<Engine::Graphic>()) {
            const Engine::GameObject& object = *graphic->GetGameObject();
            const auto image = object.GetComponent<Engine::Image>();
            const bool outlined = image && image->OutlineWidth() > 0.0f && image->OutlineColor().a > 0.0f;
            if (graphic->Alpha() <= 0.0f && !outlined) {
                continue;
            }
            const float bottom = Testing::Sight::ScreenPoint(object, {0.5f, 0.0f}).y;
            const float top = Testing::Sight::ScreenPoint(object, {0.5f, 1.0f}).y;
            EXPECT_FALSE(bottom < panelBottom - 0.5f && top > panelBottom + 0.5f)
                << object.Name() << " is cut by the folded panel's lower edge";
            whole += bottom >= panelBottom - 0.5f ? 1 : 0;
            edged = edged || (outlined && std::abs(bottom - panelBottom) <= 0.5f);
        }
        EXPECT_GT(whole, 0);
        EXPECT_TRUE(edged) << "no card ends at the folded panel's lower edge";
    }

    /// The 2025 mastery that has progressed: Classic, unless a test chooses another favourite mode.
    int m_FavouriteMastery = 5;
    /// The 2024 mode mastery that has progressed most: Classic, unless a test chooses the career (8).
    int m_FavouriteMastery2024 = 3;

    /// A 2024 save that has progressed in Classic and in Rock, with two songs of the online list sung in Classic.
    void Seed2024() {
        standIns.Command(
            R"(backend set 2024 savesharedwritable '{"Header": {"SaveVersion": 2, "SaveNumber": 12}, )"
            R"("MainProfileData": {"id": 0, "name": "Mira", "used": true, "avatarSavedDatas": [{"id": 0}]}}')");
        standIns.Command(R"(backend set 2024 savesharedreadable '{"MasteriesSavedData": [)"
                         R"({"id": 0, "currentLevel": 8, "currentProgress": 120}, )"
                         R"({"id": 2, "currentLevel": 3, "currentProgress": 110}, )"
                         R"({"id": )" +
                         std::to_string(m_FavouriteMastery2024) + R"(, "currentLevel": 4, "currentProgress": 150}]}')");
        const std::string classic = R"({"mo": 1, "l": 9, "p": 8, "s": 91000, "m": 4})";
        const std::string other = R"({"mo": 1, "l": 2, "p": 2, "s": 64000, "m": 2})";
        standIns.Command(R"(backend set 2024 savesongs '{"SavedSongs": [)"
                         R"({"id": "copperhearts", "data": [{"mo": 0}, )" +
                         classic + R"(, {"mo": 2}, {"mo": 3}]}, {"id": "lanternbay", "data": [{"mo": 0}, )" + other +
                         R"(, {"mo": 2}, {"mo": 3}]}]}')");
    }

    /// Shares through the pop-up's button, from the statistics screen back to it.
    void ShareAs(const std::string& button) {
        SCOPED_TRACE(button);
        Tap("ShareBtn");
        ASSERT_TRUE(WaitForScreen(EAppState::StatsSharingPopup));
        Wait(0.5);
        Tap(button);
        ASSERT_TRUE(WaitForScreen(EAppState::Stats));
        Wait(0.5);
    }

    void ShareInEverySize() {
        const std::vector<std::pair<std::string, std::pair<int, int>>> targets = {
            {"FacebookButton", {2048, 3072}},
            {"InstaButton", {1080, 1350}},
            {"XButton", {1080, 1350}},
            {"TiktokButton", {1080, 1920}},
        };
        for (const auto& [button, size] : targets) {
            ShareAs(button);
            ASSERT_FALSE(m_Shared.empty());
            ASSERT_EQ(m_Shared.back().size(), 1U);
            const std::filesystem::path& file = m_Shared.back().front().Path;
            EXPECT_EQ(file.filename(), "Image.png");
            EXPECT_EQ(PngSize(file), size);
        }
        EXPECT_EQ(m_Shared.size(), targets.size());
        EXPECT_EQ(CountLogged("Share ended with result \"Shared\" : Pictures"), 4);
    }

    /// The textures and render textures of the sizes that shares have.
    static int SharePictures() {
        const std::set<std::pair<int, int>> sizes = {{2048, 3072}, {1080, 1350}, {1080, 1920}};
        int count = 0;
        for (const Engine::Ref<Engine::Object>& object : Engine::ObjectStore::All()) {
            const auto* texture = dynamic_cast<const Engine::Texture*>(object.Get());
            if (texture != nullptr && sizes.contains({texture->Width(), texture->Height()})) {
                ++count;
            }
        }
        return count;
    }

    /// Width and height from the header of a PNG file.
    static std::pair<int, int> PngSize(const std::filesystem::path& path) {
        std::ifstream file(path, std::ios::binary);
        unsigned char header[24] = {};
        file.read(reinterpret_cast<char*>(header), sizeof(header));
        const auto word = [&header](int at) {
            return (header[at] << 24) | (header[at + 1] << 16) | (header[at + 2] << 8) | header[at + 3];
        };
        return {word(16), word(20)};
    }

    /// From Home through its menu and the settings to the chooser, and on into 2025's Home again.
    void ChooseTheEditionAgain() {
        if (TopScreen() != EAppState::Home) {
            Tap("BM_HomeButton");
            ASSERT_TRUE(WaitForScreen(EAppState::Home));
            Wait(0.8);
        }
        Tap("HomeMenuButton");
        Wait(0.8);
        Tap("SettingsButton");
        ASSERT_TRUE(WaitForScreen(EAppState::SettingsScreen));
        Wait(0.8);
        if (IsShown("KAVRINPromotionPopup")) {
            Tap("KAVRINPromotionPopup/CancelButton");
            Wait(0.8);
        }
        Tap("ChangeVersionButton");
        Wait(0.8);
        Tap("ValidateButton");
        ASSERT_TRUE(WaitFor("ZR2025Button"));
        ASSERT_TRUE(WaitUntil([] { return !BlackFader::IsFading(); }, 2.0));
        Tap("ZR2025Button");
        ASSERT_TRUE(WaitUntil([] { return GameAppState::ActiveSubFsm(Engine::Edition::ZR2025) != nullptr; }, 10.0));
        // The splash waits for the sign-in, which the stand-in answers on the real clock.
        ASSERT_TRUE(WaitUntilReal([this] { return TopScreen() == EAppState::Home; }, 20.0));
        ASSERT_TRUE(WaitUntil([] { return !BlackFader::IsFading(); }, 3.0));
        Wait(1.0);
        if (IsShown("PopUpText")) {
            Tap("CancelButton");
            Wait(0.5);
        }
    }

    /// The 2025 guides that show the player's own avatar, as the statistics screen's does.
    static int PlayerGuides() {
        int count = 0;
        for (const auto& guide : Engine::FindObjectsOfType<Quorvel::AvatarGuide>(true)) {
            if (guide->GetEdition() == Engine::Edition::ZR2025 &&
                guide->context == Quorvel::AvatarGuide::Context::PlayerSelectedAvatar) {
                ++count;
            }
        }
        return count;
    }

    std::vector<std::vector<Engine::ShareRequest::File>> m_Shared;
    Testing::StandIns standIns;
};

TEST_F(StatsScreenTest, AFresh2025SaveShowsNoStatsAndCannotShare) {
    OpenStats(Engine::Edition::ZR2025, true);
    EXPECT_TRUE(IsShown("NoStats"));
    EXPECT_FALSE(IsShown("List/FavouriteSong"));
    EXPECT_FALSE(IsShown("List/FavouriteMode"));
    EXPECT_FALSE(Find("ShareBtn")->GetComponent<Engine::Button>()->Interactable());
}

TEST_F(StatsScreenTest, EachTargetSharesAnImageOfItsSize) {
    OpenStats(Engine::Edition::ZR2025, false);
    ShareInEverySize();
}

// Each way through the edition chooser builds the screens anew, and each new statistics screen loaded a guide of its
// own that was kept across scenes: one more for every switch.
TEST_F(StatsScreenTest, TheScreensBuiltAgainByTheEditionChooserKeepOneGuide) {
    OpenStats(Engine::Edition::ZR2025, true);
    ASSERT_EQ(PlayerGuides(), 1);
    const auto announced = std::make_shared<int>(0);
    Quorvel::AvatarGuide::OnEnableAvatar().Subscribe(nullptr, [announced](auto*, auto, auto context, auto, auto) {
        *announced += context == Quorvel::AvatarGuide::Context::PlayerSelectedAvatar ? 1 : 0;
    });
    for (int round = 0; round < 2; ++round) {
        ChooseTheEditionAgain();
        *announced = 0;
        Tap("BM_StatsButton");
        ASSERT_TRUE(WaitForScreen(EAppState::Stats));
        Wait(0.5);
        EXPECT_EQ(PlayerGuides(), 1) << "round " << round;
        EXPECT_EQ(*announced, 1) << "the screen built again asks for the player's avatar, round " << round;
    }
}

// Each share drew the screen into a new render texture, copied that into a new texture and kept both: tens of
// megabytes for each share, which the random-use test met again and again.
TEST_F(StatsScreenTest, SharingAgainKeepsNoPictureOfTheShareBefore) {
    OpenStats(Engine::Edition::ZR2025, false);
    ShareAs("FacebookButton");
    ShareAs("InstaButton");
    const int pictures = SharePictures();
    for (const char* button : {"FacebookButton", "InstaButton", "TiktokButton", "FacebookButton"}) {
        ShareAs(button);
    }
    EXPECT_EQ(m_Shared.size(), 6U);
    EXPECT_EQ(SharePictures(), pictures);
}

// The exporter's target of 2048 x 3072 pixels took 50 MB on the card, colour and depth, from a share to the end.
TEST_F(StatsScreenTest, AShareLeavesNoPictureOnTheGraphicsCard) {
    OpenStats(Engine::Edition::ZR2025, false);
    ShareAs("FacebookButton");
    int targets = 0;
    for (const Engine::Ref<Engine::Object>& object : Engine::ObjectStore::All()) {
        if (const auto* target = dynamic_cast<const Engine::RenderTexture*>(object.Get());
            target != nullptr && target->Width() == 2048) {
            ++targets;
            EXPECT_FALSE(target->IsCreated());
        }
    }
    EXPECT_EQ(targets, 1);
}

TEST_F(StatsScreenTest, The2024ScreenShowsTheMainProfilesRecapAndSharesIt) {
    OpenStats(Engine::Edition::ZR2024, false);
    EXPECT_EQ(Label("PlayerRecap/Identity/Texts/Name"), "Mira");
    EXPECT_EQ(Label("PlayerRecap/Identity/Level/Value"), "8");
    EXPECT_EQ(Label("PlayerRecap/GenreApp/Texts/Name"), "Rock");
    EXPECT_EQ(Label("PlayerRecap/Artists/Artist0"), "The Vell Brothers");
    EXPECT_EQ(Label("PlayerRecap/Artists/Artist1"), "Mira Solen");
    EXPECT_EQ(Label("PlayerRecap/FavouriteSong/Row/Texts/Title"), "Copper Hearts");
    EXPECT_EQ(Label("PlayerRecap/FavouriteSong/Row/Count/Value"), "8");
    EXPECT_EQ(Label("PlayerRecap/FavouriteMode/Block/Classic(Clone)/Song0/Texts/Title"), "Copper Hearts");
    EXPECT_EQ(Label("PlayerRecap/FavouriteMode/Block/Classic(Clone)/Song1/Texts/Title"), "Lantern Bay");
    // The cover of the online song arrives from the content server.
    const auto cover = Find("PlayerRecap/FavouriteSong/Row/Cover")->GetComponent<Engine::Image>();
    EXPECT_TRUE(WaitUntilReal([&cover] { return cover->GetSprite() != nullptr; }, 10.0));
    EXPECT_TRUE(Find("ShareBtn")->GetComponent<Engine::Button>()->Interactable());
    // The identity card shows the picture of the main profile's look.
    ASSERT_TRUE(IsShown("PlayerRecap/Identity/Avatar/AvatarIcon"));
    const Engine::Ref<Engine::Texture2D> picture = Quorvel::ZR2024::ProfileManager::Instance()->AvatarTextureMain();
    ASSERT_TRUE(picture);
    EXPECT_EQ(Find("PlayerRecap/Identity/Avatar/AvatarIcon")->GetComponent<Engine::RawImage>()->GetTexture().Get(),
              static_cast<Engine::Texture*>(picture.Get()));
    ShareInEverySize();
    EXPECT_FALSE(Logged("Profile Manager null"));
}

class StatsScreenEditionTest : public StatsScreenTest, public testing::WithParamInterface<Engine::Edition> {};

// The list ran down to the share button's glow, and the row under "Favourite mode" showed there half drawn at first
// sight.
TEST_P(StatsScreenEditionTest, TheListEndsAMarginAboveTheShareButtonWithNoRowCutThere) {
    OpenStats(GetParam(), false);
    const float shareTop = PointOf("ShareBtn", {0.5f, 1.0f}).y;
    const float listBottom = PointOf("List/Viewport", {0.5f, 0.0f}).y;
    EXPECT_GE(listBottom - shareTop, 48.0f);
    for (const auto& text : Find("List/Viewport/Content")->GetComponentsInChildren<Engine::Text>()) {
        const Engine::GameObject& object = *text->GetGameObject();
        const float bottom = Testing::Sight::ScreenPoint(object, {0.5f, 0.0f}).y;
        const float top = Testing::Sight::ScreenPoint(object, {0.5f, 1.0f}).y;
        EXPECT_FALSE(bottom < listBottom && top > listBottom) << text->GetText() << " is cut by the list's lower edge";
    }
}

// The 2024 picture draws its recap smaller than the screen's; the heading kept the full width and stood out to the
// left of the cards.
TEST_P(StatsScreenEditionTest, TheSharedPicturesHeadingStartsAtTheCardsLeftEdge) {
    OpenStats(GetParam(), false);
    const auto corners = [this](std::string_view query) {
        return Engine::RectTransform::Of(Find(query).Get())->WorldCorners();
    };
    const auto card = corners("Page/PlayerRecap/Identity");
    const float cardWidth = card[2].x - card[0].x;
    EXPECT_NEAR(corners("Page/Heading")[0].x, card[0].x, cardWidth * 0.01f);
}

// The panels sat in the recap's column, which set their height back at every layout pass: a tap on a heading
// changed nothing that could be seen.
TEST_P(StatsScreenEditionTest, TheHeadingsFoldAndUnfoldTheirPanelsAndTheColumnFollows) {
    OpenStats(GetParam(), false);
    const auto height = [this](std::string_view query) {
        return PointOf(query, {0.5f, 1.0f}).y - PointOf(query, {0.5f, 0.0f}).y;
    };
    // The favourite mode's best songs show on the first screen, without scrolling.
    EXPECT_TRUE(IsShown("List/FavouriteMode/Song0"));
    const float open = height("List/FavouriteMode");
    const float songTop = PointOf("List/FavouriteSong", {0.5f, 1.0f}).y;

    Tap("FavouriteModeLabel");
    Wait(0.6);
    EXPECT_NEAR(height("List/FavouriteMode"), open - 250.0f, 1.0f);
    EXPECT_NEAR(PointOf("List/FavouriteSong", {0.5f, 1.0f}).y, songTop + 250.0f, 1.0f);
    Tap("FavouriteModeLabel");
    Wait(0.6);
    EXPECT_NEAR(height("List/FavouriteMode"), open, 1.0f);

    Reveal("List/FavouriteSong/Row");
    const float songOpen = height("List/FavouriteSong");
    Tap("FavouriteSongLabel");
    Wait(0.6);
    EXPECT_LT(height("List/FavouriteSong"), songOpen - 100.0f);
    EXPECT_FALSE(IsShown("List/FavouriteSong/Row")) << "the folded panel clips its row";
    Tap("FavouriteSongLabel");
    Wait(0.6);
    EXPECT_NEAR(height("List/FavouriteSong"), songOpen, 1.0f);
    EXPECT_TRUE(IsShown("List/FavouriteSong/Row"));
}

// "Favourite mode" folded through the middle of a song row, which then showed its title and medal sliced; later the
// rows came whole, but the tile's card lost its lower edge to the fold.
TEST_P(StatsScreenEditionTest, TheFoldedFavouriteModeShowsItsRowsWholeOrNotAtAll) {
    OpenStats(GetParam(), false);
    ExpectTheFoldCutsNoRow();
}

// The sharing pop-up lay under the bottom bar, which stayed bright and took taps beside its dimming.
TEST_P(StatsScreenEditionTest, TheSharingPopUpCoversTheBottomBar) {
    OpenStats(GetParam(), false);
    ASSERT_TRUE(CanTap("BM_StatsButton"));
    Tap("ShareBtn");
    ASSERT_TRUE(WaitForScreen(EAppState::StatsSharingPopup));
    Wait(0.5);
    EXPECT_FALSE(CanTap("BM_StatsButton"));
}

// With nothing on the desktop to open the picture, a box of the desktop's own said so and held the frame loop until
// it was clicked: the sharing pop-up stayed half faded, and nothing else ran.
TEST_P(StatsScreenEditionTest, APictureThatNothingOpensIsToldInTheAppsPopUpWhileTheFramesGoOn) {
    OpenStats(GetParam(), false);
    Engine::ShareRequest::SetSheet({});
    std::vector<std::string> handed;
    Engine::Desktop::SetOpener([&handed](const std::string& target) {
        handed.push_back(target);
        return false;
    });
    Tap("ShareBtn");
    ASSERT_TRUE(WaitForScreen(EAppState::StatsSharingPopup));
    Wait(0.5);
    Tap("FacebookButton");
    ASSERT_TRUE(WaitUntil([this] { return IsShown("PopUpText"); }, 3.0));
    ASSERT_EQ(handed.size(), 1U);
    EXPECT_NE(Label("PopUpText").find("\n" + handed[0]), std::string::npos) << Label("PopUpText");
    if (GetParam() == Engine::Edition::ZR2025) {
        EXPECT_TRUE(IsShown("text:" + *Engine::Terms::TryTranslate("Desktop/CannotOpen/Title")));
    }
    EXPECT_TRUE(Logged("Share ended with result \"NotShared\""));

    // The notice fades in over the frames that follow it.
    const int shownAt = Engine::Time::FrameCount();
    const float fading = Testing::DrawnAlpha("PopUpText");
    Wait(1.0);
    EXPECT_GE(Engine::Time::FrameCount() - shownAt, 60);
    EXPECT_LT(fading, 0.9F);
    EXPECT_GT(Testing::DrawnAlpha("PopUpText"), 0.99F);
    EXPECT_FALSE(CanTap("ShareBtn"));

    Tap("CloseButton");
    ASSERT_TRUE(WaitForScreen(EAppState::Stats));
    Wait(0.5);
    EXPECT_FALSE(IsShown("PopUpText"));
    EXPECT_TRUE(CanTap("ShareBtn"));
}

/// The 2025 statistics with another favourite mode: Feat, the local stage or the main stage.
class StatsFoldTest : public StatsScreenTest, public testing::WithParamInterface<int> {};

TEST_P(StatsFoldTest, EachFavouriteModesTileFoldsWhole) {
    m_FavouriteMastery = GetParam();
    OpenStats(Engine::Edition::ZR2025, false);
    ExpectTheFoldCutsNoRow();
}

INSTANTIATE_TEST_SUITE_P(Modes, StatsFoldTest, testing::Values(6, 7, 8));

// A 2024 career took the tile's place without the tile's card: a sliver of that card lay under it, and the fold took
// the career and the foot of "Favourite mode" itself.
TEST_F(StatsScreenTest, The2024CareerShowsItsOwnCardAndFoldsWhole) {
    m_FavouriteMastery2024 = 8;
    OpenStats(Engine::Edition::ZR2024, false);
    ASSERT_TRUE(IsShown("FavouriteMode/Block/Career(Clone)"));
    EXPECT_FALSE(IsShown("List/FavouriteMode/Card")) << "the tile's card lies under the career's";
    ExpectTheFoldCutsNoRow();
}

INSTANTIATE_TEST_SUITE_P(Editions, StatsScreenEditionTest,
                         testing::Values(Engine::Edition::ZR2025, Engine::Edition::ZR2024),
                         [](const testing::TestParamInfo<Engine::Edition>& info) {
                             return std::string(Engine::EditionName(info.param));
                         });

}  // namespace
}  // namespace QBGame
