#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace Quorvel {
class DLCManager;
}

namespace ZR2024::Quorvel {

/// The 2024 pack: one song list that may have been placed in the "DLCMobile" folder of the persistent storage,
/// named by the first line of its "name.txt". Only a plain file name inside that folder is read; a bad name or an
/// unreadable pack is logged and counts as no pack. Main thread only.
class DLCMobile {
public:
    void Init();
    /// Applies the folder's pack when there is a good one, then reports the installation once.
    void EnumerateContent(::Quorvel::DLCManager& manager);

    const std::filesystem::path& DLCMobileFolderPath() const { return m_FolderPath; }

    /// The pack's file name from the text of "name.txt", or none when it names no plain file of the folder.
    static std::optional<std::string> PackFileName(const std::string& nameText);

private:
    std::filesystem::path m_FolderPath;
};

}  // namespace ZR2024::Quorvel
