#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/object/Edition.h"
#include "engine/core/object/Ref.h"
#include "engine/core/object/Routine.h"
#include "engine/core/reflection/Json.h"
#include "engine/graphics/textures/Sprite.h"
#include "engine/net/http/WebRequest.h"
#include "online/cache/MimeTypes.h"
#include "online/downloads/AnswerCaps.h"

namespace Quorvel {

/// One-off GETs for the app layer: an image as a sprite (cached per address, one download shared by every caller
/// that asks while it runs), an image re-encoded as JPEG at a bounded size, a text, a JSON value, and a file that
/// replaces a local one only once it has arrived and passed a check. Each edition has its own cache and pending
/// tables. Callbacks come on a later frame, except a cache hit, which answers inside the call. Main thread only.
class DownloaderTool {
public:
    using SpriteDone = std::function<void(Engine::Ref<Engine::Sprite>)>;
    using BytesDone = std::function<void(std::vector<std::uint8_t>)>;
    using TextDone = std::function<void(const std::string&)>;
    using ErrorHandler = std::function<void(const std::string&)>;
    using FileDone = std::function<void()>;
    /// Gets the new file's content and tells whether to keep it.
    using FileValidation = std::function<bool(const std::string&)>;

    static constexpr std::int32_t c_MaxImageResolutionSize = 1920;

    /// The sprite is the cache's as long as it stays cached; nobody here destroys it. A failure drops the URL's
    /// placeholder, so that the next request downloads again.
    static void DownloadSprite(Engine::Edition edition, const std::string& url, bool forceRefresh,
                               SpriteDone onDownloadSuccessfull, ErrorHandler onError, bool useCache = true,
                               bool nonReadable = true);
    /// Downloads a texture of its own (outside the cache and the pending tables), shrinks it to fit the bound with
    /// bilinear filtering, encodes it as JPEG at quality 75 and destroys it. Forgets a cached sprite of the address.
    static void DownloadAndCompressImage(Engine::Edition edition, const std::string& path, BytesDone done,
                                         ErrorHandler error, std::int32_t maxImgResolution = c_MaxImageResolutionSize);
    /// Downloads still running then complete into empty tables and answer nobody.
    static void ClearDownloadCache(Engine::Edition edition);

    static void DownloadText(const std::string& url, TextDone onDownloaded, ErrorHandler onError);
    /// The body must be one JSON string, whose value is delivered.
    static void DownloadJson(const std::string& url, TextDone onDownloaded, ErrorHandler onError);
    template <class T>
    static Engine::Routine DownloadJsonInternal(std::string url, std::function<void(T)> onDownloaded,
                                                ErrorHandler onError);
    /// The previous file waits beside the new one as a backup until the download and the check have succeeded; on
    /// any failure it comes back unchanged, and without one no file is left.
    static void DownloadFile(const std::string& url, const std::filesystem::path& outputPath, FileDone onDownloaded,
                             ErrorHandler onError, FileValidation fileValidation = {});

    static std::optional<std::string> GetMimeTypeFromExtention(std::string_view extension) {
        return Quorvel::GetMimeTypeFromExtention(extension);
    }
    static std::string GetMimeTypeTextFromEnum(MimeTypes type) { return Quorvel::GetMimeTypeTextFromEnum(type); }

    /// For tests: how many URLs have a sprite download pending, whether a URL is cached (placeholders included),
    /// and how many takes of the download lock are outstanding.
    static int PendingCount(Engine::Edition edition);
    static bool IsCached(Engine::Edition edition, const std::string& url);
    static int DownloadLockTakes(Engine::Edition edition);

    /// New sides for an image of width x height under the bound; the same when it fits. Each side is at least 1.
    static std::pair<int, int> BoundedSize(int width, int height, int bound);

private:
    static void RegisterToDownloadActions(Engine::Edition edition, const std::string& url);
    static Engine::Routine DownloadSpriteInternal(Engine::Edition edition, std::string url, bool nonReadable,
                                                  bool useCache);
    static Engine::Routine CompressInternal(std::string path, BytesDone done, ErrorHandler error,
                                            std::int32_t maxImgResolution);
    static Engine::Routine DownloadTextInternal(std::string url, TextDone onDownloaded, ErrorHandler onError);
    static Engine::Routine DownloadFileInternal(std::string url, std::filesystem::path outputPath,
                                                FileDone onDownloaded, ErrorHandler onError,
                                                FileValidation fileValidation);
    static void RevertDownload(bool useBackup, const std::filesystem::path& outputPath,
                               const std::filesystem::path& backupPath);
    static void RevertWithBackup(const std::filesystem::path& outputPath, const std::filesystem::path& backupPath);
    static void Start(Engine::Routine routine);
};

template <class T>
Engine::Routine DownloaderTool::DownloadJsonInternal(std::string url, std::function<void(T)> onDownloaded,
                                                     ErrorHandler onError) {
    Engine::HttpRequest get = Engine::HttpRequest::Get(url);
    get.ReplyCap = PlayfabOnline::AnswerCaps::c_Document;
    const std::shared_ptr<Engine::WebRequest> request = Engine::WebRequest::Send(std::move(get));
    co_await request;
    if (!request->Succeeded()) {
        if (onError) {
            onError(request->Error());
        }
        co_return;
    }
    std::optional<std::string> failure;
    try {
        T value = Engine::Json::FromJson<T>(request->Text(), PlayfabOnline::AnswerCaps::c_DocumentValues);
        if (onDownloaded) {
            onDownloaded(std::move(value));
        }
    } catch (const std::exception& exception) {
        failure = exception.what();
    }
    if (failure && onError) {
        onError(*failure);
    }
}

}  // namespace Quorvel
