#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/edition/GameManagerApp.h"
#include "app/save/DeviceId.h"
#include "engine/core/math/Color.h"
#include "engine/graphics/rendering/Graphics.h"
#include "tests/support/shell/ShellFixture.h"
#include "tests/support/standins/StandIns.h"

namespace QBGame::ZR2024 {
namespace {

/// The saved looks' own pictures on the 2024 profiles list, in the real app signed in to the backend stand-in, which
/// the backend manager reads again every check interval. A picture is judged by what the screen draws in its frame.
class Pictures2024Test : public Testing::ShellFixture {
protected:
    static constexpr const char* c_Mira = "MainProfile/Frame/Preview";
    static constexpr const char* c_Kim = "Guest0/Profile/Frame/Preview";
    static constexpr const char* c_Ada = "Guest1/Profile/Frame/Preview";

    void SetUp() override {
        AllowErrors("[ReadSongs]");
        standIns.Command("backend link " + DeviceId());
        WriteSave(R"({"id": 0})", R"({"id": 77, "name": "Kim", "used": false, "avatarSavedDatas": [{"id": 0}]})");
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

    /// Writes Mira's one look and the guests as another device would, leaving the save numbers as they are.
    void WriteSave(const std::string& miraLook, const std::string& guests) {
        standIns.Command(R"(backend set 2024 savesharedwritable '{"Header": {"SaveVersion": 2, "SaveNumber": 12}, )"
                         R"("MainProfileData": {"id": 0, "name": "Mira", "used": true, "avatarSavedDatas": [)" +
                         miraLook + "]}}'");
        standIns.Command(R"(backend set 2024 saveavatars '{"GuestsProfilesData": [)" + guests + "]}'");
    }

    void OpenProfiles() {
        Tap("BM_AvatarButton");
        ASSERT_TRUE(WaitForScreen(EAppState::AvatarCustomizationProfiles));
        Wait(0.5);
    }

    /// The brightness drawn at a grid of points inside the picture's frame, from 0 to 3.
    static std::vector<float> Drawn(const Engine::Bitmap& screen, const std::string& picture) {
        std::vector<float> brightness;
        for (float x = 0.25f; x <= 0.76f; x += 0.125f) {
            for (float y = 0.25f; y <= 0.76f; y += 0.125f) {
                const Engine::Vector2Int pixel = PointOf(picture, Engine::Vector2(x, y));
                const std::size_t at = 4 * (static_cast<std::size_t>(pixel.y) * screen.Width + pixel.x);
                const Engine::Color colour = Engine::Color32(screen.Bytes.at(at), screen.Bytes.at(at + 1),
                                                             screen.Bytes.at(at + 2), screen.Bytes.at(at + 3));
                brightness.push_back(colour.r + colour.g + colour.b);
            }
        }
        return brightness;
    }

    /// A blank picture leaves its frame one flat colour; a body in it spreads the brightness.
    static bool ShowsABody(const std::vector<float>& brightness) {
        const auto [darkest, brightest] = std::minmax_element(brightness.begin(), brightness.end());
        return *brightest - *darkest > 0.3f;
    }

    /// Whether a good part of the picture is drawn otherwise than before.
    static bool Changed(const std::vector<float>& now, const std::vector<float>& before) {
        int changed = 0;
        for (std::size_t at = 0; at < now.size(); ++at) {
            changed += std::abs(now[at] - before[at]) > 0.15f ? 1 : 0;
        }
        return changed >= 4;
    }

    /// Waits, looking at the screen twice a second, until each picture shows a body; gives the pictures that do not.
    std::vector<std::string> BlankAfterAWhile(const std::vector<std::string>& pictures) {
        std::vector<std::string> blank = pictures;
        for (int look = 0; look < 16 && !blank.empty(); ++look) {
            Wait(0.5);
            const Engine::Bitmap screen = Engine::Graphics::CaptureFrame();
            std::erase_if(blank, [&](const std::string& picture) { return ShowsABody(Drawn(screen, picture)); });
        }
        return blank;
    }

    static std::vector<float> DrawnNow(const std::string& picture) {
        return Drawn(Engine::Graphics::CaptureFrame(), picture);
    }

    /// Waits, looking twice a second, until a good part of the picture is drawn otherwise than before.
    bool ChangesAfterAWhile(const std::string& picture, const std::vector<float>& before) {
        for (int look = 0; look < 16; ++look) {
            Wait(0.5);
            if (Changed(DrawnNow(picture), before)) {
                return true;
            }
        }
        return false;
    }

    Testing::StandIns standIns;
};

TEST_F(Pictures2024Test, LooksReadAgainUnderTheSameSaveNumberShowTheirOwnPictures) {
    OpenProfiles();
    ASSERT_EQ(BlankAfterAWhile({c_Mira, c_Kim}), std::vector<std::string>{});
    const std::vector<float> miraBefore = DrawnNow(c_Mira);

    // Another device gives Mira a hat, glasses and a scarf, and adds the guest Ada, and the next reading of the save
    // finds them under the numbers that the app already holds.
    const std::string dressed =
        R"({"id": 0, "personalizationsIndexes": [0, 1, 0, 0, 1, 1, 1, 0, 4, 0, 0, 0, 1, 0, 0, 0, 0, 2, 0, 2, 2, 0, 0]})";
    WriteSave(dressed, R"({"id": 77, "name": "Kim", "used": false, "avatarSavedDatas": [{"id": 0}]}, )"
                       R"({"id": 78, "name": "Ada", "used": false, "avatarSavedDatas": [)" +
                           dressed + "]}");
    Tap("BM_HomeButton");
    ASSERT_TRUE(WaitForScreen(EAppState::Home));
    ASSERT_TRUE(ReloadByTheClock());
    OpenProfiles();
    ASSERT_TRUE(IsShown("Guest1/Profile"));

    EXPECT_EQ(BlankAfterAWhile({c_Mira, c_Kim, c_Ada}), std::vector<std::string>{});
    EXPECT_TRUE(ChangesAfterAWhile(c_Mira, miraBefore)) << "Mira's picture still shows her previous body";
}

}  // namespace
}  // namespace QBGame::ZR2024
