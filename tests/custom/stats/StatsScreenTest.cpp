#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/edition/GameManagerApp.h"
#include "app/save/DeviceId.h"
#include "app/states/AppStateKeys.h"
#include "avatar/profiles/zr2024/ProfileManager.h"
#include "engine/platform/ShareRequest.h"
#include "engine/ui/controls/Button.h"
#include "online/save/GameSaveManager.h"
#include "online/save/SaveOutcome.h"
#include "tests/support/shell/ShellFixture.h"
#include "tests/support/standins/StandIns.h"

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
        const std::string progress = freshSave ? "[]" : R"([{"id": 5, "level": 3, "progress": 350}])";
        standIns.Command("backend set 2025 savesharedreadable '{\"masteries_data\": " + progress + "}'");
        StartApp(edition, "QvSplashScreen");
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
    const std::vector<std::pair<std::string, std::pair<int, int>>> targets = {
        {"FacebookButton", {2048, 3072}},
        {"InstaButton", {1080, 1350}},
        {"XButton", {1080, 1350}},
        {"TiktokButton", {1080, 1920}},
    };
    for (const auto& [button, size] : targets) {
        SCOPED_TRACE(button);
        Tap("ShareBtn");
        ASSERT_TRUE(WaitForScreen(EAppState::StatsSharingPopup));
        Wait(0.5);
        Tap(button);
        ASSERT_TRUE(WaitForScreen(EAppState::Stats));
        Wait(0.5);
        ASSERT_FALSE(m_Shared.empty());
        ASSERT_EQ(m_Shared.back().size(), 1U);
        const std::filesystem::path& file = m_Shared.back().front().Path;
        EXPECT_EQ(file.filename(), "Image.png");
        EXPECT_EQ(PngSize(file), size);
    }
    EXPECT_EQ(m_Shared.size(), targets.size());
    EXPECT_EQ(CountLogged("Share ended with result \"Shared\" : Pictures"), 4);
}

}  // namespace
}  // namespace QBGame
