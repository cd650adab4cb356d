/*
 * Writes a title line and the collected log to the Logs folder, and returns the same text.
 */
#include "framework/files/IO.h"
#include "framework/log/QBLog.h"

namespace ZADidaz {

std::string QBLog::SaveLogs(const std::string& fileName, const std::string& title) {
    std::string text = title + "\n" + LogAsString();
    IO::SaveFile(IO::DataPath() + "/Logs/", fileName, text, IO::ESeekOrigin::Begin);
    return text;
}

}  // namespace ZADidaz
