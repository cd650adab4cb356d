#pragma once

#include <string>
#include <vector>

#include "sdk/core/logs/LogArgument.h"

namespace Kavrin {

enum class KavrinLogType { Message = 0, Information = 1, Warning = 2, Error = 3 };

/// "Message", "Information", "Warning" or "Error".
std::string LogTypeName(KavrinLogType type);

/// Where the client's log lines go. `description` is a format with numbered placeholders ({0}, {1}) that the
/// receiver fills from `arguments`. No line carries the title secret, a credential, a token or a signature. Called on
/// whichever thread logs; must not block.
class IKavrinSdkLogger {
public:
    virtual ~IKavrinSdkLogger() = default;
    virtual void Log(KavrinLogType type, const std::string& category, const std::string& description,
                     const std::vector<LogArgument>& arguments) = 0;
};

}  // namespace Kavrin
