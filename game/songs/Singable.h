#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/core/object/Ref.h"
#include "online/files/QuorvelDownloadHandler.h"

namespace Engine {
class Texture2D;
}

namespace Quorvel {

class SongPreview;
class SoundFile;

/// Anything that can be sung: its identity and where its files lie. A song comes built into the app, from a song pack
/// (`isDlc`, files below `dlcPath`) or from the online song list (`Sub`, files in the download folder). The path
/// rules differ a little in the 2024 line, which the object's edition selects. Main thread only.
class Singable : public Engine::DataAsset {
public:
    /// The files of a song, in the order the asset checks walk them.
    enum class AssetType : std::int32_t {
        Audio = 0,
        Instru = 1,
        Preview = 2,
        Video = 3,
        Cover = 4,
        Qvla = 5,
        QvlaFeat = 6,
        Beat = 7,
    };

    static void Describe(Engine::TypeBuilder<Singable>& type);

    Singable();
    ~Singable() override;

    /// "{0}.ogg" and so on; empty for a kind outside the table.
    static std::string GetAssetFileNameFormat(AssetType type);
    /// The local folder of a kind. The 2024 form drops the "Songs/" prefix for an online-list song and gives "Songs"
    /// for an unknown kind.
    std::string GetAssetPathFolder(AssetType type) const;
    /// The content-server folder of a kind; the best-quality flag only chooses the 2025 video folder.
    std::string GetAssetPathFolderCdn(AssetType type, bool bestQuality) const;
    static bool IsOptionalAsset(AssetType type) { return type == AssetType::Instru; }
    static bool IsResourcesAsset(AssetType type) { return type == AssetType::Cover; }
    static bool IsStreamingAsset(AssetType type) { return type != AssetType::Cover; }

    /// The song id: key of the catalogue and of the saved results, and the stem of every file name.
    const std::string& SongId() const { return m_Id; }
    void SetId(std::string id) { m_Id = std::move(id); }

    /// Whether the id may name a local file: no separator and no NUL. Every file operation asks first.
    bool HasSafeId() const;

    std::string GetAssetFileName(AssetType type) const;
    /// The local path; empty for an id that may not name a file.
    std::string GetAssetPath(AssetType type) const;
    /// The content-server address, relative or under the public address; absent before the server configuration.
    std::optional<std::string> GetAssetUrlPath(AssetType type, bool fullPath, bool bestVideoQuality = true) const;
    std::vector<std::uint8_t> GetAssetPathByte(AssetType type) const;
    bool IsAssetExist(AssetType type) const;

    /// The whole file as text, a byte-order mark dropped; empty when it cannot be read.
    static std::string LoadAssetText(const std::string& path);
    static std::string LoadAssetTextFromResource(const std::string& path);

    /// The cover, loaded once from the pack file or the packaged resource.
    Engine::Ref<Engine::Texture2D> GetCachedTexture();
    /// 2024: the picture of a kind from the pack file or the packaged resource, kept even when there is none.
    Engine::Ref<Engine::Texture2D> LoadAssetTexture2D(AssetType type);
    /// Covers of built-in songs are packaged resources and stay; the 2024 line keeps every cover.
    void ClearCachedTexture();
    void ClearCachedPreview();
    /// 2024: the preview as `ClearCachedPreview`.
    void ClearCachedAssets() { ClearCachedPreview(); }

    /// Called with the downloaded texture, the local file path, or nothing for a failure.
    using DownloadResult = QuorvelDownloadHandler::DownloadResult;

    /// Null here; a song fetches its cover. The kind matters only in the 2024 line.
    virtual Engine::Ref<Engine::Texture2D> GetTexture(DownloadResult onDownloaded, AssetType type = AssetType::Cover);
    virtual void DeleteFile(AssetType type);
    virtual void InitPreview() {}
    virtual void UpdatePreview() {}
    void StartQv() {}
    void UpdateQv() {}

    const std::shared_ptr<SoundFile>& AudioPreview() const { return audioPreview; }
    /// Set by the 2024 sound manager, which streams every song's preview at start.
    void SetAudioPreview(std::shared_ptr<SoundFile> preview) { audioPreview = std::move(preview); }
    const std::shared_ptr<SongPreview>& CachedPreview() const { return m_CachedPreview; }

    std::string m_Id;
    std::uint32_t Uid = 0;
    bool isDlc = false;
    std::string dlcPath;
    bool Sub = false;
    std::int32_t NumPlayedThisSession = 0;

protected:
    /// Whether files of online-list songs can be fetched now: the services manager is online (2024: its user) and the
    /// server configuration is known.
    bool CanDownload() const;
    /// The root of the download folder.
    static std::string DownloadPath();

    std::shared_ptr<SoundFile> audioPreview;
    Engine::Ref<Engine::Texture2D> Cover;
    Engine::Ref<Engine::Texture2D> cachedTexture;
    std::map<AssetType, Engine::Ref<Engine::Texture2D>> m_CachedTextures2024;
    std::shared_ptr<SongPreview> m_CachedPreview;
};

}  // namespace Quorvel
