#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class Object;
}

namespace Quorvel::PlayfabOnline {

enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

/// The engine's default logger as an object that can be passed around: it writes to the platform log, or to the
/// handler that replaces that. `filterLogType` lets through the types up to it in the order above; exceptions always
/// pass. Main thread only.
class EngineLogger {
public:
    using Handler = std::function<void(LogType type, const std::string& text, const Engine::Object* context)>;

    /// The process's one default logger.
    static EngineLogger& Default();

    bool IsLogTypeAllowed(LogType type) const;
    void Log(LogType type, std::string_view text, const Engine::Object* context = nullptr);
    void Log(LogType type, std::string_view tag, std::string_view message, const Engine::Object* context = nullptr);
    void LogException(const std::exception& failure, const Engine::Object* context = nullptr);
    /// "{0}", "{1}" and so on stand for the arguments in turn.
    void LogFormat(LogType type, const Engine::Object* context, std::string_view format,
                   const std::vector<std::string>& arguments);

    /// Empty means the platform log.
    Handler logHandler;
    bool logEnabled = true;
    LogType filterLogType = LogType::Log;
};

}  // namespace Quorvel::PlayfabOnline
