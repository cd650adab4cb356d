#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/object/Ref.h"

namespace Engine {
class Texture2D;
}

namespace Quorvel {

class GetPlayerIdentityResult;

namespace ZR2024 {

struct AvatarSavedData;

/// Gives a 2024 screen the public identity of other players: a name with a saved look, or a name with a picture of
/// it. Each user makes its own retriever, with its own cache by player id, and gets an answer at once (the cached one,
/// or the default while the backend is asked) and later through the callback of its last request, which replaces the
/// callback of an earlier one still running. `CancelLastRequest` drops the last request's look and queued picture.
/// Pictures come from the registered `AvatarPreviewSource` and belong to the cache. Answers that come after the
/// retriever is gone call nobody. Main thread only.
class PlayfabIdentityRetriever {
public:
    struct AvatarIdentity {
        static AvatarIdentity InvalidIdentity();
        static AvatarIdentity DefaultIdentity() { return {}; }

        bool Invalid = false;
        std::string DisplayName;
        std::shared_ptr<AvatarSavedData> Avatar;
    };

    struct PreviewIdentity {
        /// Invalid, with the placeholder picture.
        static PreviewIdentity InvalidIdentity();
        /// Valid, with the placeholder picture.
        static PreviewIdentity DefaultIdentity();

        bool Invalid = false;
        std::string DisplayName;
        Engine::Ref<Engine::Texture2D> Preview;
    };

    using AvatarRetrievedEvent = std::function<void(const AvatarIdentity& identity)>;
    using PreviewRetrievedEvent = std::function<void(const PreviewIdentity& identity)>;

    /// With `cacheCallbacks`, the backend's handlers are made once and kept for every request.
    explicit PlayfabIdentityRetriever(bool cacheCallbacks = false);
    ~PlayfabIdentityRetriever();
    PlayfabIdentityRetriever(const PlayfabIdentityRetriever&) = delete;
    PlayfabIdentityRetriever& operator=(const PlayfabIdentityRetriever&) = delete;

    /// The cached identity (`fromCache` set), else the default one while the backend is asked.
    AvatarIdentity GetPlayerAvatarIdentity(const std::string& playfabId, AvatarRetrievedEvent callback,
                                           bool& fromCache);
    /// With the backend's answer already in hand.
    AvatarIdentity GetPlayerAvatarIdentity(const std::shared_ptr<const GetPlayerIdentityResult>& answer,
                                           AvatarRetrievedEvent callback);
    PreviewIdentity GetPlayerPreviewIdentity(const std::string& playfabId, PreviewRetrievedEvent callback,
                                             bool& fromCache);
    PreviewIdentity GetPlayerPreviewIdentity(const std::shared_ptr<const GetPlayerIdentityResult>& answer,
                                             PreviewRetrievedEvent callback);

    /// With `only`, a backend answer for another id than the last asked one reaches no avatar callback: the answer
    /// still fills the cache. For users that show one player at a time and refill with another.
    void SetAnswerLastAskedOnly(bool only);
    /// The id of the last request; empty before the first and after `ClearCache`.
    const std::string& LastPlayfabID() const;

    void CancelLastRequest();
    /// Cancels the last request and forgets everything, destroying the pictures.
    void ClearCache();

private:
    struct State;

    std::shared_ptr<State> m_State;
};

}  // namespace ZR2024
}  // namespace Quorvel
