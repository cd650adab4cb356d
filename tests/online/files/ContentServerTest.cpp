#include <gtest/gtest.h>

#include "engine/core/object/Edition.h"
#include "engine/core/reflection/Json.h"
#include "engine/core/time/DateTime.h"
#include "engine/net/http/HttpTransfer.h"
#include "game/seasons/HappyHoursConfig.h"
#include "game/seasons/Planning.h"
#include "game/seasons/SeasonsConfig.h"
#include "game/seasons/SkuConfig.h"
#include "tests/support/base/BaseFixture.h"
#include "tests/support/standins/StandIns.h"

namespace Quorvel {
namespace {

using namespace MultiplayerShared;

/// The content server stand-in read with the app's own records, as the online features read it.
class ContentServer : public Testing::BaseFixture {
protected:
    Engine::HttpResponse Get(const std::string& path) const {
        return Engine::HttpTransfer::Fetch(Engine::HttpRequest::Get(standIns.Url(path)));
    }

    Testing::StandIns standIns;
};

TEST_F(ContentServer, PublishesTheCalendarFilesOfBothEditionsAroundNow) {
    const Engine::DateTime now = Engine::DateTime::UtcNow();
    const std::vector<std::pair<std::string, std::string>> editions = {{"2025", "config-common/SeasonsConfig.json"},
                                                                       {"2024", "config-client/SeasonsConfig2.json"}};
    for (const auto& [edition, seasonsFile] : editions) {
        const std::string root = "/content/public/zr" + edition + "/";
        const Engine::EditionScope scope(edition == "2024" ? Engine::Edition::ZR2024 : Engine::Edition::ZR2025);
        const auto seasons = Engine::Json::FromJson<SeasonsConfig>(Get(root + seasonsFile).Body);
        const auto base = seasons.GetConfig("Base");
        ASSERT_TRUE(base) << edition;
        ASSERT_TRUE(base->GetSeasonAtDateTime(now)) << edition;
        EXPECT_TRUE(base->GetNextSeasonAtDateTime(now)) << edition;
        EXPECT_EQ(base->GetSeasonAtDateTime(now)->SeasonMasteryId(), edition == "2024" ? 21 : 20);

        const std::string shared = edition == "2024" ? "config-server/" : "config-common/";
        const auto happyHours =
            Engine::Json::FromJson<HappyHoursConfig>(Get(root + shared + "HappyHourConfig.json").Body);
        EXPECT_TRUE(happyHours.IsAnySKUHappyHour(now)) << edition;
        EXPECT_EQ(Get(root + shared + "StageStateConfig.json").Status, 200);

        const auto planning = Engine::Json::FromJson<Planning>(Get(root + "fest/planning.plan").Body);
        EXPECT_EQ(planning.regularSchedules.size(), 7U);
        EXPECT_EQ(planning.specialSchedules.size(), 1U);

        const auto songs = Engine::Json::FromJson<SKUConfig>(Get(root + "songs-lists/songs_sub.json").Body);
        ASSERT_GE(songs.songs.size(), 5U);
        EXPECT_TRUE(songs.GetSong("velvetsiren")->showtime_blacklist);
    }
}

TEST_F(ContentServer, GivesPrivateFilesOnlyForAGoodSignatureAndNothingOutsideItsTree) {
    struct Case {
        std::string path;
        long status;
    };
    const std::vector<Case> cases = {
        {"/content/private/zr2025/assets/beats/lanternbay.json", 403},
        {"/content/private/zr2025/assets/beats/lanternbay.json?expires=99999999999&signature=forged", 403},
        {"/content/public/zr2025/assets/beats/lanternbay.json", 200},
        {"/content/public/zr2025/assets/covers/../../../content.json", 404},
        {"/content/public/zr2025/assets/covers/..%2F..%2Fcontent.json", 404},
        {"/content/public/zr2025/assets/covers/nosuchsong.png", 404},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(Get(test.path).Status, test.status) << test.path;
    }
    EXPECT_EQ(standIns.Received("content.refused").size(), 2U);
}

TEST_F(ContentServer, TakesASongOffOneEditionsListAndKeepsThatAcrossARestart) {
    EXPECT_EQ(standIns.Command("content remove-song 2025 velvetsiren"), "1");
    standIns.Restart();
    const auto list2025 =
        Engine::Json::FromJson<SKUConfig>(Get("/content/public/zr2025/songs-lists/songs_sub.json").Body);
    const auto list2024 =
        Engine::Json::FromJson<SKUConfig>(Get("/content/public/zr2024/songs-lists/songs_sub.json").Body);
    EXPECT_FALSE(list2025.GetSong("velvetsiren"));
    EXPECT_TRUE(list2024.GetSong("velvetsiren"));
    EXPECT_EQ(Get("/content/public/zr2025/assets/covers/velvetsiren.png").Status, 404);
    EXPECT_EQ(standIns.Command("content songs 2025").find("velvetsiren"), std::string::npos);
}

}  // namespace
}  // namespace Quorvel
