#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/save/SectionError.h"
#include "game/save/zr2024/SaveSections.h"
#include "game/save/zr2024/SaveSongs.h"

namespace Quorvel::ZR2024 {

/// The whole 2024 save in memory: six sections, each made with its defaults, moved to and from the backend's
/// user-data texts key by key as in the 2025 save.
struct SaveGlobals {
    static const std::vector<std::string_view>& SectionKeys();
    static const std::vector<std::string_view>& WrittenKeys();

    /// The 2024 line stamps its saves with version 2.
    static std::uint32_t SaveVersion() { return 2; }
    void SetSaveVersion(std::uint32_t version);
    void InitNewElements();

    /// All or nothing; throws `SectionError` naming a missing or unreadable key. With `onlyGiven`, sections without
    /// a text are left as they are.
    void ReadSections(const std::vector<std::pair<std::string, std::string>>& texts, bool onlyGiven = false);
    std::string WriteSection(std::string_view key) const;

    SaveCore saveCore;
    SaveSongs saveSongs;
    SaveIdentity saveIdentity;
    SaveAvatars saveAvatars;
    SaveSharedReadable saveSharedReadable;
    SaveSharedWritable saveSharedWritable;
};

}  // namespace Quorvel::ZR2024
