#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "app/edition/ManagersInitializer.h"
#include "app/save/DeviceId.h"
#include "app/sheets/TimeRSD.h"
#include "engine/core/object/Routine.h"
#include "engine/scene/FrameLoop.h"
#include "framework/log/QBLog.h"
#include "game/stage/matchmaking/StageMatchmaking.h"
#include "online/backend/BackendSession.h"
#include "online/files/QuorvelDownloadHandler.h"
#include "online/push/QBFirebase.h"
#include "online/save/GameSaveManager.h"
#include "online/save/GameSaveManagerApp.h"
#include "online/save/SaveOutcome.h"
#include "online/signin/PlayfabManager.h"
#include "tests/online/facade/FacadeFixture.h"
#include "tests/support/standins/StandIns.h"

namespace QBGame {
namespace {

using Handler = Quorvel::QuorvelDownloadHandler;

constexpr Engine::Edition c_Edition = Engine::Edition::ZR2025;

/// The phone's online flows against the stand-ins, each made to fail on the way, with the log read afterwards.
class CredentialLog : public Testing::FacadeFixture {
protected:
    void SetUp() override {
        ManagersInitializer::InstallAssetLoader();
        ASSERT_TRUE(TimeRSD::Instance());
        // Push lines have to be written to be searched; with the type off, a token in them would
        // go unnoticed.
        ZADidaz::QBLog::EnableLogType(Services::QBFirebase::c_Tag, true);
        // Every failure here is forced; what matters is what the lines hold.
        AllowErrors();
        MakeFacade(c_Edition);
        // The test itself answers a loaded game with the save-loaded event, the part that the
        // avatar and profile managers play in the app.
        Quorvel::GameSaveManager::OnGameLoaded(c_Edition).Subscribe(
            nullptr, [](auto) { Quorvel::SaveOutcome::Of(c_Edition).OnSaveLoaded.Raise(); });
        Manager().OnSaveLoaded.Subscribe(nullptr, [this] { ++loaded; });
        Manager().OnSaveRecoveryFailed.Subscribe(nullptr, [this](const std::string&) { ++failed; });
        Quorvel::GameSaveManagerApp::OnAvatarSaved(c_Edition).Subscribe(nullptr,
                                                                        [this](bool ok) { writes.push_back(ok); });
    }

    static PlayfabManager& Manager() { return *PlayfabManager::Instance(c_Edition); }

    // The container's Update is called by hand after the engine's step, so that the push component
    // moves on while the test waits.
    void Frame() {
        Step(1);
        m_Container->Update();
    }

    // True means that the load ended, not that it succeeded, so callers check loaded and failed
    // themselves. The sum is taken before the call so that a result arriving at once still counts:
    // from 0 and 0, a failure makes 1 > 0.
    bool Attempt() {
        const int before = loaded + failed;
        PlayfabManager::GetPlayfabSave(c_Edition);
        return WaitUntilReal([&] { return loaded + failed > before; });
    }

    /// Downloads a file to its end, through the URL modifier.
    std::optional<std::string> Download(const std::string& url, Handler::UrlModifier modifier) {
        const Engine::EditionScope scope(c_Edition);
        auto handler = Handler::Create(url, Handler::FileType::File, std::move(modifier));
        // done is kept apart from path because a failed download ends the wait too, and then
        // leaves path empty. The result holds a string only when there is a file.
        bool done = false;
        std::optional<std::string> path;
        handler->DownloadCallbacks().push_back([&](const Handler::Downloaded& result) {
            done = true;
            if (const auto* file = std::get_if<std::string>(&result)) {
                path = *file;
            }
        });
        Engine::Routines::Start(nullptr, handler->DownloadFile(false));
        EXPECT_TRUE(WaitUntilReal([&] { return done; }));
        return path;
    }

    std::vector<std::string> PushTokens() const {
        std::ifstream file(standIns.Folder() / "push.json");
        const nlohmann::json state = nlohmann::json::parse(file, nullptr, false);
        std::vector<std::string> tokens;
        for (const auto& [token, phone] : state.items()) {
            tokens.push_back(token);
        }
        return tokens;
    }

    Testing::StandIns standIns;
    std::shared_ptr<ZADidaz::QBObject> m_Container = ZADidaz::MakeQBObject<ZADidaz::QBObject>();
    int loaded = 0;
    int failed = 0;
    std::vector<bool> writes;
};

TEST_F(CredentialLog, NoLineHoldsATicketTheDeviceIdentityASignatureOrAPushToken) {
    const Engine::EditionScope scope(c_Edition);
    // Push: the service refuses the first subscription.
    standIns.Command("fail /push/subscribe 500");
    m_Container->AddQBComponent<Services::QBFirebase>(true, c_Edition);
    ASSERT_TRUE(
        Testing::Eventually([] { return Services::QBFirebase::IsInitialized(c_Edition); }, [this] { Frame(); }));
    // This wait steps through Frame as well, since the retry after the refused subscription needs
    // the container's Update.
    standIns.WaitFor("push.subscribe", 3, [this] { Frame(); });

    // Sign-in: a broken backend refuses the first login, the second one goes through.
    standIns.Command("backend link " + DeviceId());
    standIns.Command("fail LoginWithAndroidDeviceID 500");
    ASSERT_TRUE(Attempt());
    // The exact counts tell the two attempts apart: the failure is used up by the first login, and
    // the second reaches the linked account.
    ASSERT_EQ(failed, 1);
    ASSERT_TRUE(Attempt());
    ASSERT_EQ(loaded, 1);
    // Copied now, because the matchmaking check and the final search need this value after the
    // backend has forgotten its sessions.
    const std::string ticket = Quorvel::Backend::BackendSession::Shared()->ClientSessionTicket;
    ASSERT_FALSE(ticket.empty());

    // Save: the backend refuses the write.
    standIns.Command("fail UpdateUserData 500");
    Quorvel::GameSaveManager::Instance(c_Edition).Save();
    ASSERT_TRUE(WaitUntilReal([&] { return !writes.empty(); }));
    EXPECT_EQ(writes, std::vector<bool>{false});

    // Downloads: a private file whose server fails once, and then the same address with a spoilt signature.
    std::string signedUrl;
    Facade().GetPrivateCDNAssetUrl("assets/qvla/neonorchard.qvla", [&](const std::string& url) { signedUrl = url; });
    ASSERT_TRUE(WaitUntilReal([&] { return !signedUrl.empty(); }));
    const std::size_t at = signedUrl.find("signature=");
    ASSERT_NE(at, std::string::npos);
    // "signature=" is 10 characters long, and the value runs to the next '&'. In
    // "x?signature=ab12&e=1", at is 2 and the '&' is at 16, so 16 - 2 - 10 takes the 4 characters
    // "ab12". With no '&' after it, the length is huge and substr stops at the end of the text.
    const std::string signature = signedUrl.substr(at + 10, signedUrl.find('&', at) - at - 10);
    // An empty signature would be found in every line, and a very short one could turn up by
    // chance.
    ASSERT_GE(signature.size(), 8U);
    // This modifier ignores the address it is given and goes on with the fixed one, so the test
    // decides which signature is sent.
    const auto signedBy = [](std::string url) {
        return [url](const std::string&, const Handler::Continuation& go) { go(url); };
    };
    standIns.Command("fail /content/private 500");
    EXPECT_FALSE(Download("assets/qvla/neonorchard.qvla", signedBy(signedUrl)));
    std::string spoilt = signedUrl;
    // The first character always changes: '0' becomes '1', and anything else becomes '0', so "a3"
    // turns into "03".
    spoilt[at + 10] = spoilt[at + 10] == '0' ? '1' : '0';
    EXPECT_FALSE(Download("assets/qvla/neonorchard.qvla", signedBy(spoilt)));
    // A count of 1 shows that the spoilt signature was refused as such, while the forced 500
    // before it is not counted here.
    EXPECT_EQ(standIns.Received("content.refused").size(), 1U);

    // The backend goes down while the phone writes and signs an address, and comes back.
    standIns.Kill();
    // Without this the result of the earlier write would end the next wait at once.
    writes.clear();
    Quorvel::GameSaveManager::Instance(c_Edition).Save();
    ASSERT_TRUE(WaitUntilReal([&] { return !writes.empty(); }));
    EXPECT_EQ(writes, std::vector<bool>{false});
    // The optional tells a callback that has not run from one that ran with an empty address,
    // which is the answer expected while the backend is down.
    std::optional<std::string> unsigned_;
    Facade().GetPrivateCDNAssetUrl("assets/beats/neonorchard.json", [&](const std::string& url) { unsigned_ = url; });
    ASSERT_TRUE(WaitUntilReal([&] { return unsigned_.has_value(); }));
    EXPECT_EQ(unsigned_, "");
    standIns.Restart();

    // Stage: matchmaking hands the ticket to the connection; then the backend forgets every session, and the same
    // ticket is refused there and by the save's load.
    Quorvel::StageMatchmaking matchmaking(c_Edition);
    std::vector<std::string> connections;
    // The connector only notes the key it is handed, so the test can compare it with the ticket
    // without opening a connection.
    matchmaking.SetConnector([&](const std::string& key, const std::string&, const std::vector<int>&,
                                 const std::vector<std::string>&) { connections.push_back(key); });
    Facade().SetMulti(&matchmaking);
    int stageErrors = 0;
    Facade().StartMatchmaking(
        "Base", [&](const auto&) { ++stageErrors; }, [] {});
    ASSERT_TRUE(WaitUntilReal([&] { return !connections.empty(); }));
    EXPECT_EQ(connections[0], ticket);
    standIns.Command("backend reseed");
    Facade().StartMatchmaking(
        "Base", [&](const auto&) { ++stageErrors; }, [] {});
    // Exactly 1 also shows that the first matchmaking, made while the ticket was still valid,
    // raised no error.
    ASSERT_TRUE(WaitUntilReal([&] { return stageErrors == 1; }));
    // failed is already above 0 from the first sign-in, so the wait has to look for a rise.
    const int failures = failed;
    PlayfabManager::LoadPlayerSave(c_Edition);
    ASSERT_TRUE(WaitUntilReal([&] { return failed > failures; }));

    // Each secret is paired with its kind, so that a failed check says what was found in the line.
    std::vector<std::pair<std::string, std::string>> secrets = {
        {"session ticket", ticket}, {"device identity", DeviceId()}, {"signature", signature}};
    for (const std::string& token : PushTokens()) {
        secrets.emplace_back("push token", token);
    }
    // Three entries are fixed, so at least 4 means that there is a push token to look for. Without
    // one, the search would pass without having tested it.
    ASSERT_GE(secrets.size(), 4U) << "the push service gave out a token";
    for (const std::string& line : LogLines()) {
        for (const auto& [what, secret] : secrets) {
            EXPECT_EQ(line.find(secret), std::string::npos) << what << " in: " << line;
        }
    }
}

}  // namespace
}  // namespace QBGame
