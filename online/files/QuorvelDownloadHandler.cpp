/*
 * Downloads one address either into a file in the cache folder or as a texture in memory, and
 * hands the outcome to the registered callbacks. A start may first wait out a delay, then lets the
 * URL modifier replace the address, and only then sends the request. The routines share flags for
 * waiting, aborting and being under way, and a run counter keeps an older run from clearing the
 * mark of a newer one. Callbacks receive a path, a texture or, on failure, an empty value; an
 * aborted request calls none.
 */
#include "online/files/QuorvelDownloadHandler.h"

#include <system_error>

#include "engine/core/log/Log.h"
#include "engine/core/storage/DataFolders.h"
#include "engine/graphics/downloads/TextureRequest.h"
#include "engine/net/http/WebRequest.h"
#include "online/downloads/AnswerCaps.h"

namespace Quorvel {
namespace {

// Cuts after the last slash, then after the last backslash: "a/b\c.dat" gives "b\c.dat", then
// "c.dat". Without a separator rfind returns npos, and npos + 1 wraps to 0, which keeps the whole
// text. An address ending in a slash gives an empty name, which TargetProblem refuses.
std::string NameOf(const std::string& url) {
    std::string name = url.substr(url.rfind('/') + 1);
    return name.substr(name.rfind('\\') + 1);
}

}  // namespace

// Handlers must live in a shared_ptr, because the routines call shared_from_this to stay alive
// while suspended.
std::shared_ptr<QuorvelDownloadHandler> QuorvelDownloadHandler::Create(std::string url, FileType type,
                                                                       UrlModifier urlModifier) {
    return std::make_shared<QuorvelDownloadHandler>(Engine::CreationEdition(), std::move(url), type,
                                                    std::move(urlModifier));
}

// The name is read from this->url, since the parameter of the same name has been moved from by
// then. This needs url to be declared before filename in the class.
QuorvelDownloadHandler::QuorvelDownloadHandler(Engine::Edition edition, std::string url, FileType type,
                                               UrlModifier urlModifier)
    : m_Edition(edition),
      url(std::move(url)),
      _urlModifier(std::move(urlModifier)),
      filename(NameOf(this->url)),
      fileType(type) {}

std::filesystem::path QuorvelDownloadHandler::DownloadPath() {
    return Engine::DataFolders::Cache();
}

QuorvelDownloadHandler::RunMark::RunMark(QuorvelDownloadHandler& handler) : m_Handler(handler), m_Run(++handler._runs) {
    handler._underWay = true;
}

// Only the newest run lowers the flag. A delayed download takes run 1 and the DownloadFile inside
// it run 2: the end of 2 clears the flag, and the end of 1 sees 2 and leaves it alone.
QuorvelDownloadHandler::RunMark::~RunMark() {
    if (m_Handler._runs == m_Run) {
        m_Handler._underWay = false;
    }
}

bool QuorvelDownloadHandler::Downloading() const {
    return _webRequest && _webRequest->Result() == Engine::WebResult::InProgress;
}

Engine::Routine QuorvelDownloadHandler::DownloadFile(bool clearCallbacksWhenDone) {
    const std::shared_ptr<QuorvelDownloadHandler> self = shared_from_this();
    const RunMark mark(*this);
    if (_urlModifier) {
        // Raised before the call because the modifier may answer at once; raised afterwards, it
        // would undo that answer and the loop below would not end.
        _awaitingUrl = true;
        // The continuation may come after the routine ended; it holds the handler, not the routine.
        _urlModifier(url, [self](const std::string& modified) {
            // Only the address changes. The filename was fixed at construction, so the local file
            // keeps the name from the original address.
            self->url = modified;
            self->_awaitingUrl = false;
        });
    }
    while (_awaitingUrl) {
        co_await _waitForEndOfFrame;
    }
    co_await DownloadFileInternal(clearCallbacksWhenDone);
}

Engine::Routine QuorvelDownloadHandler::DownloadFileAfterDelay(float delay, bool clearCallbacksWhenDone) {
    const std::shared_ptr<QuorvelDownloadHandler> self = shared_from_this();
    const RunMark mark(*this);
    _waiting = true;
    if (delay > 0.0f) {
        co_await Engine::Seconds(delay);
    }
    _waiting = false;
    if (_aborted) {
        co_return;
    }
    co_await DownloadFile(clearCallbacksWhenDone);
}

// True means that a running request was aborted. During the delay ZR2025 marks the abort but still
// returns false, and DownloadFileAfterDelay then stops before sending.
bool QuorvelDownloadHandler::TryToAbort() {
    if (m_Edition == Engine::Edition::ZR2025 && (Downloading() || _waiting)) {
        _aborted = true;
    }
    if (!Downloading()) {
        return false;
    }
    _aborted = true;
    _webRequest->Abort();
    return true;
}

std::string QuorvelDownloadHandler::TargetProblem() const {
    // The file name comes from the server's address: it must stay a plain name inside the download folder.
    if (filename.empty() || filename == "." || filename == "..") {
        return "no file name in the address";
    }
    std::error_code error;
    std::filesystem::create_directories(DownloadPath(), error);
    if (error) {
        return error.message();
    }
    // A target that does not exist yet counts as no folder, so the error code is not looked at
    // here.
    if (std::filesystem::is_directory(LocalPath(), error)) {
        return "a folder stands there";
    }
    return {};
}

Engine::Routine QuorvelDownloadHandler::DownloadFileInternal(bool clearCallbacksWhenDone) {
    const std::shared_ptr<QuorvelDownloadHandler> self = shared_from_this();
    const std::string local = LocalPath().string();
    if (fileType == FileType::Texture) {
        _webRequest = Engine::TextureRequest::Send(Engine::HttpRequest::Get(url));
        _aborted = false;
    } else {
        // Both editions refuse a target that cannot be written before anything is sent.
        if (const std::string problem = TargetProblem(); !problem.empty()) {
            Engine::Log::Error("[DownloadFileInternal] Cannot create download handler for file : " + local +
                               " - Exception : " + problem);
            CallBack(std::monostate{}, clearCallbacksWhenDone);
            co_return;
        }
        Engine::HttpRequest request = Engine::HttpRequest::Get(url);
        // The engine writes a temporary file of this download's own and renames it only once the body is whole.
        request.DownloadPath = LocalPath();
        request.ReplyCap = PlayfabOnline::AnswerCaps::c_File;
        _aborted = false;
        Engine::Log::Info("Downloading file to " + local);
        _webRequest = Engine::WebRequest::Send(std::move(request));
    }
    // Keeps this run's request apart from the member, which a callback can replace by starting the
    // handler again.
    const std::shared_ptr<Engine::WebRequest> running = _webRequest;
    co_await running;

    if (running->Succeeded()) {
        if (fileType == FileType::Texture) {
            // The cast holds because the same fileType test chose TextureRequest::Send above.
            const auto& texture = static_cast<const Engine::TextureRequest&>(*running).GetTexture();
            CallBack(texture, clearCallbacksWhenDone);
        } else {
            Engine::Log::Info("[DownloadFileInternal] File successfully downloaded and saved to " + local);
            CallBack(local, clearCallbacksWhenDone);
        }
    } else if (!_aborted) {
        const char* prefix =
            fileType == FileType::Texture ? "[DownloadFileInternal Texture ] " : "[DownloadFileInternal] ";
        Engine::Log::Error(prefix + running->Error());
        CallBack(std::monostate{}, clearCallbacksWhenDone);
    } else if (clearCallbacksWhenDone) {
        m_DownloadCallbacks.clear();
    }
    // ZR2025 lets go of the finished request, but only if it is still this run's; one started from
    // a callback stays.
    if (m_Edition == Engine::Edition::ZR2025 && _webRequest == running) {
        _webRequest.reset();
    }
}

void QuorvelDownloadHandler::CallBack(const Downloaded& result, bool clearCallbacksWhenDone) {
    // What asks from now on finds the result, or starts anew.
    _underWay = false;
    // A callback may add to the list or start the handler again: call the ones registered now.
    const std::vector<DownloadResult> callbacks = m_DownloadCallbacks;
    for (const DownloadResult& callback : callbacks) {
        if (callback) {
            callback(result);
        }
    }
    if (clearCallbacksWhenDone) {
        m_DownloadCallbacks.clear();
    }
}

}  // namespace Quorvel
