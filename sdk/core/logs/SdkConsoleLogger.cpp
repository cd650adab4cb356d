/*
 * Builds a log line and prints it to standard output, flushing each time so that the line does not
 * linger in the buffer.
 */
#include "sdk/core/logs/SdkConsoleLogger.h"

#include <fmt/format.h>

#include "sdk/core/logs/CompositeFormat.h"

namespace Kavrin {

std::string SdkConsoleLogger::Line(KavrinLogType type, const std::string& category, const std::string& description,
                                   const std::vector<LogArgument>& arguments) {
    // The joined line as a whole is the format, so the category goes through placeholder filling
    // too.
    return CompositeFormat(fmt::format("[{}] {} {}", LogTypeName(type), category, description), arguments);
}

void SdkConsoleLogger::Log(KavrinLogType type, const std::string& category, const std::string& description,
                           const std::vector<LogArgument>& arguments) {
    fmt::print("{}\n", Line(type, category, description, arguments));
    std::fflush(stdout);
}

}  // namespace Kavrin
