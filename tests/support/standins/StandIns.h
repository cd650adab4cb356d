#pragma once

#include <sys/types.h>

#include <array>
#include <filesystem>
#include <functional>
#include <list>
#include <map>
#include <string>
#include <vector>

#include "engine/core/reflection/Node.h"
#include "engine/core/storage/Settings.h"

namespace Testing {

/// Calls `step` (a frame, say) until `condition` holds. For what another thread or process does; false when that takes
/// longer than even a heavily loaded machine explains.
[[nodiscard]] bool Eventually(const std::function<bool()>& condition, const std::function<void()>& step = {});

/// The stand-ins as another process, on free ports and in a temporary folder. While this lives, the settings that
/// they publish are in force. Name the program in the test's CMakeLists.txt: `add_tests(link RUNS standins)`.
class StandIns {
public:
    using Entry = std::map<std::string, std::string>;

    /// What a transfer to them reports when Kill() cuts it off, at whichever step it had reached: before the
    /// connection, during the TLS handshake (wherever in the server's first flight the cut comes, "SSL connect
    /// error": HttpTest), or while the request or its reply was on its way. A certificate that fails its check is
    /// never among them: it is another server's.
    static constexpr std::array<const char*, 9> c_CutOffErrors{"Couldn't connect to server",
                                                               "SSL connect error",
                                                               "Failure when receiving data from the peer",
                                                               "Failed sending data to the peer",
                                                               "Empty reply from server",
                                                               "Server returned nothing",
                                                               "Send failure",
                                                               "Recv failure",
                                                               "Transferred a partial file"};

    StandIns();
    StandIns(const StandIns&) = delete;
    StandIns& operator=(const StandIns&) = delete;
    ~StandIns();

    const std::filesystem::path& Folder() const { return m_Folder; }
    /// The address of a path on their HTTPS server.
    std::string Url(const std::string& path) const { return m_BaseUrl + path; }

    /// Runs a command of docs/standins.md and returns its answer. Throws when it is refused.
    std::string Command(const std::string& line) const;
    std::string PairingCode() const { return Command("console code"); }

    /// The journal's entries of a kind, such as "console.ping", oldest first.
    std::vector<Entry> Received(const std::string& kind) const;
    /// Calls `step` until there are `count` such entries, and returns them. Throws when they do not come.
    std::vector<Entry> WaitFor(const std::string& kind, std::size_t count = 1,
                               const std::function<void()>& step = {}) const;

    /// Ends the process without a goodbye to anyone.
    void Kill();
    /// Starts it again, with the state and the ports that it had.
    void Restart();
    /// The console's port, which a restart keeps because the phone's pairing names it.
    int ConsolePort() const;

private:
    void Launch();
    /// "ports.json", which names the port of each service.
    Engine::Node Ports() const;
    void ApplySettings();
    void ApplySettingsFile(const std::filesystem::path& file);

    std::filesystem::path m_Folder;
    std::string m_BaseUrl;
    pid_t m_Process = 0;
    int m_Input = -1;  // the process ends when this closes, so a crashed test leaves nothing behind
    std::list<Engine::SettingOverride> m_Settings;
};

}  // namespace Testing
