#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/edition/ManagersInitializer.h"
#include "app/save/DeviceId.h"
#include "app/sheets/TimeRSD.h"
#include "engine/core/storage/Files.h"
#include "framework/log/QBLog.h"
#include "link/client/NetworkController.h"
#include "link/pairing/PairingManager.h"
#include "online/backend/BackendSession.h"
#include "online/push/QBFirebase.h"
#include "online/save/GameSaveManager.h"
#include "online/save/SaveOutcome.h"
#include "online/signin/PlayfabManager.h"
#include "tests/online/facade/FacadeFixture.h"
#include "tests/support/standins/StandIns.h"

namespace QBGame {
namespace {

constexpr Engine::Edition c_JournalEdition = Engine::Edition::ZR2025;

/// Pairs with the console, connects to it, signs in and registers for push messages, as the phone does, and then
/// reads the stand-ins' journal file for every secret that they hold.
class JournalSecrets : public Testing::FacadeFixture {
protected:
    void SetUp() override {
        ManagersInitializer::InstallAssetLoader();
        ASSERT_TRUE(TimeRSD::Instance());
        MakeFacade(c_JournalEdition);
        // No avatar or profile manager runs here to end a changed save's load, so this handler
        // raises the event that the `loaded` counter waits for.
        Quorvel::GameSaveManager::OnGameLoaded(c_JournalEdition).Subscribe(nullptr, [](auto) {
            Quorvel::SaveOutcome::Of(c_JournalEdition).OnSaveLoaded.Raise();
        });
        PlayfabManager::Instance(c_JournalEdition)->OnSaveLoaded.Subscribe(nullptr, [this] { ++loaded; });
    }

    void Frame() {
        Step(1);
        m_Container->Update();
    }

    // A file that cannot be read counts as an empty object, so a lookup with a default then gives
    // that default.
    nlohmann::json State(const std::string& name) const {
        return nlohmann::json::parse(Engine::Files::ReadText(standIns.Folder() / (name + ".json")).value_or("{}"));
    }

    Testing::StandIns standIns;
    std::shared_ptr<ZADidaz::QBObject> m_Container = ZADidaz::MakeQBObject<ZADidaz::QBObject>();
    int loaded = 0;
};

TEST_F(JournalSecrets, TheFileHoldsNoKeyCodeTokenOrIdentity) {
    const Engine::EditionScope scope(c_JournalEdition);
    const std::string code = standIns.PairingCode();
    std::optional<Quorvel::Companion::App::CompanionConnectResponse> reply;
    PairingManager::GetAppConnector(c_JournalEdition)->SendCode(code, [&](auto, const auto& answer) {
        reply = answer;
    });
    ASSERT_TRUE(WaitUntilReal([&] { return reply.has_value(); }));
    ASSERT_TRUE(reply->Result.has_value());
    Quorvel::Network::Client::NetworkController::ConnectToConsole(c_JournalEdition, *reply);
    standIns.WaitFor("console.connected", 1, [this] { Frame(); });

    m_Container->AddQBComponent<Services::QBFirebase>(true, c_JournalEdition);
    standIns.WaitFor("push.subscribe", 1, [this] { Frame(); });

    // The link must come before the sign-in: an unlinked phone gets a failure instead of a loaded
    // save, and the wait below would run out.
    standIns.Command("backend link " + DeviceId());
    PlayfabManager::GetPlayfabSave(c_JournalEdition);
    ASSERT_TRUE(WaitUntilReal([&] { return loaded == 1; }));

    std::vector<std::pair<std::string, std::string>> secrets = {
        {"device identity", DeviceId()},
        {"session ticket", Quorvel::Backend::BackendSession::Shared()->ClientSessionTicket},
        {"title secret", State("sdk").value("titleSecret", "")},
        {"signing key", State("sdk").value("signingKey", "")}};
    const nlohmann::json consoles = State("pairing");
    for (const auto& [title, console] : consoles.items()) {
        for (const char* field : {"PairingCode", "ConnectionKey", "EncryptionKey", "AuthenticationKey"}) {
            // `at` throws when a field is absent, so a renamed field fails the test instead of
            // dropping out of the search.
            secrets.emplace_back(field, console.at(field).get<std::string>());
        }
    }
    const nlohmann::json phones = State("push");
    // The push token is the key of each entry, not a field inside it.
    for (const auto& [token, phone] : phones.items()) {
        secrets.emplace_back("push token", token);
    }
    const std::string journal = Engine::Files::ReadText(standIns.Folder() / "received.log").value_or("");
    // An empty or unread journal would hold no secret either, so these three checks first prove
    // that the stages were recorded.
    ASSERT_NE(journal.find("pairing.companion"), std::string::npos);
    ASSERT_NE(journal.find("console.request"), std::string::npos);
    ASSERT_NE(journal.find("push.register"), std::string::npos);
    for (const auto& [what, secret] : secrets) {
        // A secret missing from its state file arrives as empty text and stops here under its
        // label. The code "1234" is then sought with its quotes, so 912345 does not match, while
        // eight characters or more also match inside longer text.
        ASSERT_GE(secret.size(), 4U) << what;
        // A four-digit code is looked for as a whole value, as any number of the file may contain its digits.
        const std::string sought = secret.size() < 8 ? "\"" + secret + "\"" : secret;
        EXPECT_EQ(journal.find(sought), std::string::npos) << what << " is in the journal:\n" << journal;
    }

    // In memory the entries keep what came, for tests to read.
    EXPECT_EQ(standIns.Received("pairing.companion").at(0).at("pairingCode"), code);
    EXPECT_EQ(standIns.Received("push.register").at(0).at("deviceId"), DeviceId());
}

}  // namespace
}  // namespace QBGame
