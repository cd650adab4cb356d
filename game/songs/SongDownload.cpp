/*
 * Fetches one body from the network and hands it to the callbacks as a stored file or as a decoded
 * texture. Callbacks are added first, then the transfer starts, and its handler passes the outcome
 * on to be stored and reported. Files and covers share the same write step, which goes through a
 * uniquely named temporary file. Failures are logged with the address stripped of its query.
 */
#include "game/songs/SongDownload.h"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/core/log/Log.h"
#include "engine/graphics/textures/Texture2D.h"
#include "game/uiutils/Utils.h"
#include "online/downloads/DownloadRequest.h"
#include "online/downloads/WebHelper.h"

namespace Quorvel {
namespace {

/// A name beside the target that no other download of this process uses.
std::filesystem::path TemporaryBeside(const std::filesystem::path& target) {
    // The counter is shared by the whole process and atomic, so two downloads of one target get
    // different names even from different threads: "a.ogg" gives "a.ogg.part1", then
    // "a.ogg.part2".
    static std::atomic<unsigned> s_Counter{0};
    std::filesystem::path temporary = target;
    temporary += ".part" + std::to_string(++s_Counter);
    return temporary;
}

/// Writes the whole body to a temporary file and renames it onto the target; nothing stays behind on failure.
bool WriteWhole(const std::filesystem::path& target, const std::string& body, std::string& error) {
    std::error_code code;
    // A bare file name has no parent to create. An error from creating the folders is not tested
    // here, because opening the file then fails and reports it.
    if (target.has_parent_path()) {
        std::filesystem::create_directories(target.parent_path(), code);
    }
    const std::filesystem::path temporary = TemporaryBeside(target);
    {
        // The inner block ends the stream's life, and so closes the file, before the rename below.
        // An open file cannot be renamed on every platform.
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        if (!file) {
            error = "cannot open " + temporary.string();
            return false;
        }
        file.write(body.data(), static_cast<std::streamsize>(body.size()));
        if (!file) {
            // Closed by hand here, since the removal comes before the stream leaves its scope.
            file.close();
            std::filesystem::remove(temporary, code);
            error = "cannot write " + temporary.string();
            return false;
        }
    }
    // Both names lie in the same folder, so this is a move within one file system and not a copy
    // that could be seen half done.
    std::filesystem::rename(temporary, target, code);
    if (code) {
        std::filesystem::remove(temporary, code);
        error = "cannot rename onto " + target.string();
        return false;
    }
    return true;
}

}  // namespace

// The object has to be owned by a shared pointer before it starts, because starting calls
// shared_from_this, which throws on an object without such an owner.
std::shared_ptr<SongDownload> SongDownload::Create(Engine::Edition edition, std::string url, Kind kind,
                                                   std::string target, UrlModifier urlModifier) {
    return std::make_shared<SongDownload>(edition, std::move(url), kind, std::move(target), std::move(urlModifier));
}

SongDownload::SongDownload(Engine::Edition edition, std::string url, Kind kind, std::string target,
                           UrlModifier urlModifier)
    : m_Edition(edition),
      m_Url(std::move(url)),
      m_Kind(kind),
      m_Target(std::move(target)),
      m_UrlModifier(std::move(urlModifier)) {}

void SongDownload::AddCallback(Callback callback) {
    // An empty function is dropped here, as calling it later would throw.
    if (callback) {
        m_Callbacks.push_back(std::move(callback));
    }
}

// Add the callbacks before this call: a file download with an empty target fails at once and runs
// them before this method returns.
void SongDownload::Start(bool clearCallbacksWhenDone) {
    m_ClearWhenDone = clearCallbacksWhenDone;
    if (m_Kind == Kind::File && m_Target.empty()) {
        Engine::Log::Error("Download of " + PlayfabOnline::WebHelper::WithoutQuery(m_Url) + " has no target file");
        Call(std::nullopt, nullptr);
        return;
    }
    // The request holds this download until its handler has run.
    std::shared_ptr<SongDownload> self = shared_from_this();
    PlayfabOnline::DownloadRequest::Send(
        m_Url,
        [self](Engine::WebResult outcome, const std::optional<std::string>& body, const std::string& error) {
            // A body that came with an outcome other than success is dropped, so an error page is
            // never stored as a song file.
            self->Finish(outcome == Engine::WebResult::Success ? body : std::nullopt, error);
        },
        false, std::nullopt, m_UrlModifier);
}

void SongDownload::Finish(const std::optional<std::string>& body, const std::string& error) {
    const std::string shown = PlayfabOnline::WebHelper::WithoutQuery(m_Url);
    if (!body) {
        Engine::Log::Error("Download failed : " + shown + " " + error);
        Call(std::nullopt, nullptr);
        return;
    }
    if (m_Kind == Kind::Texture) {
        // The picture loader takes a path and not bytes, so the cover passes through a numbered
        // file in the system's temporary folder, which is removed right after loading. The target
        // given at creation plays no part for covers.
        const std::filesystem::path temporary = TemporaryBeside(std::filesystem::temp_directory_path() / "cover");
        std::string failure;
        Engine::Ref<Engine::Texture2D> texture;
        if (WriteWhole(temporary, *body, failure)) {
            texture = Utils::LoadPNGAsTex(temporary.string());
            std::error_code code;
            std::filesystem::remove(temporary, code);
        }
        // Reached with a null texture both when the temporary file could not be written and when
        // its bytes could not be loaded. Callbacks get no path for a cover even on success, so
        // they must look at the texture.
        if (!texture) {
            Engine::Log::Error("Download failed : " + shown + " is no picture");
        }
        Call(std::nullopt, texture);
        return;
    }
    std::string failure;
    if (!WriteWhole(m_Target, *body, failure)) {
        Engine::Log::Error("Download failed : " + shown + " " + failure);
        Call(std::nullopt, nullptr);
        return;
    }
    Call(m_Target, nullptr);
}

void SongDownload::Call(const std::optional<std::string>& path, Engine::Ref<Engine::Texture2D> texture) {
    // The loop runs over a copy, so a callback may add or clear callbacks without disturbing it.
    // The member list is emptied before the calls and not after, which keeps a callback added
    // during the run for a later start.
    const std::vector<Callback> callbacks = m_Callbacks;
    if (m_ClearWhenDone) {
        m_Callbacks.clear();
    }
    for (const Callback& callback : callbacks) {
        Engine::Log::Guarded([&] { callback(path, texture); });
    }
}

}  // namespace Quorvel
