#pragma once

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <regex>
#include <thread>

#include "standins/frame/Faults.h"
#include "standins/frame/Journal.h"

namespace httplib {
class SSLServer;
struct Request;
struct Response;
}  // namespace httplib

namespace StandIns {

/// The one HTTPS server, on loopback, that all services share. Every call is journalled as "web" and may meet a fault;
/// a post to "/control" runs a command instead.
class WebServer {
public:
    WebServer(const std::filesystem::path& folder, std::mutex& lock, Commands& commands, Journal& journal);
    ~WebServer();

    const std::filesystem::path& CertificateFile() const { return m_CertificateFile; }

    /// `method` is "GET" or "POST"; `pattern` is a regular expression for the whole path.
    void Route(std::string method, const std::string& pattern, WebHandler handler);

    /// Returns the port that it opened, or 0.
    int Bind(int port);
    void Start();
    void Stop();

private:
    struct Entry {
        std::string Method;
        std::regex Pattern;
        WebHandler Handler;
    };

    void Serve(const httplib::Request& request, std::string body, httplib::Response& response);
    WebReply Control(const WebCall& call);
    WebReply Dispatch(WebCall& call);

    std::filesystem::path m_CertificateFile;
    std::mutex& m_Lock;
    Commands& m_Commands;
    Journal& m_Journal;
    Faults m_Faults;
    std::vector<Entry> m_Routes;
    std::unique_ptr<httplib::SSLServer> m_Server;
    std::thread m_Thread;
    std::condition_variable m_Wake;  // for the answers held back: at a stop, and after each command
    bool m_Stopping = false;
    std::atomic<bool> m_Closing = false;  // ends the endless bodies, which run outside the lock
};

}  // namespace StandIns
