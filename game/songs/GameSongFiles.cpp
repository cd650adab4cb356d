// The file side of a catalogue song: local files, downloads of online-list songs, cover and preview.

#include <filesystem>

#include "engine/core/log/Log.h"
#include "engine/graphics/textures/Texture2D.h"
#include "game/assets/FileSystemQv.h"
#include "game/config/GameConfig.h"
#include "game/config/zr2024/GameConfig.h"
#include "game/songs/GameSong.h"
#include "game/sound/files/SongPreview.h"
#include "online/facade/PlayfabInstance.h"

namespace Quorvel {
namespace {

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
SongDownload::UrlModifier SignedBy(Engine::Edition edition) {
    return [edition](const std::string& path, SongDownload::Continuation continuation) {
        if (PlayfabInstance* facade = PlayfabInstance::Instance(edition)) {
            facade->GetPrivateCDNAssetUrl(path, std::move(continuation));
            return;
        }
        continuation(std::string());
    };
}

}  // namespace

GameSong::AssetState GameSong::StateOf(AssetType type) const {
    const auto found = AssetsStates.find(type);
    return found == AssetsStates.end() ? AssetState::Ready : found->second;
}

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
    if (FileSystemQv::Exists(path) && (older || !ForceUpdateDownloadCache)) {
        Engine::Log::Info("File already exists : " + path);
        if (!older) {
            AssetsStates[type] = AssetState::Ready;
        }
        return path;
    }
    if (!older && AssetsStates[type] == AssetState::Downloading) {
        return std::nullopt;
    }
    Engine::Log::Info("File not found : " + path);
    if (!CanDownload()) {
        return std::nullopt;
    }
    const bool isPrivate = type == AssetType::Qvla || type == AssetType::QvlaFeat;
    const std::optional<std::string> address = GetAssetUrlPath(type, !isPrivate);
    if (!address) {
        return std::nullopt;
    }
    if (!older) {
        AssetsStates[type] = AssetState::Downloading;
    }
    const auto download = SongDownload::Create(GetEdition(), *address, SongDownload::Kind::File, path,
                                               isPrivate ? SignedBy(GetEdition()) : SongDownload::UrlModifier());
    if (!older) {
        const Engine::Ref<GameSong> self = this;
        download->AddCallback([self, type](const std::optional<std::string>&, Engine::Ref<Engine::Texture2D>) {
            if (self) {
                self->AssetsStates[type] = AssetState::Ready;
            }
        });
    }
    download->AddCallback(std::move(onDownloaded));
    Engine::Log::Info("Start downloading : " + *address);
    download->Start();
    return std::string();
}

std::shared_ptr<SongDownload> GameSong::StartCoverDownload(DownloadResult onDownloaded, AssetType type) {
    const std::optional<std::string> address = GetAssetUrlPath(type, true);
    if (!address) {
        return nullptr;
    }
    const bool older = GetEdition() == Engine::Edition::ZR2024;
    auto download = SongDownload::Create(GetEdition(), *address, SongDownload::Kind::Texture, std::string());
    const Engine::Ref<GameSong> self = this;
    if (!older) {
        download->AddCallback([self](const std::optional<std::string>&, Engine::Ref<Engine::Texture2D> texture) {
            if (self && texture) {
                texture->SetName(self->SongId() + "_Cover");
                self->cachedTexture = texture;
            }
        });
    } else if (type == AssetType::Cover) {
        download->AddCallback([self](const std::optional<std::string>&, Engine::Ref<Engine::Texture2D> texture) {
            if (self && texture) {
                self->m_CachedTextures2024[AssetType::Cover] = texture;
            }
        });
    }
    download->AddCallback(std::move(onDownloaded));
    Engine::Log::Info("Start downloading : " + *address);
    return download;
}

Engine::Ref<Engine::Texture2D> GameSong::GetTexture(DownloadResult onDownloaded, AssetType type) {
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
    if (!HasSafeId() || !CanDownload()) {
        return nullptr;
    }
    if (const std::shared_ptr<SongDownload> download = StartCoverDownload(std::move(onDownloaded), type)) {
        download->Start();
    }
    return nullptr;
}

Engine::Ref<Engine::Texture2D> GameSong::GetCover(DownloadResult onDownloaded, std::shared_ptr<SongDownload>& download,
                                                  float /*delay*/, AssetType type) {
    download = nullptr;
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
    if (!HasSafeId() || !CanDownload()) {
        return nullptr;
    }
    download = StartCoverDownload(std::move(onDownloaded), type);
    if (download) {
        download->Start(true);
    }
    return nullptr;
}

std::shared_ptr<SongPreview> GameSong::GetPreview(std::function<void(std::shared_ptr<SongPreview>)> onPreview,
                                                  std::shared_ptr<SongDownload>& download) {
    download = nullptr;
    if (m_CachedPreview) {
        return m_CachedPreview;
    }
    if (!HasSafeId()) {
        return nullptr;
    }
    const std::string path = GetAssetPath(AssetType::Preview);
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
    download = SongDownload::Create(GetEdition(), *address, SongDownload::Kind::File, path);
    _onPreviewDownloaded = std::move(onPreview);
    const Engine::Ref<GameSong> self = this;
    download->AddCallback([self](const std::optional<std::string>& file, Engine::Ref<Engine::Texture2D>) {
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
    download->Start(true);
    return nullptr;
}

void GameSong::DeleteFile(AssetType type) {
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
