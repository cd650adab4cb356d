/*
 * Works out where a song's files lie, and loads, keeps and releases its cover and preview. One
 * table gives each kind of file a name pattern, a local folder and a server folder; the path and
 * address methods build on it, and the loaders and the existence check build on the paths. The
 * edition, isDlc and Sub choose between the branches, so they must be set before a path is asked
 * for. A texture already cached is not looked up again when they change.
 */
#include "game/songs/Singable.h"

#include <filesystem>

#include "app/services/ServicesManager.h"
#include "app/services/zr2024/ServicesManager.h"
#include "app/services/zr2024/UserProfile.h"
#include "engine/content/Assets.h"
#include "engine/core/log/Log.h"
#include "engine/core/storage/DataFolders.h"
#include "engine/graphics/textures/Texture2D.h"
#include "game/assets/FileSystemQv.h"
#include "game/sound/files/SongPreview.h"
#include "game/uiutils/Utils.h"
#include "online/constants/zr2024/GameConstants.h"
#include "online/constants/zr2025/GameConstants.h"
#include "online/facade/PlayfabInstance.h"

namespace Quorvel {
namespace {

// In the pattern, {0} stands for the song id. The local folder carries the "Songs/" prefix that
// other code cuts off by length.
struct AssetFolders {
    const char* pattern;
    const char* local;
    const char* cdn;
};

// Rows are found by the number of the AssetType, so their order must follow the enum: Cover is 4
// and gets the fifth row, {0}.png. A new kind needs a row here and a higher bound in the check
// below. A number outside 0 to 7 gives null, which callers must test.
const AssetFolders* FoldersOf(Singable::AssetType type) {
    static const AssetFolders c_Folders[] = {
        {"{0}.ogg", "Songs/audio", "audio"},
        {"{0}_instru.ogg", "Songs/audio_instru", "audio_instru"},
        {"{0}_preview.ogg", "Songs/audio_preview", "audio_preview"},
        {"{0}.bk2", "Songs/videos", "videos"},
        {"{0}.png", "Songs/covers", "covers"},
        {"{0}.qvla", "Songs/qvla", "qvla"},
        {"{0}_feat.qvla", "Songs/qvla_feat", "qvla_feat"},
        {"{0}.json", "Songs/beats", "beats"},
    };
    const auto index = static_cast<std::int32_t>(type);
    if (index < 0 || index > 7) {
        return nullptr;
    }
    return &c_Folders[index];
}

// An empty part is skipped, since joining a path with an empty name would leave a trailing
// separator.
std::string Joined(const std::string& root, const std::string& name) {
    if (root.empty()) {
        return name;
    }
    if (name.empty()) {
        return root;
    }
    return (std::filesystem::path(root) / name).string();
}

std::string SongsAssetsUrl(Engine::Edition edition) {
    if (edition == Engine::Edition::ZR2024) {
        return ::ZR2024::QBGame::GameConstants().SongsAssetsUrl;
    }
    return QBGame::GameConstants().SongsAssetsUrl;
}

}  // namespace

void Singable::Describe(Engine::TypeBuilder<Singable>& type) {
    type.Field("Id", &Singable::m_Id);
    type.Field("Uid", &Singable::Uid);
    type.Field("isDlc", &Singable::isDlc);
    type.Field("dlcPath", &Singable::dlcPath);
    type.Field("Sub", &Singable::Sub);
    type.Field("Cover", &Singable::Cover);
}

Singable::Singable() = default;
Singable::~Singable() = default;

std::string Singable::GetAssetFileNameFormat(AssetType type) {
    const AssetFolders* folders = FoldersOf(type);
    return folders ? folders->pattern : std::string();
}

std::string Singable::GetAssetPathFolder(AssetType type) const {
    const AssetFolders* folders = FoldersOf(type);
    if (GetEdition() == Engine::Edition::ZR2024) {
        if (!folders) {
            return Sub ? std::string() : std::string("Songs");
        }
        // 6 is the length of "Songs/", so "Songs/audio_instru" becomes "audio_instru". Each local
        // folder in the table must keep that prefix.
        return Sub ? std::string(folders->local).substr(6) : std::string(folders->local);
    }
    if (!folders) {
        Engine::Log::Error("[GetAssetPathFolder] Type not found");
        return {};
    }
    return folders->local;
}

std::string Singable::GetAssetPathFolderCdn(AssetType type, bool bestQuality) const {
    if (GetEdition() == Engine::Edition::ZR2024) {
        const AssetFolders* folders = FoldersOf(type);
        // The 2024 server folder is the local one without its prefix, so a video gives "videos"
        // whatever the quality flag says.
        return folders ? std::string(folders->local).substr(6) : std::string();
    }
    const AssetFolders* folders = FoldersOf(type);
    if (!folders) {
        Engine::Log::Error("[GetAssetPathFolderCdn] Type not found");
        return {};
    }
    if (type == AssetType::Video) {
        return bestQuality ? "videos/sd" : "videos/usd";
    }
    return folders->cdn;
}

bool Singable::HasSafeId() const {
    // The length of 3 is given because the NUL would otherwise end the literal and drop out of the
    // search.
    return m_Id.find_first_of(std::string_view("/\\\0", 3)) == std::string::npos;
}

std::string Singable::GetAssetFileName(AssetType type) const {
    // A built-in cover is loaded as a packaged resource, by the bare id. Other files follow the
    // pattern: id abc and Instru give abc_instru.ogg.
    if (type == AssetType::Cover && !isDlc && !Sub) {
        return m_Id;
    }
    std::string name = GetAssetFileNameFormat(type);
    const std::size_t slot = name.find("{0}");
    if (slot != std::string::npos) {
        name.replace(slot, 3, m_Id);
    }
    return name;
}

// For id abc and Audio, a built-in song gives Songs/audio/abc.ogg below the streaming folder, a
// pack song the same below dlcPath, and an online-list song abc.ogg directly in the download
// folder. A built-in cover gets no root and comes out as the resource name Songs/covers/abc.
std::string Singable::GetAssetPath(AssetType type) const {
    if (!HasSafeId()) {
        return {};
    }
    std::string root;
    if (isDlc) {
        root = dlcPath;
    } else if (type != AssetType::Cover) {
        root = Sub ? DownloadPath() : Engine::DataFolders::Streaming().string();
    }
    if (!Sub) {
        root = Joined(root, GetAssetPathFolder(type));
    }
    return Joined(root, GetAssetFileName(type));
}

std::optional<std::string> Singable::GetAssetUrlPath(AssetType type, bool fullPath, bool bestVideoQuality) const {
    PlayfabInstance* facade = PlayfabInstance::Instance(GetEdition());
    if (!facade || !facade->ServerConfigRetrieved()) {
        return std::nullopt;
    }
    std::string relative = SongsAssetsUrl(GetEdition());
    if (!relative.empty() && relative.back() != '/') {
        relative += '/';
    }
    // A video of id abc at best quality adds videos/sd/abc.bk2 in 2025 and videos/abc.bk2 in 2024.
    relative += GetAssetPathFolderCdn(type, bestVideoQuality) + "/" + GetAssetFileName(type);
    if (!fullPath) {
        return relative;
    }
    // Joined as paths: the 2024 server configuration gives its address with the closing slash.
    std::string address = facade->CdnPublicAddress().value_or(std::string());
    if (address.empty() || address.back() != '/') {
        address += '/';
    }
    return address + relative;
}

// These are the bytes of the path text, not of the file, and no terminating NUL is added.
std::vector<std::uint8_t> Singable::GetAssetPathByte(AssetType type) const {
    const std::string path = GetAssetPath(type);
    return {path.begin(), path.end()};
}

bool Singable::IsAssetExist(AssetType type) const {
    if (!HasSafeId()) {
        return false;
    }
    // A cover outside a pack is checked by loading it as an asset, so this costs a load; the other
    // cases only ask the file system.
    if (type == AssetType::Cover && !isDlc) {
        return static_cast<bool>(Engine::Assets::Load<Engine::Texture2D>(GetAssetPath(type)));
    }
    return FileSystemQv::Exists(GetAssetPath(type));
}

std::string Singable::LoadAssetText(const std::string& path) {
    std::string text = FileSystemQv::ReadAllText(path);
    if (text.starts_with("\xEF\xBB\xBF")) {
        text.erase(0, 3);
    }
    return text;
}

std::string Singable::LoadAssetTextFromResource(const std::string& path) {
    const Engine::Ref<Engine::TextAsset> asset = Engine::Assets::Load<Engine::TextAsset>(path);
    return asset ? asset->Text() : std::string();
}

// A failed load is logged but not remembered, so the next call tries again. A success is named
// after the id and kept until ClearCachedTexture.
Engine::Ref<Engine::Texture2D> Singable::GetCachedTexture() {
    if (cachedTexture) {
        return cachedTexture;
    }
    const std::string path = GetAssetPath(AssetType::Cover);
    Engine::Ref<Engine::Texture2D> texture;
    if (isDlc) {
        if (!path.empty()) {
            texture = Utils::LoadPNGAsTex(path);
        }
        if (!texture) {
            texture = Engine::Assets::Load<Engine::Texture2D>(path.substr(0, path.find('.')));
        }
    } else if (!path.empty()) {
        texture = Engine::Assets::Load<Engine::Texture2D>(path);
    }
    if (!texture) {
        Engine::Log::Error("QB - Singable.GetCachedTexture() failed - isDlc: " + std::string(isDlc ? "True" : "False") +
                           "assetPath: " + path);
        return nullptr;
    }
    texture->SetName(m_Id + "_Cover");
    cachedTexture = texture;
    return cachedTexture;
}

// The result is stored per kind even when it is null, so a picture that was missing once is not
// looked for again on this object. The map is separate from cachedTexture, and ClearCachedTexture
// does not touch it.
Engine::Ref<Engine::Texture2D> Singable::LoadAssetTexture2D(AssetType type) {
    const auto cached = m_CachedTextures2024.find(type);
    if (cached != m_CachedTextures2024.end()) {
        return cached->second;
    }
    const std::string path = GetAssetPath(type);
    Engine::Ref<Engine::Texture2D> texture;
    if (!path.empty()) {
        texture = isDlc ? Utils::LoadPNGAsTex(path) : Engine::Assets::Load<Engine::Texture2D>(path);
    }
    m_CachedTextures2024[type] = texture;
    return texture;
}

void Singable::ClearCachedTexture() {
    if (GetEdition() == Engine::Edition::ZR2024) {
        return;
    }
    // The texture itself is destroyed, not just this reference, so a cover handed out by
    // GetCachedTexture must no longer be in use. The next request loads it anew.
    if ((isDlc || Sub) && cachedTexture) {
        Engine::Destroy(cachedTexture.Get());
        cachedTexture = nullptr;
    }
}

void Singable::ClearCachedPreview() {
    if (!SongPreview::IsValid(m_CachedPreview.get())) {
        return;
    }
    if (m_CachedPreview->IsPlaying()) {
        m_CachedPreview->Stop(false);
    }
    // The path is read while the preview still exists, and the file is deleted only after Destroy.
    // Without a path there is no file to delete.
    const std::optional<std::string> path = m_CachedPreview->Path();
    m_CachedPreview->Destroy();
    if (path) {
        Engine::Log::Guarded([this] { DeleteFile(AssetType::Preview); });
    }
    m_CachedPreview = nullptr;
}

// Returns without calling onDownloaded; an override that fetches a picture has to report the
// result itself.
Engine::Ref<Engine::Texture2D> Singable::GetTexture(DownloadResult /*onDownloaded*/, AssetType /*type*/) {
    return nullptr;
}

// ClearCachedPreview calls this, so an override decides what happens to the preview's file.
void Singable::DeleteFile(AssetType /*type*/) {}

bool Singable::CanDownload() const {
    if (GetEdition() == Engine::Edition::ZR2024) {
        // A missing user does not count as offline. Only a known Disconnected state stops here,
        // and the configuration check below still applies.
        const ::ZR2024::QBGame::UserProfile* user = ::ZR2024::QBGame::ServicesManager::Instance().User();
        if (user && user->InternetStatus() == ::ZR2024::QBGame::UserProfile::INTERNETSTATUS::Disconnected) {
            return false;
        }
    } else if (QBGame::ServicesManager::Instance().ConnectionState() ==
               QBGame::ServicesManager::ConnectionStates::Disconnected) {
        return false;
    }
    PlayfabInstance* facade = PlayfabInstance::Instance(GetEdition());
    return facade && facade->ServerConfigRetrieved();
}

std::string Singable::DownloadPath() {
    return Engine::DataFolders::Cache().string();
}

}  // namespace Quorvel
