#pragma once

#include "sdk/core/logs/IKavrinSdkLogger.h"

namespace Kavrin {

/// A host logger that writes each line to the standard output as "[Type] category description", the description's
/// placeholders filled. Any thread.
class SdkConsoleLogger : public IKavrinSdkLogger {
public:
    void Log(KavrinLogType type, const std::string& category, const std::string& description,
             const std::vector<LogArgument>& arguments) override;

    /// The line as it is written, without the line end.
    static std::string Line(KavrinLogType type, const std::string& category, const std::string& description,
                            const std::vector<LogArgument>& arguments);
};

}  // namespace Kavrin
