#pragma once

#include <string>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/scene/Behaviour.h"
#include "game/debug/DebugStyle.h"

namespace Quorvel {

/// A text overlay for developers whose logging and profiling calls are kept for the code that makes them but do
/// nothing: the app ships without the overlay's output. It keeps only its configuration. Main thread only.
class DebugInfo : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<DebugInfo>& type);

    DebugInfo();

    static void Log(const std::string& /*sLog*/) {}
    static void Log(const std::string& /*sLog*/, int /*index*/) {}
    static void Log(const std::string& /*sLog*/, const std::string& /*index*/) {}
    static void LogPersistent(const std::string& /*sLog*/, bool /*writeInConsole*/) {}
    static void BeginProfile(const std::string& /*Label*/, bool /*Persistent*/) {}
    static void EndProfile() {}
    static void Clear() {}

private:
    float m_RefreshRate = 0.0f;  // not in the 2024 line
    int m_NbFps = 10;
    int m_MaxSizePersistent = 20;
    DebugStyle m_DefaultStyle;
    DebugStyle m_PersistentStyle;
    DebugStyle m_IndexedStyle;
    DebugStyle m_TestStyle;
    std::vector<std::string> m_TestList;
    std::vector<Engine::KeyCode> m_DebugInputs;
    float m_LastTime = 0.0f;  // not in the 2024 line
};

}  // namespace Quorvel
