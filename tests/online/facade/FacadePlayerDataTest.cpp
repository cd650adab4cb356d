/*
 * Exercises the facade's player data calls: identities with their cache, writes and deletions of
 * user data, display names and device unlinking. Replies are scripted per endpoint, the call is
 * made, and the test waits in real time until a handler or a log line shows the outcome. Identity
 * answers end up in two places, the recorded list and the facade's own map, and the tests compare
 * the two. The number of request bodies tells a cached answer from a fetched one.
 */
#include <gtest/gtest.h>

#include "game/save/SaveIdentitySections.h"
#include "game/save/zr2024/SaveSections.h"
#include "online/backend/BackendSession.h"
#include "online/facade/PlayerIdentityResult.h"
#include "tests/online/facade/FacadeFixture.h"
#include "tests/online/facade/ScriptedBackend.h"

namespace Quorvel {
namespace {

using Identity = std::shared_ptr<const GetPlayerIdentityResult>;

class FacadePlayerData : public Testing::FacadeFixture {
protected:
    // The session is filled by hand, so no test here has to sign in first.
    FacadePlayerData() {
        Backend::BackendSession::SetTitleId("T1");
        Backend::BackendSession::Shared()->ClientSessionTicket = "ticket-1";
    }

    // Keeps the shared pointer itself, which lets a test check that two answers are the same
    // object and not just equal.
    PlayfabInstance::IdentityHandler KeepIdentities() {
        return [this](const Identity& identity) { identities.push_back(identity); };
    }

    // The record must already be a JSON string literal, quotes and escapes included, because the
    // identity is stored as text inside the answer. Passing "{\"display_name\":\"Rival\"}" makes
    // Value a string whose content is {"display_name":"Rival"}.
    void AnswerIdentity(const std::string& record) const {
        backend.Answer("/Client/GetUserData", R"({"Data":{"saveidentity":{"Value":)" + record + "}}}");
    }

    Testing::ScriptedBackend backend;
    std::vector<Identity> identities;
};

TEST_F(FacadePlayerData, AnIdentityIsAskedOnceAndThenServedFromTheCache) {
    PlayfabInstance& facade = MakeFacade(Engine::Edition::ZR2025);
    AnswerIdentity(R"("{\"display_name\":\"Rival\"}")");
    facade.GetPlayerIdentity("R1", KeepIdentities(), KeepErrors());
    ASSERT_TRUE(WaitUntilReal([&] { return !identities.empty(); }));
    EXPECT_EQ(identities[0]->PlayfabID(), "R1");
    EXPECT_EQ(identities[0]->GetSaveOnlineIdentity()->displayName, "Rival");
    const std::vector<std::string> asked = backend.Bodies("/Client/GetUserData");
    ASSERT_EQ(asked.size(), 1U);
    EXPECT_NE(asked[0].find(R"("Keys":["saveidentity"])"), std::string::npos) << asked[0];
    EXPECT_NE(asked[0].find(R"("PlayFabId":"R1")"), std::string::npos) << asked[0];

    // Served before the call returns, without asking again.
    facade.GetPlayerIdentity("R1", KeepIdentities(), KeepErrors());
    ASSERT_EQ(identities.size(), 2U);
    // Pointer equality: the cache hands out the very object the first caller received.
    EXPECT_EQ(identities[1], identities[0]);

    // A forced refresh asks again and replaces the entry.
    AnswerIdentity(R"("{\"display_name\":\"Renamed\"}")");
    // The last argument forces the refresh. Without it the entry for R1 would be served again and
    // the renamed answer would stay unused.
    facade.GetPlayerIdentity("R1", KeepIdentities(), KeepErrors(), true);
    ASSERT_TRUE(WaitUntilReal([&] { return identities.size() == 3; }));
    EXPECT_EQ(facade.PlayersIdentities().at("R1")->GetSaveOnlineIdentity()->displayName, "Renamed");
    EXPECT_EQ(backend.Bodies("/Client/GetUserData").size(), 2U);
    EXPECT_TRUE(errors.empty());
}

TEST_F(FacadePlayerData, TwoRequestsBeforeTheFirstAnswerBothAskAndTheLaterAnswerStays) {
    PlayfabInstance& facade = MakeFacade(Engine::Edition::ZR2025);
    // Slow answers keep the first request open while the second is made, so the cache is still
    // empty for both.
    backend.Delay("/Client/GetUserData", 300);
    AnswerIdentity(R"("{\"display_name\":\"First\"}")");
    AnswerIdentity(R"("{\"display_name\":\"Second\"}")");
    facade.GetPlayerIdentity("R1", KeepIdentities(), KeepErrors());
    facade.GetPlayerIdentity("R1", KeepIdentities(), KeepErrors());
    ASSERT_TRUE(WaitUntilReal([&] { return identities.size() == 2; }));
    EXPECT_EQ(backend.Bodies("/Client/GetUserData").size(), 2U);
    // Each answer overwrites the entry for R1, so the map holds the one delivered last, which is
    // also the last one recorded. Which of the two names that is stays open.
    EXPECT_EQ(facade.PlayersIdentities().at("R1"), identities[1]);
}

TEST_F(FacadePlayerData, AMissingOrUnreadableIdentityIsAnErrorAndNotCached) {
    PlayfabInstance& facade = MakeFacade(Engine::Edition::ZR2025);
    backend.Answer("/Client/GetUserData", R"({"Data":{}})");
    facade.GetPlayerIdentity("R1", KeepIdentities(), KeepErrors());
    ASSERT_TRUE(WaitUntilReal([&] { return errors.size() == 1; }));
    // The outer answer is valid JSON and only the text inside Value breaks off, so the failure
    // comes from reading the identity, not from the call.
    AnswerIdentity(R"("{\"display_name\":")");
    facade.GetPlayerIdentity("R1", KeepIdentities(), KeepErrors());
    ASSERT_TRUE(WaitUntilReal([&] { return errors.size() == 2; }));
    // A missing and an unreadable record give the same code and message, so a caller cannot tell
    // them apart by these.
    for (const Backend::PlayFabError& error : errors) {
        EXPECT_EQ(static_cast<int>(error.Error), 1039);
        EXPECT_EQ(error.ErrorMessage, "GetPlayerIdentity result is null R1");
    }
    EXPECT_TRUE(identities.empty());
    // A failure leaves no entry behind. That is why the second request for R1 reached the backend
    // instead of being answered from the map.
    EXPECT_TRUE(facade.PlayersIdentities().empty());
    EXPECT_FALSE(Logged("OnAnyAPICallFailure"));

    // The 2024 line names no player in its message, and reads its own section.
    errors.clear();
    PlayfabInstance& facade2024 = MakeFacade(Engine::Edition::ZR2024);
    backend.Answer("/Client/GetUserData", R"({"Data":{}})");
    facade2024.GetPlayerIdentity("R2", KeepIdentities(), KeepErrors());
    ASSERT_TRUE(WaitUntilReal([&] { return errors.size() == 1; }));
    EXPECT_EQ(errors[0].ErrorMessage, "GetPlayerIdentity result is null");
    // This edition's record uses the key DisplayName where 2025 uses display_name, and the result
    // is read through GetSaveIdentity instead of GetSaveOnlineIdentity.
    AnswerIdentity(R"("{\"DisplayName\":\"Bo\"}")");
    facade2024.GetPlayerIdentity("R2", KeepIdentities(), KeepErrors());
    ASSERT_TRUE(WaitUntilReal([&] { return identities.size() == 1; }));
    EXPECT_EQ(identities[0]->GetSaveIdentity()->displayName, "Bo");
}

TEST_F(FacadePlayerData, TheSceneSettingEmptiesTheCacheForTheFirstRequestOnly) {
    PlayfabInstance& facade = MakeFacade(Engine::Edition::ZR2025);
    AnswerIdentity(R"("{\"display_name\":\"Rival\"}")");
    facade.GetPlayerIdentity("R1", KeepIdentities(), KeepErrors());
    ASSERT_TRUE(WaitUntilReal([&] { return identities.size() == 1; }));

    facade.SetForceRefreshPlayersIdentities(true);
    AnswerIdentity(R"("{\"display_name\":\"Rival\"}")");
    facade.GetPlayerIdentity("R1", KeepIdentities(), KeepErrors());
    // The request switches the setting off before it returns, with the answer still to come. If it
    // stayed on, the next request would empty the cache as well.
    EXPECT_FALSE(facade.ForceRefreshPlayersIdentities());
    ASSERT_TRUE(WaitUntilReal([&] { return identities.size() == 2; }));
    facade.GetPlayerIdentity("R1", KeepIdentities(), KeepErrors());
    // Counted without a wait, since the third answer comes from the refilled cache. Three answers
    // therefore stand against two requests.
    EXPECT_EQ(identities.size(), 3U);
    EXPECT_EQ(backend.Bodies("/Client/GetUserData").size(), 2U);
}

TEST_F(FacadePlayerData, WritesAndDeletionsCarryWhatTheBackendNeeds) {
    PlayfabInstance& facade = MakeFacade(Engine::Edition::ZR2025);
    int answers = 0;
    backend.Answer("/Client/UpdateUserData", R"({"DataVersion":4})");
    facade.UpdateUserData(
        {{"savecore", "{}"}}, Backend::UserDataPermission::Private,
        [&](std::shared_ptr<Backend::UpdateUserDataResult> answer) {
            EXPECT_EQ(answer->DataVersion, 4U);
            ++answers;
        },
        KeepErrors());
    // One after the other: two calls at once may reach the backend in either order.
    ASSERT_TRUE(WaitUntilReal([&] { return answers == 1; }));
    backend.Answer("/Client/UpdateUserData", R"({"DataVersion":5})");
    facade.DeleteUserData(
        {}, [&](std::shared_ptr<Backend::UpdateUserDataResult>) { ++answers; }, KeepErrors());
    ASSERT_TRUE(WaitUntilReal([&] { return answers == 2; }));

    const std::vector<std::string> sent = backend.Bodies("/Client/UpdateUserData");
    ASSERT_EQ(sent.size(), 2U);
    EXPECT_NE(sent[0].find(R"("Data":{"savecore":"{}"})"), std::string::npos) << sent[0];
    EXPECT_NE(sent[0].find(R"("Permission")"), std::string::npos) << sent[0];
    // An empty deletion sends no data and no keys to remove.
    EXPECT_NE(sent[1].find(R"("KeysToRemove":[])"), std::string::npos) << sent[1];
    EXPECT_NE(sent[1].find(R"("Data":{})"), std::string::npos) << sent[1];
    // A deletion leaves the permission out, while the write before it had to carry one.
    EXPECT_EQ(sent[1].find("Permission"), std::string::npos) << sent[1];
}

// SetPlayerName is given no handlers, so the log is the one place where success and failure can be
// seen. A refusal still passes OnAnyAPICallFailure before this is over.
TEST_F(FacadePlayerData, ADisplayNameChangeIsOnlyLogged) {
    PlayfabInstance& facade = MakeFacade(Engine::Edition::ZR2025);
    backend.Answer("/Client/UpdateUserTitleDisplayName", R"({"DisplayName":"Ada Lune"})");
    facade.SetPlayerName(nullptr, "Ada Lune");
    ASSERT_TRUE(WaitUntilReal([&] { return Logged("[Update DisplayName Success : ] Ada Lune"); }));
    backend.Refuse("/Client/UpdateUserTitleDisplayName", 1000, "Name not available");
    facade.SetPlayerName(nullptr, "Ada");
    ExpectError("[Update DisplayName Failure] ");
    AllowErrors("HandleCommonError");
    ASSERT_TRUE(WaitUntilReal([&] { return Logged("[Update DisplayName Failure] "); }));
    EXPECT_TRUE(Logged("OnAnyAPICallFailure on /Client/UpdateUserTitleDisplayName : Name not available"));
    const std::vector<std::string> sent = backend.Bodies("/Client/UpdateUserTitleDisplayName");
    ASSERT_EQ(sent.size(), 2U);
    // Compared as a whole: the body holds the name and nothing else.
    EXPECT_EQ(sent[1], R"({"DisplayName":"Ada"})");
}

TEST_F(FacadePlayerData, UnlinkingSendsNoDeviceAndItsErrorsSkipTheRoute) {
    PlayfabInstance& facade = MakeFacade(Engine::Edition::ZR2025);
    backend.Refuse("/Client/UnlinkAndroidDeviceID", 1001, "No such device");
    facade.UnlinkAndroidDevice(nullptr, KeepErrors());
    ASSERT_TRUE(WaitUntilReal([&] { return errors.size() == 1; }));
    EXPECT_EQ(errors[0].Error, Backend::PlayFabErrorCode::AccountNotFound);
    // The error reaches the caller directly. An ordinary refusal, such as that of a display name,
    // would leave this line in the log.
    EXPECT_FALSE(Logged("OnAnyAPICallFailure"));
    const std::vector<std::string> sent = backend.Bodies("/Client/UnlinkAndroidDeviceID");
    ASSERT_EQ(sent.size(), 1U);
    // The call sends no device identifier, so the request relies on the session alone.
    EXPECT_EQ(sent[0].find("DeviceId"), std::string::npos) << sent[0];
}

}  // namespace
}  // namespace Quorvel
