#include "standins/frame/World.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <random>

#include "engine/core/storage/Files.h"
#include "standins/frame/WebServer.h"

namespace StandIns {
namespace {

constexpr int c_UsualWebPort = 47443;

// Runs as the first member initializer, so the folder exists before the journal opens its file
// there. Leftover app settings go now, because their presence means that the start is complete.
WorldOptions PrepareFolder(WorldOptions options) {
    options.Folder = std::filesystem::absolute(options.Folder);
    create_directories(options.Folder);
    std::filesystem::remove(options.Folder / "app.settings");
    return options;
}

void WriteOrThrow(const std::filesystem::path& file, std::string_view text) {
    if (const std::error_code error = Engine::Files::WriteAtomically(file, text)) {
        throw std::system_error(error, "Cannot write " + file.string());
    }
}

/// The lowest port that the system hands out for port 0, or 0 when it does not say.
int FirstEphemeralPort() {
    int first = 0;
    std::ifstream("/proc/sys/net/ipv4/ip_local_port_range") >> first;
    return first;
}

/// A port that the system hands out for port 0 may go to any program once its stand-in ends, and a stand-in that
/// is restarted wants its ports back. So free ports are drawn at random from below that range.
int OpenUnsharedPort(const std::function<int(int)>& open) {
    constexpr int c_Lowest = 10000;
    constexpr int c_Draws = 64;
    const int end = FirstEphemeralPort();
    if (end <= c_Lowest) {
        return 0;
    }
    // With a range that begins at 32768, up to 64 draws fall between 10000 and 32767; the first
    // port that opens wins.
    std::mt19937 random{std::random_device{}()};
    std::uniform_int_distribution<int> draw(c_Lowest, end - 1);
    for (int attempt = 0; attempt < c_Draws; ++attempt) {
        if (const int port = open(draw(random))) {
            return port;
        }
    }
    return 0;
}

}  // namespace

World::World(WorldOptions options)
    : m_Options(PrepareFolder(std::move(options))),
      m_Terminal(m_Options.Quiet),
      m_Journal(Folder() / "received.log"),
      m_Web(std::make_unique<WebServer>(Folder(), m_Lock, m_Commands, m_Journal)) {
    AddOwnCommands();
}

// The web server stops before the services, because its handlers may still use them. Each
// service's Stop runs without the lock, so a thread that it joins can still take it for a last
// step.
World::~World() {
    std::error_code ignored;
    std::filesystem::remove(Folder() / "app.settings", ignored);
    m_Web->Stop();
    for (const auto& service : m_Services) {
        service->Stop();
    }
}

void World::Start() {
    const std::lock_guard lock(m_Lock);
    // The port must be known before the services are made, since their constructors may build
    // addresses from WebHost.
    m_WebPort = OpenPort("web", c_UsualWebPort, [this](int port) { return m_Web->Bind(port); });
    m_Terminal.Say("web", fmt::format("https://{}, data in {}", WebHost(), Folder().string()));
    for (const ServiceFactory& make : ServiceFactories()) {
        m_Services.push_back(make(*this));
    }
    for (const auto& service : m_Services) {
        service->Start();
    }
    // Calls can arrive from here on, but they wait for the lock, which Start holds until the
    // settings are written.
    m_Web->Start();
    if (m_Options.Typing) {
        m_Terminal.Say("", "Type 'help' for the commands.");
    }
    m_Terminal.Say("", fmt::format("Commands are also taken at https://{}/control, as in: curl --cacert {} --data help "
                                   "https://{}/control",
                                   WebHost(), m_Web->CertificateFile().string(), WebHost()));

    for (const auto& [program, lines] : m_Settings) {
        if (program != "app") {
            WriteSettings(program);
        }
    }
    WriteSettings("app");
}

void World::Run(std::string_view line) {
    const std::lock_guard lock(m_Lock);
    std::string answer;
    try {
        answer = m_Commands.Run(line);
    } catch (const std::exception& error) {
        answer = error.what();
    }
    if (!answer.empty()) {
        m_Terminal.Print(answer);
    }
}

void World::Route(std::string method, const std::string& pattern, WebHandler handler) {
    m_Web->Route(std::move(method), pattern, std::move(handler));
}

std::string World::WebHost() const {
    return fmt::format("127.0.0.1:{}", m_WebPort);
}

int World::OpenPort(const std::string& name, int usual, const std::function<int(int)>& open) {
    nlohmann::json ports = LoadState("ports");
    // With FreePorts, a first start finds no entry and draws a port, say 23456; the next start
    // finds 23456 in "ports.json" and asks for it again.
    const int wanted = m_Options.FreePorts ? ports.value(name, 0) : usual;
    int port = wanted != 0 ? open(wanted) : OpenUnsharedPort(open);
    if (port == 0) {
        port = open(0);
    }
    if (port == 0) {
        throw std::runtime_error(fmt::format("Cannot open a port for '{}'", name));
    }
    // Saved in either mode, so a later start with FreePorts first tries the port of the last run.
    ports[name] = port;
    SaveState("ports", ports);
    return port;
}

void World::Publish(const std::string& setting, const std::string& value, const std::string& program) {
    m_Settings[program] += fmt::format("{} = {}\n", setting, value);
}

nlohmann::json World::LoadState(const std::string& name) const {
    const std::string text = Engine::Files::ReadText(Folder() / (name + ".json")).value_or("");
    // With exceptions off, broken or empty text gives a discarded value, which is no object and so
    // becomes an empty one; a list is dropped likewise.
    nlohmann::json state = nlohmann::json::parse(text, nullptr, false);
    return state.is_object() ? state : nlohmann::json::object();
}

void World::SaveState(const std::string& name, const nlohmann::json& state) const {
    WriteOrThrow(Folder() / (name + ".json"), state.dump(2, ' ', false, nlohmann::json::error_handler_t::replace));
}

void World::AddOwnCommands() {
    m_Commands.Add("help", "", "List the commands", [this](const Arguments&) { return m_Commands.Help(); });
    m_Commands.Add("received", "KIND", "Show what was received, as JSON",
                   [this](const Arguments& arguments) { return m_Journal.Query(arguments.Text(0)); });
    m_Commands.Add("forget", "", "Forget what was received so far", [this](const Arguments&) {
        m_Journal.Clear();
        return "";
    });
    // Only raises a flag: stopping here would mean joining the web thread while this command,
    // perhaps run by one of its handlers, holds the lock.
    m_Commands.Add("quit", "", "Stop all stand-ins", [this](const Arguments&) {
        m_Quit = true;
        return "";
    });
}

void World::WriteSettings(const std::string& program) {
    const std::string text = fmt::format(
        "# Written by the stand-ins at each start. Commands: https://{}/control\n"
        "net.trusted_certificate = {}\n{}",
        WebHost(), m_Web->CertificateFile().string(), m_Settings[program]);
    WriteOrThrow(Folder() / (program + ".settings"), text);
}

}  // namespace StandIns
