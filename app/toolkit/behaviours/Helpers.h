#pragma once

#include <string>

namespace QBGame::Helpers {

/// The folder below the persistent data path, and the file in it when `addFileName`.
std::string GetFilePath(const std::string& folderName, bool addFileName, const std::string& fileName);
/// Seconds from 1970-01-01 00:00 in the device's time zone to the present UTC time: Unix time less the local offset.
double GetTimeStamp();

}  // namespace QBGame::Helpers
