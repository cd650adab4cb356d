/*
 * Passes log lines and context values on to subscribers through two separate events, and names the
 * log types. Descriptions go out with their placeholders unfilled, next to the arguments, so
 * filling them is up to the subscriber.
 */
#include "sdk/core/logs/InternalLogger.h"

namespace Kavrin {

std::string LogTypeName(KavrinLogType type) {
    switch (type) {
        case KavrinLogType::Message:
            return "Message";
        case KavrinLogType::Information:
            return "Information";
        case KavrinLogType::Warning:
            return "Warning";
        case KavrinLogType::Error:
            return "Error";
    }
    // Reached only by a value cast from outside the enumeration, which is shown as its number: 7
    // gives "7".
    return std::to_string(static_cast<int>(type));
}

void InternalLogger::Log(KavrinLogType type, const std::string& category, const std::string& description,
                         const std::vector<LogArgument>& arguments) {
    OnLog.Raise(type, category, description, arguments);
}

void InternalLogger::LogContext(const std::string& category, const std::string& name, const std::string& value) {
    OnLogContext.Raise(category, name, value);
}

}  // namespace Kavrin
