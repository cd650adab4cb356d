/*
 * Points one edition's facade at a scripted backend, so that song catalogue tests run against
 * answers the test chooses. Online fetches the server configuration, sets a session ticket and
 * installs an empty catalogue as that edition's instance. The two Serve methods then script single
 * files behind the signed and the public paths.
 */
#pragma once

#include <optional>
#include <string>

#include "game/songs/GameSongDatabase.h"
#include "online/backend/BackendSession.h"
#include "tests/online/facade/FacadeFixture.h"
#include "tests/online/facade/ScriptedBackend.h"

namespace Testing {

/// One edition's facade with its server configuration from the scripted backend, and an empty song catalogue.
class SongsOnlineFixture : public FacadeFixture {
protected:
    Quorvel::GameSongDatabase& Online(Engine::Edition edition) {
        Quorvel::PlayfabInstance& facade = MakeFacade(edition);
        backend.ServeEnvironment(edition, "T1");
        std::optional<unsigned> status;
        // The answer arrives through a callback, so the wait below ends on any status code, not
        // just on success.
        facade.RetrieveServerConfig([&](unsigned answer) { status = answer; });
        EXPECT_TRUE(WaitUntilReal([&] { return status.has_value(); }));
        Quorvel::Backend::BackendSession::Shared()->ClientSessionTicket = "ticket-1";
        const Engine::EditionScope scope(edition);
        m_Catalogue = Engine::DataAsset::CreateInstance<Quorvel::GameSongDatabase>();
        Quorvel::GameSongDatabase::SetInstance(edition, m_Catalogue.Get());
        return *m_Catalogue;
    }

    /// Signs the next private path and serves the file behind it.
    void ServePrivate(const std::string& path, int status, const std::string& document) const {
        // The signed URL carries a query, while the reply below is registered under the bare path.
        backend.AnswerCloud("GetSignedURL",
                            R"({"Url":")" + backend.Peer().Url("/private/" + path) + R"(?sig=c41f","ValidUntil":"x"})");
        backend.Reply("/private/" + path, status, document);
    }

    void ServePublic(const std::string& path, int status, const std::string& document) const {
        backend.Reply("/public/" + path, status, document);
    }

    ScriptedBackend backend;

private:
    // Keeps the catalogue alive, since Online hands out only a reference.
    Engine::Ref<Quorvel::GameSongDatabase> m_Catalogue;
};

}  // namespace Testing
