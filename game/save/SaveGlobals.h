#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/save/SaveCore.h"
#include "game/save/SaveIdentitySections.h"
#include "game/save/SaveSharedSections.h"
#include "game/save/SaveSongs.h"
#include "game/save/SectionError.h"

namespace Quorvel {

/// The whole 2025 save in memory: one record per section, each made with its defaults. It is never written as one
/// text; `ReadSections` and `WriteSection` move it to and from the backend's user-data texts, key by key.
struct SaveGlobals {
    /// The backend user-data keys, in reading order.
    static const std::vector<std::string_view>& SectionKeys();
    /// The four sections that the phone writes back.
    static const std::vector<std::string_view>& WrittenKeys();

    /// The format version stamped into the headers; nothing in the 2025 line assigns it.
    static std::uint32_t SaveVersion();
    /// Writes the version into both headers.
    void SetSaveVersion(std::uint32_t version);
    void InitNewElements();

    /// Reads every section from its text. All texts are parsed before anything changes, so a missing or unreadable
    /// section leaves the save as it was and throws `SectionError` naming its key. With `onlyGiven`, sections
    /// without a text are left as they are.
    void ReadSections(const std::vector<std::pair<std::string, std::string>>& texts, bool onlyGiven = false);
    /// The text of one section; throws `SectionError` for a key that is no section.
    std::string WriteSection(std::string_view key) const;

    SaveCore saveCore;
    SaveSongs saveSongs;
    SaveOnlineIdentity saveOnlineIdentity;
    SaveAvatars saveAvatars;
    SaveSharedReadable saveSharedReadable;
    SaveSharedWritable saveSharedWritable;
};

}  // namespace Quorvel
