/*
 * Filters log calls and hands those that pass to the custom handler if one is set, otherwise to
 * the platform log. Tagged and formatted calls only build a string and go on through the plain
 * `Log`, so the same filter and target apply to them. Exceptions take their own path, because the
 * platform log receives the exception object while a handler gets just its message.
 */
#include "online/library/EngineLogger.h"

#include "engine/core/log/Log.h"
#include "engine/core/object/ProcessState.h"

namespace Quorvel::PlayfabOnline {
namespace {

Engine::LogLevel LevelOf(LogType type) {
    switch (type) {
        case LogType::Error:
        case LogType::Assert:
        case LogType::Exception:
            return Engine::LogLevel::Error;
        case LogType::Warning:
            return Engine::LogLevel::Warning;
        case LogType::Log:
            break;
    }
    return Engine::LogLevel::Info;
}

// Replaces {n} by argument n and keeps the rest as written: with the single argument "a", "{0} {1}
// {x}" gives "a {1} {x}".
std::string Formatted(std::string_view format, const std::vector<std::string>& arguments) {
    std::string text;
    for (std::size_t at = 0; at < format.size(); ++at) {
        if (format[at] == '{') {
            const std::size_t end = format.find('}', at);
            if (end != std::string_view::npos) {
                const std::string_view digits = format.substr(at + 1, end - at - 1);
                std::size_t index = 0;
                bool isIndex = !digits.empty();
                for (const char digit : digits) {
                    isIndex = isIndex && digit >= '0' && digit <= '9';
                    // For a non-digit the sum is meaningless, which does no harm because `isIndex`
                    // is then false for good.
                    index = index * 10 + static_cast<std::size_t>(digit - '0');
                }
                if (isIndex && index < arguments.size()) {
                    text += arguments[index];
                    // The loop's increment then steps past the closing brace. Inserted text is not
                    // scanned again.
                    at = end;
                    continue;
                }
            }
        }
        text += format[at];
    }
    return text;
}

}  // namespace

EngineLogger& EngineLogger::Default() {
    return Engine::ProcessState<EngineLogger>();
}

// With the filter at Warning (2), Error (0) and Assert (1) pass too, but Log (3) does not. Turning
// `logEnabled` off stops exceptions as well.
bool EngineLogger::IsLogTypeAllowed(LogType type) const {
    if (!logEnabled) {
        return false;
    }
    return type == LogType::Exception || filterLogType == LogType::Exception ||
           static_cast<int>(type) <= static_cast<int>(filterLogType);
}

void EngineLogger::Log(LogType type, std::string_view text, const Engine::Object* context) {
    if (!IsLogTypeAllowed(type)) {
        return;
    }
    if (logHandler) {
        logHandler(type, std::string(text), context);
        return;
    }
    Engine::Log::Write(LevelOf(type), text, context);
}

void EngineLogger::Log(LogType type, std::string_view tag, std::string_view message, const Engine::Object* context) {
    Log(type, std::string(tag) + ": " + std::string(message), context);
}

void EngineLogger::LogException(const std::exception& failure, const Engine::Object* context) {
    if (!IsLogTypeAllowed(LogType::Exception)) {
        return;
    }
    if (logHandler) {
        logHandler(LogType::Exception, failure.what(), context);
        return;
    }
    Engine::Log::Exception(failure, context);
}

void EngineLogger::LogFormat(LogType type, const Engine::Object* context, std::string_view format,
                             const std::vector<std::string>& arguments) {
    // The text is built before the filter is checked, so a dropped call still pays for formatting.
    Log(type, Formatted(format, arguments), context);
}

}  // namespace Quorvel::PlayfabOnline
