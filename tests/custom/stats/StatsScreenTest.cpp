#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/states/AppStateKeys.h"
#include "engine/platform/ShareRequest.h"
#include "tests/support/shell/ShellFixture.h"

namespace QBGame {
namespace {

/// The real app on the statistics tab, with the share sheet replaced by one that keeps what it was handed.
class StatsScreenTest : public Testing::ShellFixture {
protected:
    void OpenStats(Engine::Edition edition) {
        Engine::ShareRequest::SetSheet([this](const Engine::ShareRequest& request) {
            m_Shared.push_back(request.Files());
            return Engine::ShareRequest::Outcome{Engine::ShareResult::Shared, "Pictures"};
        });
        StartApp(edition);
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
};

TEST_F(StatsScreenTest, AFresh2025SaveShowsNoStatsAndCannotShare) {
    OpenStats(Engine::Edition::ZR2025);
    EXPECT_TRUE(IsShown("NoStats"));
    EXPECT_FALSE(IsShown("FavouriteSong"));
    EXPECT_FALSE(IsShown("FavouriteMode"));
    EXPECT_FALSE(CanTap("ShareBtn"));
}

TEST_F(StatsScreenTest, EachTargetSharesAnImageOfItsSize) {
    OpenStats(Engine::Edition::ZR2024);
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
