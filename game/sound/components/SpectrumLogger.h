#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Quorvel {

/// Writes spectrum frames as text files below the streaming folder, one value a line, for looking at them later.
/// A debugging aid. Main thread only.
class SpectrumLogger {
public:
    static std::filesystem::path GetAllLogsPath();
    static std::filesystem::path GetLogsPath(const std::string& directory);
    /// Appends to "spectrum_<n>.txt", n being the count of files the folder holds already.
    static void LogSpectrum(const std::vector<float>* spectrum, const std::string& directory);
    /// Removes the spectrum folder with its contents, and its ".meta" file.
    static void ClearAllLogs();
};

}  // namespace Quorvel
