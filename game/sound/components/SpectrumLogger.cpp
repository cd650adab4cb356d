/*
 * Dumps spectrum values to numbered text files in a named folder below the streaming data, and can
 * remove the whole tree again. The folder's entry count supplies the number, so no counter is kept
 * between calls.
 */
#include "game/sound/components/SpectrumLogger.h"

#include <fstream>
#include <iterator>

#include "engine/core/storage/DataFolders.h"
#include "engine/core/text/Culture.h"

namespace Quorvel {

std::filesystem::path SpectrumLogger::GetAllLogsPath() {
    return Engine::DataFolders::Streaming() / "Spectrums";
}

std::filesystem::path SpectrumLogger::GetLogsPath(const std::string& directory) {
    return GetAllLogsPath() / directory;
}

void SpectrumLogger::LogSpectrum(const std::vector<float>* spectrum, const std::string& directory) {
    if (spectrum == nullptr) {
        return;
    }
    const std::filesystem::path folder = GetLogsPath(directory);
    // Has to come before the count, because iterating over a missing folder throws.
    std::filesystem::create_directories(folder);
    // With three entries in the folder the next file is spectrum_3.txt.
    const auto count =
        std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator());
    std::ofstream file(folder / ("spectrum_" + std::to_string(count) + ".txt"), std::ios::app);
    for (const float value : *spectrum) {
        file << Engine::Culture::Current().Format(value) << '\n';
    }
}

void SpectrumLogger::ClearAllLogs() {
    const std::filesystem::path folder = GetAllLogsPath();
    if (!std::filesystem::exists(folder)) {
        return;
    }
    // Passing an error code keeps the removals from throwing; its value is not read, so clearing
    // is best effort.
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    std::filesystem::remove(folder.string() + ".meta", ignored);
}

}  // namespace Quorvel
