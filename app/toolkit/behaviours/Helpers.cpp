/*
 * Builds paths under the persistent data folder by joining strings, without creating anything on
 * disk, and computes a time stamp shifted by the local offset.
 */
#include "app/toolkit/behaviours/Helpers.h"

#include <chrono>
#include <ctime>

#include "engine/core/storage/DataFolders.h"

namespace QBGame::Helpers {

std::string GetFilePath(const std::string& folderName, bool addFileName, const std::string& fileName) {
    std::string path = Engine::DataFolders::Persistent().string() + "/" + folderName;
    if (addFileName) {
        path += "/" + fileName;
    }
    return path;
}

double GetTimeStamp() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    const double unix = std::chrono::duration<double>(now.time_since_epoch()).count();
    // tm_gmtoff is positive east of Greenwich: at UTC+2, 7200 seconds are taken off.
    return unix - static_cast<double>(local.tm_gmtoff);
}

}  // namespace QBGame::Helpers
