#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object/Object.h"
#include "engine/core/text/Bytes.h"

namespace ZADidaz {

/// An archive of content files that is opened at run time. While it is open its files are part of the content, under
/// lower-case paths that all start with "assets/bundlesources/", so a bundle can never stand in for a packaged file.
/// docs/framework.md gives the format. Main thread only.
class AssetBundle {
public:
    /// File contents by path, with its extension.
    using Entries = std::map<std::string, std::string>;

    static Engine::Bytes Pack(const Entries& entries);
    /// Null for a damaged archive, one with a path outside its folder, or one whose files an open bundle already has.
    static std::shared_ptr<AssetBundle> Open(Engine::ByteView archive);

    AssetBundle() = default;
    AssetBundle(const AssetBundle&) = delete;
    AssetBundle& operator=(const AssetBundle&) = delete;
    ~AssetBundle();

    /// Of its assets and scenes, with their extensions.
    const std::vector<std::string>& EntryPaths() const { return m_Paths; }
    /// Null when the entry is missing or of another type.
    Engine::Ref<Engine::Object> LoadAsset(const std::string& entryPath, const Engine::TypeInfo& type);
    /// Closes the bundle; what was loaded from it stays unless asked otherwise.
    void Unload(bool unloadAllLoadedObjects);

private:
    void RemoveFiles();

    std::filesystem::path m_Folder;
    std::vector<std::string> m_Paths;
    std::vector<Engine::Ref<Engine::Object>> m_Loaded;
};

/// Where a path's extension starts: at the last dot of its last element, or else at its end.
size_t FindExtension(std::string_view uri);

}  // namespace ZADidaz
