// The file side of a catalogue song: local files, downloads of online-list songs, cover and preview.

#include <filesystem>

#include "engine/core/log/Log.h"
#include "engine/graphics/textures/Texture2D.h"
#include "game/assets/FileSystemQv.h"
#include "game/config/GameConfig.h"
#include "game/config/zr2024/GameConfig.h"
#include "game/screens/routines/BehaviourManager.h"
#include "game/songs/GameSong.h"

#include <optional>
#include "game/sound/files/SongPreview.h"
#include "online/facade/PlayfabInstance.h"

namespace Quorvel {
namespace {

// Without a config object the tuning keeps the default values of SongPreview::Tuning.
SongPreview::Tuning PreviewTuning(Engine::Edition edition) {
    SongPreview::Tuning tuning;
    if (edition == Engine::Edition::ZR2024) {
        if (const Engine::Ref<ZR2024::GameConfig> config = ZR2024::GameConfig::Instance()) {
            tuning.FadeDuration = config->PreviewFadeDuration;
            tuning.Volume = config->SongVolumePreview;
        }
        return tuning;
    }
    if (const Engine::Ref<GameConfig> config = GameConfig::Instance()) {
        tuning.FadeDuration = config->PreviewFadeDuration;
        tuning.Volume = config->SongVolumePreview;
    }
    return tuning;
}

/// Signs a private content path through the edition's facade; without one the download fails at once.
QuorvelDownloadHandler::UrlModifier SignedBy(Engine::Edition edition) {
    return [edition](const std::string& path, QuorvelDownloadHandler::Continuation continuation) {
        // The facade is looked up when the address is needed, not when the download is created, so
        // one that appears in between is used.
        if (PlayfabInstance* facade = PlayfabInstance::Instance(edition)) {
            facade->GetPrivateCDNAssetUrl(path, std::move(continuation));
            return;
        }
        continuation(std::string());
    };
}

// Null when the result holds something other than a path. A path that is present can still be
// empty, so callers that need a file check for that as well.
const std::string* PathOf(const QuorvelDownloadHandler::Downloaded& result) {
    return std::get_if<std::string>(&result);
}

Engine::Ref<Engine::Texture2D> TextureOf(const QuorvelDownloadHandler::Downloaded& result) {
    const auto* texture = std::get_if<Engine::Ref<Engine::Texture2D>>(&result);
    return texture ? *texture : nullptr;
}

}  // namespace

// Runs the download as a routine on the edition's behaviour manager. The flag is handed to the
// download: GetFile and GetTexture pass false, GetCover and GetPreview pass true.
void GameSong::Run(const std::shared_ptr<QuorvelDownloadHandler>& download, bool clearCallbacksWhenDone) const {
    const Engine::Ref<BehaviourManager> host = BehaviourManager::Instance(GetEdition());
    Engine::Routines::Start(host.Get(), download->DownloadFile(clearCallbacksWhenDone));
}

// A type with no entry counts as Ready, so Ready means "no download under way" and does not prove
// that the file exists.
GameSong::AssetState GameSong::StateOf(AssetType type) const {
    const auto found = AssetsStates.find(type);
    return found == AssetsStates.end() ? AssetState::Ready : found->second;
}

// There are three answers to tell apart: a path when the file can be used, an empty string when a
// download has just started, and no value when neither holds. `onDownloaded` is attached only in
// the second case. Songs that are not from the online list get their path back without a check
// that the file exists.
std::optional<std::string> GameSong::GetFile(AssetType type, DownloadResult onDownloaded) {
    if (!Sub) {
        return GetAssetPath(type);
    }
    const bool older = GetEdition() == Engine::Edition::ZR2024;
    // An id that holds a separator would lead the path out of the download folder: such a song has no files.
    if (!HasSafeId()) {
        Engine::Log::Error("Song id " + SongId() + " cannot name a file");
        return std::nullopt;
    }
    if (!older) {
        AssetsStates.try_emplace(type, AssetState::Ready);
    }
    const std::string path = GetAssetPath(type);
    // ForceUpdateDownloadCache makes a 2025 song skip the file it has and download it again; 2024
    // ignores the setting.
    if (FileSystemQv::Exists(path) && (older || !ForceUpdateDownloadCache)) {
        Engine::Log::Info("File already exists : " + path);
        if (!older) {
            AssetsStates[type] = AssetState::Ready;
        }
        return path;
    }
    // Keeps a second download of the same file from starting while the first runs. This call's
    // callback is not added to the running download. 2024 keeps no states and does not make this
    // test.
    if (!older && AssetsStates[type] == AssetState::Downloading) {
        return std::nullopt;
    }
    Engine::Log::Info("File not found : " + path);
    if (!CanDownload()) {
        return std::nullopt;
    }
    // The two chart types are private: their address is requested in the other form and passed
    // through SignedBy, while other types are downloaded from their address as it is.
    const bool isPrivate = type == AssetType::Qvla || type == AssetType::QvlaFeat;
    const std::optional<std::string> address = GetAssetUrlPath(type, !isPrivate);
    if (!address) {
        return std::nullopt;
    }
    if (!older) {
        // Set only after the last early return. A state of Downloading without a download to end
        // it would make every later call give up while the file is missing.
        AssetsStates[type] = AssetState::Downloading;
    }
    const Engine::EditionScope scope(GetEdition());
    const auto download =
        QuorvelDownloadHandler::Create(*address, QuorvelDownloadHandler::FileType::File,
                                       isPrivate ? SignedBy(GetEdition()) : QuorvelDownloadHandler::UrlModifier());
    if (!older) {
        const Engine::Ref<GameSong> self = this;
        // Added before the caller's callback, so the state is already reset when the caller's code
        // asks for a file again. It does not look at the result, so a download that brought
        // nothing can be tried again too.
        download->DownloadCallbacks().push_back([self, type](const QuorvelDownloadHandler::Downloaded&) {
            if (self) {
                self->AssetsStates[type] = AssetState::Ready;
            }
        });
    }
    if (onDownloaded) {
        download->DownloadCallbacks().push_back(std::move(onDownloaded));
    }
    Engine::Log::Info("Start downloading : " + *address);
    Run(download, false);
    return std::string();
}

// Creates and records the download but does not start it; the caller must pass it to Run. Null
// means that the song has no address for this type.
std::shared_ptr<QuorvelDownloadHandler> GameSong::StartCoverDownload(DownloadResult onDownloaded, AssetType type) {
    const std::optional<std::string> address = GetAssetUrlPath(type, true);
    if (!address) {
        return nullptr;
    }
    const bool older = GetEdition() == Engine::Edition::ZR2024;
    const Engine::EditionScope scope(GetEdition());
    auto download = QuorvelDownloadHandler::Create(*address, QuorvelDownloadHandler::FileType::Texture);
    // The map holds a weak reference: it lets JoinCoverDownload find the download but does not
    // keep it alive.
    m_CoverDownloads[type] = download;
    const Engine::Ref<GameSong> self = this;
    // 2025 stores the texture in the song's single slot, while 2024 has a map by type and stores
    // only the cover from here.
    if (!older) {
        download->DownloadCallbacks().push_back([self](const QuorvelDownloadHandler::Downloaded& result) {
            const Engine::Ref<Engine::Texture2D> texture = TextureOf(result);
            if (self && texture) {
                texture->SetName(self->SongId() + "_Cover");
                self->cachedTexture = texture;
            }
        });
    } else if (type == AssetType::Cover) {
        download->DownloadCallbacks().push_back([self](const QuorvelDownloadHandler::Downloaded& result) {
            const Engine::Ref<Engine::Texture2D> texture = TextureOf(result);
            if (self && texture) {
                self->m_CachedTextures2024[AssetType::Cover] = texture;
            }
        });
    }
    // The caller comes after the caching callback, so a GetTexture call made from within it finds
    // the texture already held.
    if (onDownloaded) {
        download->DownloadCallbacks().push_back(std::move(onDownloaded));
    }
    Engine::Log::Info("Start downloading : " + *address);
    return download;
}

// No value means that the texture has to be downloaded. A value holding a null texture is
// different: the song is a packaged one whose texture did not load, and callers return that null
// without trying a download.
std::optional<Engine::Ref<Engine::Texture2D>> GameSong::HeldTexture(AssetType type) {
    if (GetEdition() == Engine::Edition::ZR2024) {
        const auto cached = m_CachedTextures2024.find(type);
        if (cached != m_CachedTextures2024.end() && cached->second) {
            return cached->second;
        }
        if (!Sub) {
            return LoadAssetTexture2D(type);
        }
    } else {
        if (cachedTexture) {
            return cachedTexture;
        }
        if (!Sub) {
            return GetCachedTexture();
        }
    }
    return std::nullopt;
}

// The callback comes by reference and is moved from only when a running download takes it. When
// null is returned it is still intact, and the caller can hand it to StartCoverDownload.
std::shared_ptr<QuorvelDownloadHandler> GameSong::JoinCoverDownload(DownloadResult& onDownloaded, AssetType type) {
    const auto pending = m_CoverDownloads.find(type);
    if (pending == m_CoverDownloads.end()) {
        return nullptr;
    }
    const std::shared_ptr<QuorvelDownloadHandler> download = pending->second.lock();
    // An entry whose download is gone or no longer under way is removed, so the next request
    // starts afresh.
    if (!download || !download->UnderWay()) {
        m_CoverDownloads.erase(pending);
        return nullptr;
    }
    if (onDownloaded) {
        download->DownloadCallbacks().push_back(std::move(onDownloaded));
    }
    return download;
}

// Returns the texture when it is held. Otherwise it returns null, and the texture reaches
// `onDownloaded` through a running or a new download, if one is possible.
Engine::Ref<Engine::Texture2D> GameSong::GetTexture(DownloadResult onDownloaded, AssetType type) {
    if (const std::optional<Engine::Ref<Engine::Texture2D>> held = HeldTexture(type)) {
        return *held;
    }
    if (!HasSafeId() || !CanDownload()) {
        return nullptr;
    }
    // A joined download is already running, so it must not be given to Run a second time.
    if (JoinCoverDownload(onDownloaded, type)) {
        return nullptr;
    }
    if (const std::shared_ptr<QuorvelDownloadHandler> download = StartCoverDownload(std::move(onDownloaded), type)) {
        Run(download, false);
    }
    return nullptr;
}

// Works like GetTexture but also hands the download to the caller. `download` is null when the
// texture was held or nothing could be started, so a null return with a null download means that
// nothing is on its way.
Engine::Ref<Engine::Texture2D> GameSong::GetCover(DownloadResult onDownloaded,
                                                  std::shared_ptr<QuorvelDownloadHandler>& download, float /*delay*/,
                                                  AssetType type) {
    download = nullptr;
    if (const std::optional<Engine::Ref<Engine::Texture2D>> held = HeldTexture(type)) {
        return *held;
    }
    if (!HasSafeId() || !CanDownload()) {
        return nullptr;
    }
    download = JoinCoverDownload(onDownloaded, type);
    if (download) {
        return nullptr;
    }
    download = StartCoverDownload(std::move(onDownloaded), type);
    if (download) {
        Run(download, true);
    }
    return nullptr;
}

// A preview that can be made at once is returned and `onPreview` is not called. Otherwise null is
// returned, and `onPreview` gets the preview once its file has arrived.
std::shared_ptr<SongPreview> GameSong::GetPreview(std::function<void(std::shared_ptr<SongPreview>)> onPreview,
                                                  std::shared_ptr<QuorvelDownloadHandler>& download) {
    download = nullptr;
    if (m_CachedPreview) {
        return m_CachedPreview;
    }
    if (!HasSafeId()) {
        return nullptr;
    }
    const std::string path = GetAssetPath(AssetType::Preview);
    // A packaged song uses its path unchecked; only online-list songs need the file on disk first.
    // The object made here is kept, so later calls share one preview.
    if (!Sub || FileSystemQv::Exists(path)) {
        m_CachedPreview =
            std::make_shared<SongPreview>(Engine::Ref<Engine::Object>(this), path, PreviewTuning(GetEdition()));
        return m_CachedPreview;
    }
    if (!CanDownload()) {
        return nullptr;
    }
    const std::optional<std::string> address = GetAssetUrlPath(AssetType::Preview, true);
    if (!address) {
        return nullptr;
    }
    const Engine::EditionScope scope(GetEdition());
    download = QuorvelDownloadHandler::Create(*address, QuorvelDownloadHandler::FileType::File);
    _onPreviewDownloaded = std::move(onPreview);
    const Engine::Ref<GameSong> self = this;
    download->DownloadCallbacks().push_back([self](const QuorvelDownloadHandler::Downloaded& result) {
        const std::string* file = PathOf(result);
        // The song may be gone by now, or the result may hold no path; then no preview is made and
        // the stored callback is not called.
        if (!self || !file) {
            return;
        }
        self->m_CachedPreview = std::make_shared<SongPreview>(Engine::Ref<Engine::Object>(self.Get()), *file,
                                                              PreviewTuning(self->GetEdition()));
        if (self->_onPreviewDownloaded) {
            self->_onPreviewDownloaded(self->m_CachedPreview);
        }
    });
    Engine::Log::Info("Start downloading : " + *address);
    Run(download, true);
    return nullptr;
}

void GameSong::DeleteFile(AssetType type) {
    // Packaged files are never deleted, and neither is a path built from an id that cannot name a
    // file, since it could point outside the download folder.
    if (!Sub || !HasSafeId()) {
        return;
    }
    const std::string path = GetAssetPath(type);
    if (GetEdition() == Engine::Edition::ZR2024) {
        ZR2024::FileSystemQv::Delete(path);
        return;
    }
    FileSystemQv::Delete(path);
}

// The web form has no value when the song has no address for the preview; the local form always
// has one, whether or not the file exists.
std::optional<std::string> GameSong::GetAudioPreviewPath(bool webPath) const {
    if (webPath) {
        return GetAssetUrlPath(AssetType::Preview, true);
    }
    return GetAssetPath(AssetType::Preview);
}

std::optional<std::string> GameSong::GetAudioInstruPath(bool webPath) const {
    if (webPath) {
        return GetAssetUrlPath(AssetType::Instru, true);
    }
    return GetAssetPath(AssetType::Instru);
}

bool GameSong::IsAssetsValid() const {
    // Checks the asset types numbered 0 to 7 and stops at the first required one that is missing.
    // A type added with a higher number is not checked until this limit is raised.
    for (int kind = 0; kind <= 7; ++kind) {
        const auto type = static_cast<AssetType>(kind);
        if (IsOptionalAsset(type)) {
            continue;
        }
        if (!IsAssetExist(type)) {
            return false;
        }
    }
    return true;
}

}  // namespace Quorvel
