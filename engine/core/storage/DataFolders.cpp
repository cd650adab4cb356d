/*
 * Works out each folder from its setting or, when that is empty, from a fallback that may build on
 * another folder: the cache on the persistent one, streaming on the content. Nothing is
 * remembered, so each call reads the setting again. Only the persistent and cache folders are
 * created.
 */
#include "engine/core/storage/DataFolders.h"

#include <cstdlib>
#include <tuple>

#include "engine/core/storage/Files.h"
#include "engine/core/storage/Settings.h"

namespace Engine::DataFolders {
namespace {

const Setting<std::string> c_PersistentFolder{"folders.persistent", "",
                                              "Folder of the saves; by default ~/.local/share/companion"};
const Setting<std::string> c_CacheFolder{"folders.cache", "", "Folder of downloads that may be lost"};
const Setting<std::string> c_DataFolder{"folders.data", "", "Folder of the content"};
const Setting<std::string> c_StreamingFolder{"folders.streaming", "",
                                             "Folder of bundles and other files read as they are"};

// The fallback runs only when the setting is empty, so a chosen cache folder does not create the
// persistent one. Normalising works on the text alone: /src/build/debug/bin/../../../content
// becomes /src/content.
std::filesystem::path FolderOr(const Setting<std::string>& setting, std::filesystem::path (*fallback)()) {
    const std::string chosen = setting.Get();
    return std::filesystem::absolute(chosen.empty() ? fallback() : std::filesystem::path(chosen)).lexically_normal();
}

/// A folder that cannot be made is reported by the first write into it. It holds saves and keys, so it is made
/// the owner's alone.
std::filesystem::path Made(const std::filesystem::path& folder) {
    std::ignore = Files::CreatePrivateFolders(folder);
    return folder;
}

std::filesystem::path UserDataHome() {
    // An empty variable counts as unset.
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome != nullptr && *dataHome != '\0') {
        return dataHome;
    }
    const char* home = std::getenv("HOME");
    // Without HOME the path is relative, and `FolderOr` resolves it against the working directory.
    return std::filesystem::path(home != nullptr ? home : ".") / ".local/share";
}

}  // namespace

std::filesystem::path Persistent() {
    return Made(FolderOr(c_PersistentFolder, [] { return UserDataHome() / "companion"; }));
}

std::filesystem::path Cache() {
    return Made(FolderOr(c_CacheFolder, [] { return Persistent() / "Cache"; }));
}

std::filesystem::path Data() {
    // Programs are built into build/<preset>/bin.
    return FolderOr(c_DataFolder, [] { return Program() / "../../../content"; });
}

std::filesystem::path Streaming() {
    return FolderOr(c_StreamingFolder, [] { return Data() / "streaming"; });
}

std::filesystem::path Program() {
    // Linux links this entry to the running executable; a failed read throws.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

}  // namespace Engine::DataFolders
