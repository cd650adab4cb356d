/*
 * Moves the six sections of the 2024 save between memory and keyed texts. Reading registers every
 * section with one reader and then hands it all the texts in a single call; writing picks one
 * section by its key. Guest profiles and looks get an extra merge step on reading, so that records
 * already in memory carry on.
 */
#include "game/save/zr2024/SaveGlobals.h"

#include <fmt/format.h>

#include "engine/core/reflection/TypeOf.h"
#include "game/save/KeptRecords.h"
#include "game/save/SectionReader.h"

namespace Quorvel::ZR2024 {
namespace {

/// A profile read again keeps its look records, and what an edit in progress tracks in memory only.
void TakeProfile(ProfileSaveData& kept, ProfileSaveData& read) {
    // Must come before the move below: that move replaces the kept list with the read one, so only
    // what `read` holds by then survives.
    KeepRecords(kept.avatarSavedDatas, read.avatarSavedDatas);
    // These four members are not described fields, so a freshly read profile has only their
    // defaults. Without the copies, a reload while look 2 is being created would put `newAvatarId`
    // back to -1 and `IsNewAvatar()` would turn false.
    read.previousLookId = kept.previousLookId;
    read.newAvatarId = kept.newAvatarId;
    read.restorePreviousAvatar = kept.restorePreviousAvatar;
    read.CanQuitWithoutSave = kept.CanQuitWithoutSave;
    kept = std::move(read);
}

}  // namespace

const std::vector<std::string_view>& SaveGlobals::SectionKeys() {
    static const std::vector<std::string_view> keys{"savecore",    "savesongs",          "saveidentity",
                                                    "saveavatars", "savesharedreadable", "savesharedwritable"};
    return keys;
}

const std::vector<std::string_view>& SaveGlobals::WrittenKeys() {
    // Leaves out "savesongs" and "saveidentity", although `WriteSection` accepts those keys too.
    static const std::vector<std::string_view> keys{"savecore", "saveavatars", "savesharedreadable",
                                                    "savesharedwritable"};
    return keys;
}

void SaveGlobals::SetSaveVersion(std::uint32_t version) {
    // Two sections carry a header of their own, and both are stamped here so that they agree. The
    // save number and time stay as they are.
    saveCore.header.saveVersion = version;
    saveSharedWritable.header.saveVersion = version;
}

void SaveGlobals::InitNewElements() {
    saveCore.InitNewElements();
    saveSongs.InitNewElements();
    saveIdentity.InitNewElements();
    saveAvatars.InitNewElements();
    saveSharedReadable.InitNewElements();
    saveSharedWritable.InitNewElements();
}

void SaveGlobals::ReadSections(const std::vector<std::pair<std::string, std::string>>& texts, bool onlyGiven) {
    SectionReader reader;
    reader.Add("savecore", saveCore);
    reader.Add("savesongs", saveSongs);
    reader.Add("saveidentity", saveIdentity);
    reader.Add("saveavatars", saveAvatars, [](SaveAvatars& live, SaveAvatars& read) {
        KeepRecords(live.guestsProfilesData, read.guestsProfilesData, TakeProfile);
    });
    reader.Add("savesharedreadable", saveSharedReadable);
    // The main profile is a member, so only its looks are records of their own.
    reader.Add("savesharedwritable", saveSharedWritable, [](SaveSharedWritable& live, SaveSharedWritable& read) {
        KeepRecords(live.mainProfileData.avatarSavedDatas, read.mainProfileData.avatarSavedDatas);
    });
    reader.Read(texts, onlyGiven);
}

std::string SaveGlobals::WriteSection(std::string_view key) const {
    if (key == "savecore") {
        return WriteSectionText(saveCore);
    }
    if (key == "savesongs") {
        return WriteSectionText(saveSongs);
    }
    if (key == "saveidentity") {
        return WriteSectionText(saveIdentity);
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
    // Keys are compared exactly, so "SaveCore" ends here as well. Throwing keeps a caller from
    // storing an empty text under a mistyped key.
    throw SectionError(std::string(key), fmt::format("'{}' is no section of the 2024 save", key));
}

}  // namespace Quorvel::ZR2024
