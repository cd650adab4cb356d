#pragma once

#include <array>
#include <filesystem>

namespace Quorvel {

class DLCManager;

/// The 2025 packs: song-list files that come with the app in the common package, read at once in list order. The
/// last pack found decides the SKU, normally "songs_base". Main thread only.
class DLCMobile {
public:
    static constexpr std::array<const char*, 7> skuList = {"songs_aus", "songs_fr", "songs_ger", "songs_int",
                                                           "songs_spa", "songs_uk", "songs_base"};

    /// Empties the catalogue and applies every pack that is found; a missing one is logged by the loader.
    void Init(DLCManager& manager);

    /// "DLCMobile" in the persistent folder; not read in this edition.
    const std::filesystem::path& DLCMobileFolderPath() const { return m_FolderPath; }

private:
    std::filesystem::path m_FolderPath;
};

}  // namespace Quorvel
