#pragma once

#include <httplib.h>

#include <atomic>
#include <future>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "game/songs/GameSongDatabase.h"
#include "online/backend/BackendSession.h"
#include "tests/online/facade/FacadeFixture.h"
#include "tests/online/facade/ScriptedBackend.h"

namespace Testing {

/// Serves files over plain HTTP on a free loopback port, as the content server's public side, and counts requests.
class PublicFiles {
public:
    PublicFiles() {
        m_Server.Get(R"(/(.+))", [this](const httplib::Request& request, httplib::Response& response) {
            ++requests;
            const std::lock_guard lock(m_Mutex);
            const auto found = m_Files.find(request.path);
            if (found == m_Files.end()) {
                response.status = 404;
                return;
            }
            response.set_content(found->second, "application/octet-stream");
        });
        m_Server.set_keep_alive_max_count(1);
        m_Port = m_Server.bind_to_any_port("127.0.0.1");
        m_Serving = std::async(std::launch::async, [this] { m_Server.listen_after_bind(); });
        while (!m_Server.is_running()) {
            std::this_thread::yield();
        }
    }

    ~PublicFiles() { m_Server.stop(); }

    void Serve(const std::string& path, std::string body) {
        const std::lock_guard lock(m_Mutex);
        m_Files[path] = std::move(body);
    }

    std::string Base() const { return "http://127.0.0.1:" + std::to_string(m_Port); }

    std::atomic<int> requests = 0;

private:
    httplib::Server m_Server;
    std::mutex m_Mutex;
    std::map<std::string, std::string> m_Files;
    int m_Port = 0;
    std::future<void> m_Serving;
};

/// One edition's facade with its server configuration from the scripted backend, and an empty song catalogue.
class SongsOnlineFixture : public FacadeFixture {
protected:
    Quorvel::GameSongDatabase& Online(Engine::Edition edition) {
        Quorvel::PlayfabInstance& facade = MakeFacade(edition);
        backend.ServeEnvironment(edition, "T1");
        std::optional<unsigned> status;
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
        backend.AnswerCloud("GetSignedURL",
                            R"({"Url":")" + backend.Peer().Url("/private/" + path) + R"(?sig=c41f","ValidUntil":"x"})");
        backend.Reply("/private/" + path, status, document);
    }

    void ServePublic(const std::string& path, int status, const std::string& document) const {
        backend.Reply("/public/" + path, status, document);
    }

    /// The edition's server configuration, with public files served by `files`.
    void ConfigureWithPublicFiles(Engine::Edition edition, const PublicFiles& files) {
        MakeFacade(edition);
        const std::string folder = edition == Engine::Edition::ZR2024 ? "/zr2024" : "/zr2025";
        const std::string document = R"({"env":[{"titleId":"T1","cdnPrivateAddress":")" +
                                     backend.Peer().Url("/private") + R"(","cdnPublicAddress":")" + files.Base() +
                                     R"(","version":"1.0","customFuncsGeneratePlaystreamEvents":true}]})";
        backend.Reply(folder + "/config/Android.json", 200, document);
        std::optional<unsigned> status;
        Facade().RetrieveServerConfig([&](unsigned answer) { status = answer; });
        ASSERT_TRUE(WaitUntilReal([&] { return status.has_value(); }));
    }

    ScriptedBackend backend;

private:
    Engine::Ref<Quorvel::GameSongDatabase> m_Catalogue;
};

}  // namespace Testing
