#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/object/Edition.h"
#include "engine/core/object/Ref.h"
#include "engine/core/object/Routine.h"
#include "engine/graphics/textures/Texture2D.h"

namespace Engine {
class WebRequest;
}

namespace Quorvel {

/// Downloads one file of the content server for the callbacks registered with it: into the download folder under
/// the file's own name, or into memory as a texture. The song catalogue makes one for each download, adds its
/// callbacks and runs `DownloadFile` on a routine runner of its choice; every callback is then called once with the
/// texture, the local path, or nothing on failure. An aborted download calls none.
///
/// A file is written to a temporary name of its own and renamed at the end, so the local path holds either the
/// whole file or nothing. Both editions share the class; the 2024 one has no delayed start and keeps its finished
/// request. Main thread only.
class QuorvelDownloadHandler : public std::enable_shared_from_this<QuorvelDownloadHandler> {
public:
    enum class FileType { Texture = 0, File = 1 };

    /// Nothing (a failure), the local file path, or the texture.
    using Downloaded = std::variant<std::monostate, std::string, Engine::Ref<Engine::Texture2D>>;
    using DownloadResult = std::function<void(const Downloaded&)>;
    using Continuation = std::function<void(const std::string& url)>;
    /// Gets the address and calls the continuation with the one to use, now or on a later frame.
    using UrlModifier = std::function<void(const std::string& url, Continuation continuation)>;

    /// Sends nothing yet. The edition is the creator's.
    static std::shared_ptr<QuorvelDownloadHandler> Create(std::string url, FileType type = FileType::File,
                                                          UrlModifier urlModifier = {});

    QuorvelDownloadHandler(Engine::Edition edition, std::string url, FileType type, UrlModifier urlModifier);

    /// The app's temporary cache folder, where files land.
    static std::filesystem::path DownloadPath();
    /// Does nothing: the platform empties the folder when it needs the room. 2025 only.
    static void DeleteDownloadCache() {}
    /// Always false. 2025 only.
    static bool IsDownloadFolderFull() { return false; }

    /// Lets the URL modifier answer first (waiting frame by frame, without limit), then downloads and calls back.
    /// The routine holds the handler until it ends.
    Engine::Routine DownloadFile(bool clearCallbacksWhenDone = false);
    /// Waits `delay` seconds of game time first; an abort during the wait cancels the download. 2025 only.
    Engine::Routine DownloadFileAfterDelay(float delay, bool clearCallbacksWhenDone = false);
    /// True when a running request was aborted; its download then ends without a log line or a callback.
    bool TryToAbort();

    std::vector<DownloadResult>& DownloadCallbacks() { return m_DownloadCallbacks; }
    Engine::Edition GetEdition() const { return m_Edition; }
    const std::string& Url() const { return url; }
    const std::string& Filename() const { return filename; }
    FileType GetFileType() const { return fileType; }
    /// `DownloadPath` joined with the file name.
    std::filesystem::path LocalPath() const { return DownloadPath() / filename; }
    bool Downloading() const;
    bool DownloadingOrWaiting() const { return Downloading() || _waiting; }
    /// From the start of a download until its callbacks are called, or until it ends without them. The request alone
    /// is over a few frames earlier: it is answered on its own thread, and the routine calls back on a later frame.
    bool UnderWay() const { return _underWay; }

private:
    /// Marks the handler under way for one run of its routine; a run started later, even from a callback, takes the
    /// mark over.
    class RunMark {
    public:
        explicit RunMark(QuorvelDownloadHandler& handler);
        ~RunMark();
        RunMark(const RunMark&) = delete;
        RunMark& operator=(const RunMark&) = delete;

    private:
        QuorvelDownloadHandler& m_Handler;
        int m_Run;
    };

    Engine::Routine DownloadFileInternal(bool clearCallbacksWhenDone);
    /// Why the local file cannot be written, or empty when it can.
    std::string TargetProblem() const;
    void CallBack(const Downloaded& result, bool clearCallbacksWhenDone);

    Engine::Edition m_Edition;
    std::vector<DownloadResult> m_DownloadCallbacks;
    std::string url;
    UrlModifier _urlModifier;
    std::string filename;
    FileType fileType;
    std::shared_ptr<Engine::WebRequest> _webRequest;
    bool _aborted = false;
    bool _awaitingUrl = false;
    Engine::Wait _waitForEndOfFrame = Engine::EndOfFrame();
    bool _waiting = false;
    bool _underWay = false;
    int _runs = 0;
};

}  // namespace Quorvel
