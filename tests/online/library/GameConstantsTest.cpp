/*
 * Compares the constants of the two editions: which server paths they share, which differ, and
 * which values come from the settings. The constants are plain data reached through Get().
 */
#include "engine/core/storage/Settings.h"
#include "online/constants/zr2024/GameConstants.h"
#include "online/constants/zr2025/GameConstants.h"
#include "tests/support/base/BaseFixture.h"

namespace Testing {
namespace {

class GameConstantsOfBothEditions : public BaseFixture {};

TEST_F(GameConstantsOfBothEditions, KeepTheirServerFilesInTheirOwnFolders) {
    const auto& current = QBGame::GameConstants::Get();
    const auto& older = ZR2024::QBGame::GameConstants::Get();
    // The sub songs list has the same path in both editions. The other files differ by folder, and
    // the seasons file by name as well, so a path must be taken from the constants of its own
    // edition.
    EXPECT_EQ(current.SubSongsListUrl, "songs-lists/songs_sub.json");
    EXPECT_EQ(older.SubSongsListUrl, "songs-lists/songs_sub.json");
    EXPECT_EQ(current.HappyHoursUrl, "config-common/HappyHourConfig.json");
    EXPECT_EQ(current.StageStateConfigUrl, "config-common/StageStateConfig.json");
    EXPECT_EQ(current.SeasonsUrl, "config-common/SeasonsConfig.json");
    EXPECT_EQ(older.HappyHoursUrl, "config-server/HappyHourConfig.json");
    EXPECT_EQ(older.StageStateConfigUrl, "config-server/StageStateConfig.json");
    EXPECT_EQ(older.SeasonsUrl, "config-client/SeasonsConfig2.json");
}

TEST_F(GameConstantsOfBothEditions, TakeDeploymentValuesFromTheSettings) {
    // Set before the Get() calls below; one setting feeds both editions' constants.
    const Engine::SettingOverride ping{"online.ping_address", "10.1.2.3"};
    EXPECT_EQ(QBGame::GameConstants::Get().PING_ADRESS, "10.1.2.3");
    EXPECT_EQ(ZR2024::QBGame::GameConstants::Get().PING_ADRESS, "10.1.2.3");
    EXPECT_TRUE(QBGame::GameConstants::Get().Kavrin_SecretKey.empty());
    EXPECT_EQ(QBGame::GameConstants::Get().DownloadTestFileUrl,
              "https://127.0.0.1:47443/zr2025/assets/testdownloadfile");
}

}  // namespace
}  // namespace Testing
