/*
 * Moves the 2025 save between its section records and the texts stored under the section keys.
 * Reading registers every section with a `SectionReader` and then applies the texts in one call,
 * while writing picks one record by key. Both directions find the song buckets by their position
 * in `SectionKeys`.
 */
#include "game/save/SaveGlobals.h"

#include <fmt/format.h>

#include "engine/core/reflection/TypeOf.h"
#include "game/save/KeptRecords.h"
#include "game/save/SectionReader.h"

namespace Quorvel {

// Entries 1 to 5 must stay the song buckets in order, since bucket 3 is looked up as entry 1 + 3,
// "savesongs3".
const std::vector<std::string_view>& SaveGlobals::SectionKeys() {
    static const std::vector<std::string_view> keys{
        "savecore",   "savesongs0",   "savesongs1",  "savesongs2",         "savesongs3",
        "savesongs4", "saveidentity", "saveavatars", "savesharedreadable", "savesharedwritable",
    };
    return keys;
}

// The song buckets and the identity are absent, so they are read but not among the keys to write
// back.
const std::vector<std::string_view>& SaveGlobals::WrittenKeys() {
    static const std::vector<std::string_view> keys{"savecore", "saveavatars", "savesharedreadable",
                                                    "savesharedwritable"};
    return keys;
}

std::uint32_t SaveGlobals::SaveVersion() {
    return 0;
}

void SaveGlobals::SetSaveVersion(std::uint32_t version) {
    saveCore.header.version = version;
    saveSharedWritable.header.version = version;
}

void SaveGlobals::InitNewElements() {
    saveCore.InitNewElements();
    saveSongs.InitNewElements();
    saveOnlineIdentity.InitNewElements();
    saveAvatars.InitNewElements();
    saveSharedReadable.InitNewElements();
    saveSharedWritable.InitNewElements();
}

void SaveGlobals::ReadSections(const std::vector<std::pair<std::string, std::string>>& texts, bool onlyGiven) {
    SectionReader reader;
    reader.Add("savecore", saveCore);
    for (std::size_t bucket = 0; bucket < SaveSongs::c_BucketCount; ++bucket) {
        reader.Add(SectionKeys()[1 + bucket], saveSongs.buckets[bucket]);
    }
    reader.Add("saveidentity", saveOnlineIdentity);
    // Looks already held elsewhere must stay the same objects after a read, so live records take
    // the new values by id instead of being replaced.
    reader.Add("saveavatars", saveAvatars,
               [](SaveAvatars& live, SaveAvatars& read) { KeepRecords(live.avatarsData, read.avatarsData); });
    reader.Add("savesharedreadable", saveSharedReadable);
    reader.Add("savesharedwritable", saveSharedWritable);
    // Comes last, once all ten sections are registered.
    reader.Read(texts, onlyGiven);
}

// Accepts any section key, not just those in `WrittenKeys`; choosing what to send back is up to
// the caller.
std::string SaveGlobals::WriteSection(std::string_view key) const {
    if (key == "savecore") {
        return WriteSectionText(saveCore);
    }
    for (std::size_t bucket = 0; bucket < SaveSongs::c_BucketCount; ++bucket) {
        if (key == SectionKeys()[1 + bucket]) {
            return WriteSectionText(saveSongs.buckets[bucket]);
        }
    }
    if (key == "saveidentity") {
        return WriteSectionText(saveOnlineIdentity);
    }
    if (key == "saveavatars") {
        return WriteSectionText(saveAvatars);
    }
    if (key == "savesharedreadable") {
        return WriteSectionText(saveSharedReadable);
    }
    if (key == "savesharedwritable") {
        return WriteSectionText(saveSharedWritable);
    }
    throw SectionError(std::string(key), fmt::format("'{}' is no section of the save", key));
}

}  // namespace Quorvel
