#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/object/Edition.h"
#include "engine/core/object/Ref.h"

namespace Engine {
class Texture2D;
}

namespace Quorvel {

/// One download of a song file or cover from the content server. A file goes to a temporary name of its own beside
/// its target and is renamed onto the target only once the whole body has arrived, so a failed or cut download
/// leaves nothing behind and two downloads of one file never write into each other. Callbacks run in the order they
/// were added, once, on the main thread; a failure calls them with nothing.
class SongDownload : public std::enable_shared_from_this<SongDownload> {
public:
    enum class Kind { Texture, File };
    /// The local path (files) or the texture (covers); both null for a failure.
    using Callback = std::function<void(const std::optional<std::string>& path, Engine::Ref<Engine::Texture2D>)>;
    using Continuation = std::function<void(const std::string& url)>;
    using UrlModifier = std::function<void(const std::string& url, Continuation continuation)>;

    /// Sends nothing yet. `target` is the final path of a file download.
    static std::shared_ptr<SongDownload> Create(Engine::Edition edition, std::string url, Kind kind, std::string target,
                                                UrlModifier urlModifier = {});

    SongDownload(Engine::Edition edition, std::string url, Kind kind, std::string target, UrlModifier urlModifier);

    void AddCallback(Callback callback);
    /// Starts the transfer; with `clearCallbacksWhenDone` the callbacks are dropped once called.
    void Start(bool clearCallbacksWhenDone = false);
    void ClearCallbacks() { m_Callbacks.clear(); }

    const std::string& Url() const { return m_Url; }

private:
    void Finish(const std::optional<std::string>& body, const std::string& error);
    void Call(const std::optional<std::string>& path, Engine::Ref<Engine::Texture2D> texture);

    Engine::Edition m_Edition;
    std::string m_Url;
    Kind m_Kind;
    std::string m_Target;
    UrlModifier m_UrlModifier;
    std::vector<Callback> m_Callbacks;
    bool m_ClearWhenDone = false;
};

}  // namespace Quorvel
