#pragma once

#include <string>
#include <vector>

#include "engine/core/object/Edition.h"
#include "engine/core/storage/Settings.h"
#include "engine/core/time/DateTime.h"
#include "tests/support/standins/StandIns.h"

namespace Testing {

/// The stand-ins' web server made to answer as the game backend, one scripted answer at a time, over real HTTPS:
/// the test says what the next call to an operation or a cloud function gets, and reads the calls back from the
/// journal. Cloud-function answers travel Brotli-compressed in their envelope, as the backend sends them.
class ScriptedBackend {
public:
    ScriptedBackend();

    /// The next call whose path or body holds `match` gets `data` as its answer.
    void Answer(const std::string& match, const std::string& data) const;
    /// The next such call fails with the backend's error number and message.
    void Refuse(const std::string& match, int errorCode, const std::string& message) const;
    /// The next call of the cloud function answers `answer`, compressed.
    void AnswerCloud(const std::string& function, const std::string& answer) const;
    /// The next such call gets this body as it stands.
    void Reply(const std::string& match, int status, const std::string& body) const;
    /// The edition's configuration document, with one environment for the app's version.
    void ServeEnvironment(Engine::Edition edition, const std::string& titleId) const;
    /// The next server-time call answers this UTC time.
    void AnswerTime(const Engine::DateTime& utc) const;
    /// Holds back every answer to such calls.
    void Delay(const std::string& match, int milliseconds) const;

    /// The bodies of the calls to paths that end so, oldest first.
    std::vector<std::string> Bodies(const std::string& pathEnd) const;

    StandIns& Peer() { return m_StandIns; }
    const StandIns& Peer() const { return m_StandIns; }

    /// The text of a login answer for the player.
    static std::string LoginAnswer(const std::string& playFabId, const std::string& ticket);

private:
    StandIns m_StandIns;
    Engine::SettingOverride m_BackendUrl;
    Engine::SettingOverride m_ConfigHost2025;
    Engine::SettingOverride m_ConfigHost2024;
};

}  // namespace Testing
