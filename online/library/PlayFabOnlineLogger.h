#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "online/library/ComponentSingleton.h"
#include "online/library/EngineLogger.h"

namespace Quorvel::PlayfabOnline {

/// The library's logger: a lasting component that hands every call to `Logger`, the engine's default logger unless
/// replaced. A tagged line reads tag, ": ", message. Reach it through Instance(). Main thread only.
class PlayFabOnlineLogger : public ComponentSingleton<PlayFabOnlineLogger> {
public:
    static void Describe(Engine::TypeBuilder<PlayFabOnlineLogger>& type);

    void Log(std::string_view message);
    void Log(std::string_view tag, std::string_view message, const Engine::Object* context = nullptr);
    void Log(LogType type, std::string_view message, const Engine::Object* context = nullptr);
    void Log(LogType type, std::string_view tag, std::string_view message, const Engine::Object* context = nullptr);
    void LogError(std::string_view tag, std::string_view message, const Engine::Object* context = nullptr);
    void LogWarning(std::string_view tag, std::string_view message, const Engine::Object* context = nullptr);
    void LogException(const std::exception& failure, const Engine::Object* context = nullptr);
    void LogFormat(LogType type, std::string_view format, const std::vector<std::string>& arguments);
    void LogFormat(LogType type, const Engine::Object* context, std::string_view format,
                   const std::vector<std::string>& arguments);
    bool IsLogTypeAllowed(LogType type) const;

    const EngineLogger::Handler& logHandler() const { return Logger->logHandler; }
    void SetLogHandler(EngineLogger::Handler handler) { Logger->logHandler = std::move(handler); }
    bool logEnabled() const { return Logger->logEnabled; }
    void SetLogEnabled(bool enabled) { Logger->logEnabled = enabled; }
    LogType filterLogType() const { return Logger->filterLogType; }
    void SetFilterLogType(LogType type) { Logger->filterLogType = type; }

    /// Where every call goes; not owned.
    EngineLogger* Logger = &EngineLogger::Default();

protected:
    void Awake() override;
};

}  // namespace Quorvel::PlayfabOnline
