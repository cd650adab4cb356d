/*
 * Forwards the library's log calls to the `EngineLogger` that `Logger` points to, where filtering,
 * formatting and the choice of target happen. The component keeps no settings of its own: a change
 * made through it acts on the shared default logger, and so on its other users, unless `Logger`
 * was replaced. Calls dereference `Logger` unchecked, so it must not be null.
 */
#include "online/library/PlayFabOnlineLogger.h"

namespace Quorvel::PlayfabOnline {
namespace {

const Engine::Registered<PlayFabOnlineLogger> c_PlayFabOnlineLoggerType("Quorvel.PlayfabOnline.PlayFabOnlineLogger");

}  // namespace

void PlayFabOnlineLogger::Describe(Engine::TypeBuilder<PlayFabOnlineLogger>& /*type*/) {}

void PlayFabOnlineLogger::Awake() {
    // Awake sets the default again, so a replacement has to be assigned after it has run.
    Logger = &EngineLogger::Default();
    KeepAcrossScenes();
}

void PlayFabOnlineLogger::Log(std::string_view message) {
    Logger->Log(LogType::Log, message);
}

void PlayFabOnlineLogger::Log(std::string_view tag, std::string_view message, const Engine::Object* context) {
    Logger->Log(LogType::Log, tag, message, context);
}

void PlayFabOnlineLogger::Log(LogType type, std::string_view message, const Engine::Object* context) {
    Logger->Log(type, message, context);
}

void PlayFabOnlineLogger::Log(LogType type, std::string_view tag, std::string_view message,
                              const Engine::Object* context) {
    Logger->Log(type, tag, message, context);
}

void PlayFabOnlineLogger::LogError(std::string_view tag, std::string_view message, const Engine::Object* context) {
    Logger->Log(LogType::Error, tag, message, context);
}

void PlayFabOnlineLogger::LogWarning(std::string_view tag, std::string_view message, const Engine::Object* context) {
    Logger->Log(LogType::Warning, tag, message, context);
}

void PlayFabOnlineLogger::LogException(const std::exception& failure, const Engine::Object* context) {
    Logger->LogException(failure, context);
}

void PlayFabOnlineLogger::LogFormat(LogType type, std::string_view format, const std::vector<std::string>& arguments) {
    // This overload has no context object, so null is passed on in its place.
    Logger->LogFormat(type, nullptr, format, arguments);
}

void PlayFabOnlineLogger::LogFormat(LogType type, const Engine::Object* context, std::string_view format,
                                    const std::vector<std::string>& arguments) {
    Logger->LogFormat(type, context, format, arguments);
}

bool PlayFabOnlineLogger::IsLogTypeAllowed(LogType type) const {
    // Lets a caller skip building a costly message that the filter would drop.
    return Logger->IsLogTypeAllowed(type);
}

}  // namespace Quorvel::PlayfabOnline
