/*
 * Checks how the facade fetches its season, stage and happy hour settings from private addresses
 * and what it does with them. For each file the facade first asks a cloud function for a signed
 * address, then downloads from it, checks the content, stores it and reports true or false. The
 * tests script both answers before they start a retrieval, and need the environment to be
 * configured first. What counts as running now depends on the corrected server clock and on the
 * current SKU, both of which are global and set by the tests themselves.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "app/globals/GameGlobals.h"
#include "app/globals/TimeHelper.h"
#include "app/globals/zr2024/GameGlobals.h"
#include "game/seasons/CorrectedClock.h"
#include "game/seasons/HappyHourServerTypeConfig.h"
#include "game/seasons/SeasonSkuConfig.h"
#include "game/stage/StageStateConfig.h"
#include "online/backend/BackendSession.h"
#include "tests/online/facade/FacadeFixture.h"
#include "tests/online/facade/ScriptedBackend.h"

namespace Quorvel {
namespace {

class FacadeConfigs : public Testing::FacadeFixture {
protected:
    // Fetches a scripted environment and then writes a session ticket by hand in place of a login,
    // which these tests do not go through.
    PlayfabInstance& Configured(Engine::Edition edition) {
        PlayfabInstance& facade = MakeFacade(edition);
        backend.ServeEnvironment(edition, "T1");
        std::optional<unsigned> status;
        facade.RetrieveServerConfig([&](unsigned answer) { status = answer; });
        EXPECT_TRUE(WaitUntilReal([&] { return status.has_value(); }));
        Backend::BackendSession::Shared()->ClientSessionTicket = "ticket-1";
        return facade;
    }

    /// Signs the next private path and serves the file behind it.
    void ServePrivate(const std::string& path, const std::string& document) const {
        // The signed address leads back to the scripted server and carries a signature in its
        // query, which a test can then look for in the log. The document below is registered under
        // the same path without the query.
        backend.AnswerCloud("GetSignedURL",
                            R"({"Url":")" + backend.Peer().Url("/private/" + path) + R"(?sig=c41f","ValidUntil":"x"})");
        backend.Reply("/private/" + path, 200, document);
    }

    // Builds one season that began 10 days ago by the phone's clock and lasts 30, so it is running
    // with 20 days left unless the server's clock differs.
    static std::string SeasonsOf(const std::string& skuName) {
        const Engine::DateTime start = Engine::DateTime::UtcNow().AddDays(-10);
        return R"({"Skus":[{"SkuName":")" + skuName + R"(","Seasons":[{"Id":3,"StartDate":")" +
               start.ToString("dd/MM/yyyy HH:mm:ss") + R"(","DurationDays":30,"MasteryId":8}]}]})";
    }

    // Takes the retrieval as a member pointer so that one wait serves each kind of file. If no
    // answer comes the result is empty, which equals neither true nor false.
    std::optional<bool> Retrieved(PlayfabInstance& facade,
                                  void (PlayfabInstance::*retrieve)(std::function<void(bool)>)) {
        std::optional<bool> answer;
        (facade.*retrieve)([&](bool stored) { answer = stored; });
        EXPECT_TRUE(WaitUntilReal([&] { return answer.has_value(); }));
        return answer;
    }

    Testing::ScriptedBackend backend;
};

TEST_F(FacadeConfigs, TheRunningSkusSeasonsComeThroughASignedAddressAndFollowTheServerClock) {
    PlayfabInstance& facade = Configured(Engine::Edition::ZR2025);
    // The server's clock runs five days ahead of the phone's.
    QBGame::TimeHelper::SetUtcNow(QBGame::TimeHelper::Clock::now() + std::chrono::hours(5 * 24),
                                  Engine::Edition::ZR2025);
    ServePrivate("config-common/SeasonsConfig.json", SeasonsOf("Base"));
    EXPECT_EQ(Retrieved(facade, &PlayfabInstance::RetrieveSeasonsConfig), true);
    ASSERT_NE(facade.Seasons(), nullptr);
    EXPECT_TRUE(HasFlag(facade.RetrievedInfosStatus(), RetrievedInfosStatusEnum::Seasons));
    EXPECT_TRUE(facade.Seasons()->SeasonInProgress());
    // By the phone's clock 20 days would be left. The server is 5 days ahead, which leaves 15 less
    // the moments the test has taken, so the text begins with 14. Using the phone's clock would
    // give 19.
    EXPECT_TRUE(Logged("RetrieveSeasons Success - Time Remaining In Season: 14."));
    const std::vector<std::string> signing = backend.Bodies("/CloudScript/ExecuteFunction");
    ASSERT_EQ(signing.size(), 1U);
    // The facade asks for the signature with the bare path, not with a full address.
    EXPECT_NE(signing[0].find(R"("url":"config-common/SeasonsConfig.json")"), std::string::npos) << signing[0];
    for (const std::string& line : LogLines()) {
        // This is the signature from the signed address, which must stay out of each logged line.
        EXPECT_EQ(line.find("c41f"), std::string::npos) << line;
    }
}

TEST_F(FacadeConfigs, SeasonsWithoutTheRunningSkuAreRefused) {
    PlayfabInstance& facade = Configured(Engine::Edition::ZR2025);
    // The served file holds only the Base SKU, so the seasons are readable but none belongs to the
    // running one.
    QBGame::GameGlobals::SetCurrentSku(QBGame::Skus::Fr);
    ExpectError("RetrieveSeasonsConfig Failed : No Fr season found");
    ServePrivate("config-common/SeasonsConfig.json", SeasonsOf("Base"));
    EXPECT_EQ(Retrieved(facade, &PlayfabInstance::RetrieveSeasonsConfig), false);

    // An empty list is refused without a word.
    ServePrivate("config-common/SeasonsConfig.json", R"({"Skus":[]})");
    EXPECT_EQ(Retrieved(facade, &PlayfabInstance::RetrieveSeasonsConfig), false);
    EXPECT_EQ(CountLogged("RetrieveSeasonsConfig Failed"), 1);
    // A refused file is not kept, so the facade does not hand out seasons of another SKU.
    EXPECT_EQ(facade.Seasons(), nullptr);
}

TEST_F(FacadeConfigs, SeasonsBeforeTheEnvironmentAreRefused) {
    PlayfabInstance& facade = MakeFacade(Engine::Edition::ZR2025);
    std::optional<bool> answer;
    facade.RetrieveSeasonsConfig([&](bool stored) { answer = stored; });
    // Checked without running a frame: with no environment there is nothing to ask, and the
    // refusal comes inside the call.
    EXPECT_EQ(answer, false);
    EXPECT_TRUE(Logged("RetrieveSeasonsConfig called but Environment Config is not available"));
}

TEST_F(FacadeConfigs, AFailedSigningLeavesTheDownloadWithoutAnAddress) {
    PlayfabInstance& facade = Configured(Engine::Edition::ZR2025);
    AllowErrors("DownloadRequest");
    ExpectError("[PlayfabInstance].GetPrivateCDNAssetUrl Failed ");
    ExpectError("RetrieveStageStateConfig Failed ");
    // A signing answer without an address.
    backend.AnswerCloud("GetSignedURL", R"({"Url":"","ValidUntil":""})");
    // The signing call itself succeeds but its address is empty. The download still goes ahead
    // with that empty address and fails, and this is how the caller gets its false instead of
    // waiting for good.
    EXPECT_EQ(Retrieved(facade, &PlayfabInstance::RetrieveStageStateConfig), false);
    EXPECT_TRUE(Logged("DownloadRequest: url changed from config-common/StageStateConfig.json to "));
    EXPECT_EQ(facade.StageStateConfig(), nullptr);

    // The same facade then retrieves the file normally, so the earlier failure does not stick.
    ServePrivate("config-common/StageStateConfig.json", R"({"LOADING_DURATION":7,"PODIUM_DURATION":12})");
    EXPECT_EQ(Retrieved(facade, &PlayfabInstance::RetrieveStageStateConfig), true);
    ASSERT_NE(facade.StageStateConfig(), nullptr);
    EXPECT_EQ(facade.StageStateConfig()->PODIUM_DURATION, 12);
    EXPECT_TRUE(HasFlag(facade.RetrievedInfosStatus(), RetrievedInfosStatusEnum::StageState));
}

TEST_F(FacadeConfigs, HappyHoursTellWhetherOneRunsNow) {
    PlayfabInstance& facade = Configured(Engine::Edition::ZR2024);
    // Before a file has been retrieved the answer is simply no.
    EXPECT_FALSE(facade.IsHappyhours());
    ::ZR2024::QBGame::GameGlobals::Get().CurrentSku = ::ZR2024::QBGame::Skus::Ger;
    const Engine::DateTime now = MultiplayerShared::CorrectedUtcNow(Engine::Edition::ZR2024);
    // The window covers the current hour of the current day by the corrected clock: at 14:25 it
    // runs from 14:00 for 60 minutes. Built from the phone's own time, it could miss the moment
    // that the facade compares with.
    const std::string window = R"({"DayNumber":)" + std::to_string(static_cast<int>(now.DayOfWeek())) +
                               R"(,"StartHour":)" + std::to_string(now.Hour()) +
                               R"(,"StartMinute":0,"MinuteDuration":60})";
    // Base comes first with no hours and Ger holds the window, so the check below passes only if
    // the running SKU's list is used.
    ServePrivate("config-server/HappyHourConfig.json",
                 R"({"Skus":[{"SkuName":"Base","HappyHours":[]},{"SkuName":"Ger","HappyHours":[)" + window + "]}]}");
    EXPECT_EQ(Retrieved(facade, &PlayfabInstance::RetrieveHappyHoursConfig), true);
    EXPECT_TRUE(facade.IsHappyhours());
    EXPECT_TRUE(HasFlag(facade.RetrievedInfosStatus(), RetrievedInfosStatusEnum::HappyHours));
    EXPECT_TRUE(Logged("RetrieveHappyHours Success - Time Remaining In Happy Hour: "));

    // Outside every window.
    facade.SetHappyHours(std::make_shared<MultiplayerShared::HappyHourServerTypeConfig>());
    // An empty configuration replaces the retrieved one at once, and having no windows means that
    // none is running.
    EXPECT_FALSE(facade.IsHappyhours());
}

TEST_F(FacadeConfigs, The2024SeasonsGoToTheMasteries) {
    PlayfabInstance& facade = Configured(Engine::Edition::ZR2024);
    std::vector<std::shared_ptr<MultiplayerShared::SeasonSkuConfig>> handed;
    // Set before the retrieval, because the handler is called in the course of it.
    facade.SetSeasonsMasteriesHandler(
        [&](const std::shared_ptr<MultiplayerShared::SeasonSkuConfig>& seasons) { handed.push_back(seasons); });
    ServePrivate("config-client/SeasonsConfig2.json", SeasonsOf("Base"));
    EXPECT_EQ(Retrieved(facade, &PlayfabInstance::RetrieveSeasonsConfig), true);
    ASSERT_EQ(handed.size(), 1U);
    // The handler gets the same object that the facade keeps, not a copy, so a change made through
    // one is seen through the other.
    EXPECT_EQ(handed[0], facade.Seasons());
}

}  // namespace
}  // namespace Quorvel
