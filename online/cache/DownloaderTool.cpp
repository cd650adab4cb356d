/*
 * Fetches sprites, compressed images, text, JSON and files over HTTP, with a coroutine for each
 * request that resumes when the answer is there and then calls the caller's handlers. Sprite
 * requests share one set of tables per edition: the caller's handlers are filed under the URL
 * before the download starts, and the download takes them out again when it ends, so several
 * cached requests for one URL can share one download. The other kinds keep nothing in those
 * tables, but compressing an image first drops the cached sprite of its address. A file download
 * sets the old file aside and brings it back if the request or the validation fails. Handlers may
 * be empty and are tested before each call.
 */
#include "online/cache/DownloaderTool.h"

#include <map>
#include <mutex>
#include <system_error>

#include "app/toolkit/textures/TextureScale.h"
#include "engine/core/crypto/Guid.h"
#include "engine/core/math/Mathf.h"
#include "engine/core/object/ProcessState.h"
#include "engine/core/storage/Files.h"
#include "engine/graphics/downloads/TextureRequest.h"
#include "framework/routines/CoroutineManager.h"

namespace Quorvel {
namespace {

/// One edition's sprite cache and pending downloads. A cached entry with a null sprite is a placeholder: a cached
/// request for that URL is still downloading.
struct Tables {
    std::map<std::string, Engine::Ref<Engine::Sprite>> s_UrlToSprite;
    // A URL has a key here from its request until its download ends or the cache is cleared, so an
    // empty map means that nothing is pending. The error map gets and loses its keys together with
    // this one.
    std::map<std::string, std::vector<DownloaderTool::SpriteDone>> s_UrlToSuccessActions;
    std::map<std::string, std::vector<DownloaderTool::ErrorHandler>> s_UrlToErrorActions;
    // Only the main thread calls, so neither lock ever waits; the table lock lets a callback ask again.
    std::recursive_mutex tableLock;
    // Held while at least one sprite download is pending; counts its takes.
    int s_DownloadLocker = 0;

    void TakeDownloadLock() { ++s_DownloadLocker; }
    // Stops at 0 because two downloads of one URL can run at once, when uncached or forced. The
    // second request adds no take, so the count is 1; the first to end empties the map and brings
    // it to 0, and the second finds the map empty too and must not push it to -1.
    void GiveBackDownloadLock() {
        if (s_DownloadLocker > 0) {
            --s_DownloadLocker;
        }
    }
    // Ends a URL's pending state when no download is needed, and gives the lock back if that was
    // the last URL.
    void Forget(const std::string& url) {
        s_UrlToSuccessActions.erase(url);
        s_UrlToErrorActions.erase(url);
        if (s_UrlToSuccessActions.empty()) {
            GiveBackDownloadLock();
        }
    }
};

Tables& TablesOf(Engine::Edition edition) {
    return Engine::ProcessState<Engine::PerEdition<Tables>>()[edition];
}

}  // namespace

void DownloaderTool::Start(Engine::Routine routine) {
    ZADidaz::CoroutineManager::StartCoroutine(std::move(routine), {}, nullptr,
                                              ZADidaz::CoroutineManager::ECoroutinePersistanceMode::Persistent);
}

// Makes empty handler lists for the URL; lists that are already there keep their handlers, so a
// later request joins them.
void DownloaderTool::RegisterToDownloadActions(Engine::Edition edition, const std::string& url) {
    Tables& tables = TablesOf(edition);
    tables.s_UrlToSuccessActions.try_emplace(url);
    tables.s_UrlToErrorActions.try_emplace(url);
}

// Takes one of three ways: starts a download if the URL is not cached or a refresh is forced,
// joins the download that is under way, or answers at once from the cache. In the last case the
// handler runs before this call returns.
void DownloaderTool::DownloadSprite(Engine::Edition edition, const std::string& url, bool forceRefresh,
                                    SpriteDone onDownloadSuccessfull, ErrorHandler onError, bool useCache,
                                    bool nonReadable) {
    Tables& tables = TablesOf(edition);
    bool startDownload = false;
    {
        const std::lock_guard lock(tables.tableLock);
        // Must come before the registration, which makes the map non-empty. Requests for three
        // URLs at once therefore take the lock once, not three times.
        if (tables.s_UrlToSuccessActions.empty()) {
            tables.TakeDownloadLock();
        }
        RegisterToDownloadActions(edition, url);
        auto& successActions = tables.s_UrlToSuccessActions[url];
        auto& errorActions = tables.s_UrlToErrorActions[url];
        const auto cached = tables.s_UrlToSprite.find(url);
        if (cached == tables.s_UrlToSprite.end() || forceRefresh) {
            if (cached != tables.s_UrlToSprite.end()) {
                tables.s_UrlToSprite.erase(cached);  // the sprite itself stays alive for whoever holds it
            }
            // Empty handlers are stored as well: a list with an entry is what tells the next
            // request that a download is under way.
            successActions.push_back(std::move(onDownloadSuccessfull));
            errorActions.push_back(std::move(onError));
            if (useCache) {
                // The placeholder sends later requests for this URL to the joining branch. Without
                // caching there is none, so each such request starts its own download.
                tables.s_UrlToSprite[url] = nullptr;
            }
            startDownload = true;
        } else if (!successActions.empty()) {
            successActions.push_back(std::move(onDownloadSuccessfull));
            errorActions.push_back(std::move(onError));
        } else {
            // A copy, because the handler may ask again or clear the cache, which can remove the
            // entry. Forgetting the URL first also ends the life of the two list references above,
            // so they must not be used from here on.
            const Engine::Ref<Engine::Sprite> sprite = cached->second;
            tables.Forget(url);
            if (onDownloadSuccessfull) {
                onDownloadSuccessfull(sprite);
            }
        }
    }
    if (startDownload) {
        Start(DownloadSpriteInternal(edition, url, nonReadable, useCache));
    }
}

// The parameters are taken by value because the coroutine outlives the caller's strings; the
// tables are looked up and locked after the wait, so that no lock is held across frames.
Engine::Routine DownloaderTool::DownloadSpriteInternal(Engine::Edition edition, std::string url, bool nonReadable,
                                                       bool useCache) {
    // The engine's textures always keep their pixels, so a non-readable request downloads the same texture.
    static_cast<void>(nonReadable);
    const std::shared_ptr<Engine::TextureRequest> request = Engine::TextureRequest::Send(Engine::HttpRequest::Get(url));
    co_await request;

    Tables& tables = TablesOf(edition);
    const std::lock_guard lock(tables.tableLock);
    if (!request->Succeeded()) {
        // The handlers are copied and the entries erased before any handler runs. A handler that
        // asks for the same URL again then registers afresh instead of changing the list being
        // walked.
        const std::vector<ErrorHandler> errorActions = tables.s_UrlToErrorActions[url];
        tables.s_UrlToErrorActions.erase(url);
        tables.s_UrlToSuccessActions.erase(url);
        // A placeholder left behind would answer the next request with no sprite: drop it, so it downloads again.
        const auto cached = tables.s_UrlToSprite.find(url);
        if (useCache && cached != tables.s_UrlToSprite.end() && !cached->second) {
            tables.s_UrlToSprite.erase(cached);
        }
        if (tables.s_UrlToSuccessActions.empty()) {
            tables.GiveBackDownloadLock();
        }
        for (const ErrorHandler& onError : errorActions) {
            if (onError) {
                onError(request->Error());
            }
        }
        co_return;
    }

    Engine::Texture2D* texture = request->GetTexture().Get();
    const Engine::Ref<Engine::Sprite> sprite = Engine::Sprite::Create(
        texture, Engine::Rect(0.0f, 0.0f, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())),
        {0.5f, 0.5f});
    if (useCache) {
        tables.s_UrlToSprite[url] = sprite;
    }
    const auto pending = tables.s_UrlToSuccessActions.find(url);
    // There are no handlers left if another download of this URL ended first or the cache was
    // cleared meanwhile; the sprite is still cached if that was asked for.
    const std::vector<SpriteDone> successActions =
        pending == tables.s_UrlToSuccessActions.end() ? std::vector<SpriteDone>() : pending->second;
    tables.s_UrlToSuccessActions.erase(url);
    tables.s_UrlToErrorActions.erase(url);
    if (tables.s_UrlToSuccessActions.empty()) {
        tables.GiveBackDownloadLock();
    }
    for (const SpriteDone& onDone : successActions) {
        if (onDone) {
            onDone(sprite);
        }
    }
}

// Fits a size into a square of side `bound`, which must be at least 1, and keeps the proportions;
// a size that already fits is never enlarged. With a bound of 512, 2000 x 1000 has a ratio of 2
// and becomes 512 x 256, and 1000 x 2000 becomes 256 x 512. A strip of 5000 x 2 gives a height of
// about 0.2, which rounds to 0 and is raised to 1.
std::pair<int, int> DownloaderTool::BoundedSize(int width, int height, int bound) {
    if (width <= bound && height <= bound) {
        return {width, height};
    }
    const float ratio = static_cast<float>(width) / static_cast<float>(height);
    const float boundSide = static_cast<float>(bound);
    int newWidth = bound;
    int newHeight = bound;
    if (width < height) {
        newWidth = Engine::Mathf::RoundToInt(static_cast<float>(width) / static_cast<float>(height) * boundSide);
    } else {
        newHeight = Engine::Mathf::RoundToInt(boundSide / ratio);
    }
    // A thin strip would round to nothing; no texture has a side of 0.
    return {std::max(newWidth, 1), std::max(newHeight, 1)};
}

void DownloaderTool::DownloadAndCompressImage(Engine::Edition edition, const std::string& path, BytesDone done,
                                              ErrorHandler error, std::int32_t maxImgResolution) {
    Tables& tables = TablesOf(edition);
    {
        const std::lock_guard lock(tables.tableLock);
        // The next sprite request for this address downloads again; handlers already waiting for
        // it stay registered.
        tables.s_UrlToSprite.erase(path);
    }
    Start(CompressInternal(path, std::move(done), std::move(error), maxImgResolution));
}

Engine::Routine DownloaderTool::CompressInternal(std::string path, BytesDone done, ErrorHandler error,
                                                 std::int32_t maxImgResolution) {
    // A texture of its own: others who asked for the same address keep theirs unscaled and alive.
    const std::shared_ptr<Engine::TextureRequest> request =
        Engine::TextureRequest::Send(Engine::HttpRequest::Get(path));
    co_await request;
    if (!request->Succeeded()) {
        if (error) {
            error(request->Error());
        }
        co_return;
    }
    Engine::Texture2D* texture = request->GetTexture().Get();
    // A limit of 0 or less counts as 1, which keeps the bound valid for the division and rounding.
    const auto [width, height] = BoundedSize(texture->Width(), texture->Height(), std::max(maxImgResolution, 1));
    if (width != texture->Width() || height != texture->Height()) {
        QBGame::TextureScale::Bilinear(*texture, width, height);
    }
    std::vector<std::uint8_t> bytes = texture->EncodeToJPG(75);
    // The texture belongs to this request alone, so it can go as soon as the bytes are encoded;
    // they do not depend on it.
    Engine::Destroy(texture);
    if (done) {
        done(std::move(bytes));
    }
}

// Handlers of pending downloads are dropped without being called. The requests themselves go on,
// and one that caches still stores its sprite when it ends.
void DownloaderTool::ClearDownloadCache(Engine::Edition edition) {
    Tables& tables = TablesOf(edition);
    const std::lock_guard lock(tables.tableLock);
    tables.TakeDownloadLock();
    tables.s_UrlToSprite.clear();
    tables.s_UrlToSuccessActions.clear();
    tables.s_UrlToErrorActions.clear();
    tables.GiveBackDownloadLock();
}

// Counts URLs, not requests: three callers waiting for one URL count as 1.
int DownloaderTool::PendingCount(Engine::Edition edition) {
    return static_cast<int>(TablesOf(edition).s_UrlToSuccessActions.size());
}

// True for a placeholder too, so it does not tell that the sprite has arrived.
bool DownloaderTool::IsCached(Engine::Edition edition, const std::string& url) {
    return TablesOf(edition).s_UrlToSprite.contains(url);
}

int DownloaderTool::DownloadLockTakes(Engine::Edition edition) {
    return TablesOf(edition).s_DownloadLocker;
}

void DownloaderTool::DownloadText(const std::string& url, TextDone onDownloaded, ErrorHandler onError) {
    Start(DownloadTextInternal(url, std::move(onDownloaded), std::move(onError)));
}

Engine::Routine DownloaderTool::DownloadTextInternal(std::string url, TextDone onDownloaded, ErrorHandler onError) {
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
    // An exception from the result handler is turned into an error message, so the error handler
    // can be called after the result handler has already started. It is called outside the try
    // block, so its own exceptions are not caught here.
    std::optional<std::string> failure;
    try {
        if (onDownloaded) {
            onDownloaded(request->Text());
        }
    } catch (const std::exception& exception) {
        failure = exception.what();
    }
    if (failure && onError) {
        onError(*failure);
    }
}

void DownloaderTool::DownloadJson(const std::string& url, TextDone onDownloaded, ErrorHandler onError) {
    std::function<void(std::string)> deliver;
    // An empty handler must stay empty: wrapped in the lambda it would look callable and throw
    // when called.
    if (onDownloaded) {
        deliver = [onDownloaded](std::string value) { onDownloaded(value); };
    }
    Start(DownloadJsonInternal<std::string>(url, std::move(deliver), std::move(onError)));
}

void DownloaderTool::DownloadFile(const std::string& url, const std::filesystem::path& outputPath,
                                  FileDone onDownloaded, ErrorHandler onError, FileValidation fileValidation) {
    Start(
        DownloadFileInternal(url, outputPath, std::move(onDownloaded), std::move(onError), std::move(fileValidation)));
}

// The new file is written straight to the output path, so the old one is first renamed to a unique
// name in the same folder, where a rename need not cross file systems. If that rename fails,
// nothing has changed yet and there is nothing to revert.
Engine::Routine DownloaderTool::DownloadFileInternal(std::string url, std::filesystem::path outputPath,
                                                     FileDone onDownloaded, ErrorHandler onError,
                                                     FileValidation fileValidation) {
    std::error_code error;
    const bool useBackup = std::filesystem::exists(outputPath, error);
    const std::filesystem::path backupPath = outputPath.parent_path() / (Engine::Guid::New().ToString() + ".backup");
    if (useBackup) {
        std::filesystem::rename(outputPath, backupPath, error);
        if (error) {
            if (onError) {
                onError("Cannot set " + outputPath.string() + " aside: " + error.message());
            }
            co_return;
        }
    }
    Engine::HttpRequest get = Engine::HttpRequest::Get(url);
    get.DownloadPath = outputPath;
    get.ReplyCap = PlayfabOnline::AnswerCaps::c_File;
    const std::shared_ptr<Engine::WebRequest> request = Engine::WebRequest::Send(std::move(get));
    co_await request;

    if (!request->Succeeded()) {
        RevertDownload(useBackup, outputPath, backupPath);
        if (onError) {
            onError(request->Error());
        }
        co_return;
    }
    if (fileValidation) {
        // A file that cannot be read reaches the validation as empty text, which leaves the
        // decision to it.
        const std::string content = Engine::Files::ReadText(outputPath).value_or(std::string());
        if (!fileValidation(content)) {
            RevertDownload(useBackup, outputPath, backupPath);
            if (onError) {
                onError("file validation failed");
            }
            co_return;
        }
    }
    // The old file is given up last, once the new one has passed; until here each failure can
    // still bring it back.
    if (useBackup) {
        std::filesystem::remove(backupPath, error);
    }
    if (onDownloaded) {
        onDownloaded();
    }
}

// Puts the output path back as it was: the old file if there was one, otherwise no file, so that a
// partial or rejected download is not taken for a good one.
void DownloaderTool::RevertDownload(bool useBackup, const std::filesystem::path& outputPath,
                                    const std::filesystem::path& backupPath) {
    if (useBackup) {
        RevertWithBackup(outputPath, backupPath);
        return;
    }
    std::error_code ignored;
    std::filesystem::remove(outputPath, ignored);
}

void DownloaderTool::RevertWithBackup(const std::filesystem::path& outputPath,
                                      const std::filesystem::path& backupPath) {
    std::error_code ignored;
    // Clears the name for the rename. A failed request may have left no file, and removing a
    // missing file is not an error.
    std::filesystem::remove(outputPath, ignored);
    std::filesystem::rename(backupPath, outputPath, ignored);
}

}  // namespace Quorvel
