#pragma once

#include <atomic>
#include <filesystem>
#include <mutex>
#include <nlohmann/json_fwd.hpp>

#include "standins/frame/Commands.h"
#include "standins/frame/Journal.h"
#include "standins/frame/Service.h"
#include "standins/frame/Terminal.h"
#include "standins/frame/Web.h"

namespace StandIns {

class WebServer;

struct WorldOptions {
    std::filesystem::path Folder;
    bool FreePorts = false;
    bool Quiet = false;
    /// Whether a person can type commands where the stand-ins print; else only the control address takes them.
    bool Typing = true;
};

/// Everything outside the phone: runs the registered services and gives them what they share. Apart from Start, Stop
/// and Run, everything here needs Lock(), which routes, commands and Service::Start already hold.
class World {
public:
    explicit World(WorldOptions options);
    ~World();

    /// Makes and starts the services. The settings files appear last, so "app.settings" is the sign of readiness.
    void Start();
    /// Runs a typed command and prints its answer or its error.
    void Run(std::string_view line);
    bool QuitRequested() const { return m_Quit; }

    std::mutex& Lock() { return m_Lock; }
    Commands& GetCommands() { return m_Commands; }
    Journal& GetJournal() { return m_Journal; }
    Terminal& GetTerminal() { return m_Terminal; }
    const std::filesystem::path& Folder() const { return m_Options.Folder; }

    /// `method` is "GET" or "POST"; `pattern` is a regular expression for the whole path.
    void Route(std::string method, const std::string& pattern, WebHandler handler);
    /// "127.0.0.1:47443": the one HTTPS server.
    std::string WebHost() const;

    /// Opens a port through `open`, which answers the port that it got (it is given 0 for any), or 0. Tries `usual`
    /// (with --free-ports the one that `name` had last time instead, or a free one outside the range that the
    /// system hands out) and then any free one.
    int OpenPort(const std::string& name, int usual, const std::function<int(int)>& open);

    /// Adds a line to "<program>.settings". The program must know the setting, or it refuses the file.
    void Publish(const std::string& setting, const std::string& value, const std::string& program = "app");

    /// "<name>.json" in the data folder; an empty object when it is missing or damaged.
    nlohmann::json LoadState(const std::string& name) const;
    void SaveState(const std::string& name, const nlohmann::json& state) const;

    template <class T>
    T& Get() const {
        for (const auto& service : m_Services) {
            if (T* found = dynamic_cast<T*>(service.get())) {
                return *found;
            }
        }
        throw std::logic_error("That service is not running yet");
    }

private:
    void AddOwnCommands();
    void WriteSettings(const std::string& program);

    WorldOptions m_Options;
    std::mutex m_Lock;
    Terminal m_Terminal;
    Commands m_Commands;
    Journal m_Journal;
    std::unique_ptr<WebServer> m_Web;
    int m_WebPort = 0;
    std::map<std::string, std::string> m_Settings;  // each program's lines
    std::vector<std::unique_ptr<Service>> m_Services;
    std::atomic<bool> m_Quit = false;
};

}  // namespace StandIns
