#include "online/identity/zr2024/PlayfabIdentityRetriever.h"

#include <fmt/format.h>

#include "app/services/zr2024/ServicesManager.h"
#include "app/services/zr2024/UserProfile.h"
#include "avatar/model/zr2024/AvatarSavedData.h"
#include "engine/core/log/Log.h"
#include "engine/graphics/textures/Texture2D.h"
#include "game/save/zr2024/SaveSections.h"
#include "online/backend/PlayFabError.h"
#include "online/facade/PlayerIdentityResult.h"
#include "online/facade/PlayfabInstance.h"
#include "online/identity/AvatarPreviewSource.h"

namespace Quorvel::ZR2024 {
namespace {

constexpr const char* c_Tag = "[PlayfabIdentityRetriever].";

// Formatted rather than added to a string made from the tag: g++ 12 misreads that sum as a copy past the end.
std::string Tagged(std::string_view text) {
    return fmt::format("{}{}", c_Tag, text);
}

// Null while no source is registered, so identities built from it may have no picture.
Engine::Ref<Engine::Texture2D> Placeholder() {
    const AvatarPreviewSource* source = AvatarPreviewSource::Get();
    return source != nullptr ? source->Placeholder() : nullptr;
}

// A missing user profile counts as being offline.
bool InternetUp() {
    const ::ZR2024::QBGame::UserProfile* user = ::ZR2024::QBGame::ServicesManager::Instance().User();
    return user != nullptr && user->InternetStatus() != ::ZR2024::QBGame::UserProfile::INTERNETSTATUS::Disconnected;
}

void DestroyPicture(const Engine::Ref<Engine::Texture2D>& picture) {
    if (picture) {
        Engine::Destroy(picture.Get());
    }
}

}  // namespace

PlayfabIdentityRetriever::AvatarIdentity PlayfabIdentityRetriever::AvatarIdentity::InvalidIdentity() {
    AvatarIdentity identity;
    identity.Invalid = true;
    return identity;
}

PlayfabIdentityRetriever::PreviewIdentity PlayfabIdentityRetriever::PreviewIdentity::InvalidIdentity() {
    // Starts from the default identity so that the invalid one carries the placeholder picture as
    // well.
    PreviewIdentity identity = DefaultIdentity();
    identity.Invalid = true;
    return identity;
}

PlayfabIdentityRetriever::PreviewIdentity PlayfabIdentityRetriever::PreviewIdentity::DefaultIdentity() {
    PreviewIdentity identity;
    identity.Preview = Placeholder();
    return identity;
}

/// What the backend's answers and the pictures reach; they hold it weakly, so that a retriever may go while they run.
struct PlayfabIdentityRetriever::State : std::enable_shared_from_this<State> {
    // One player's progress: the answer, then the look, then the picture. `avatar` is null when
    // the answer held no look or its request was cancelled, and the kept `result` lets a later
    // request try again without the backend. The entry owns `preview`, which is destroyed before
    // it is replaced or dropped.
    struct PreviewCacheEntry {
        std::shared_ptr<const GetPlayerIdentityResult> result;
        std::string displayName;
        std::shared_ptr<AvatarSavedData> avatar;
        Engine::Ref<Engine::Texture2D> preview;
    };
    using IdentityHandler = std::function<void(const std::shared_ptr<const GetPlayerIdentityResult>&)>;
    using FailureHandler = std::function<void(const Backend::PlayFabError&)>;

    // What the facade calls for each kind of request, on success and on failure. Kept as one set
    // so that a retriever can build it once and reuse it.
    struct Handlers {
        IdentityHandler avatar;
        IdentityHandler preview;
        FailureHandler avatarError;
        FailureHandler previewError;
    };

    // Needs a `State` that a shared pointer already owns, as `weak_from_this` is empty before
    // that. This is why the retriever's constructor calls it and not `State` itself.
    Handlers MakeHandlers() {
        // The set may be stored in `cachedHandlers`, inside the very `State` it points to; a
        // shared pointer here would be a cycle that keeps both alive for good.
        const std::weak_ptr<State> weak = weak_from_this();
        Handlers handlers;
        handlers.avatar = [weak](const std::shared_ptr<const GetPlayerIdentityResult>& answer) {
            // The lock also keeps the `State` alive until the call ends, even if the screen's
            // callback destroys the retriever.
            if (const auto self = weak.lock()) {
                self->ProcessAvatarAnswer(answer);
            }
        };
        handlers.preview = [weak](const std::shared_ptr<const GetPlayerIdentityResult>& answer) {
            if (const auto self = weak.lock()) {
                self->ProcessPreviewAnswer(answer);
            }
        };
        handlers.avatarError = [weak](const Backend::PlayFabError& error) {
            // Logged before the lock, so a failure is reported even when the retriever is already
            // gone.
            Engine::Log::Error("Error while getting player avatar " + error.GenerateErrorReport());
            if (const auto self = weak.lock(); self && self->onAvatarRetrieved) {
                self->onAvatarRetrieved(AvatarIdentity::InvalidIdentity());
            }
        };
        handlers.previewError = [weak](const Backend::PlayFabError& error) {
            Engine::Log::Error("Error while getting player avatar " + error.GenerateErrorReport());
            if (const auto self = weak.lock(); self && self->onPreviewRetrieved) {
                self->onPreviewRetrieved(PreviewIdentity::InvalidIdentity());
            }
        };
        return handlers;
    }

    // One cached set can serve every request, because the handlers capture neither an id nor a
    // callback, just the weak pointer; both are read from the `State` or the answer when they run.
    Handlers RequestHandlers() { return cacheCallbacks ? cachedHandlers : MakeHandlers(); }

    /// The look of the answer, unless its request was cancelled.
    std::shared_ptr<AvatarSavedData> TryGetAvatar(const GetPlayerIdentityResult& answer) {
        const std::string& id = answer.PlayfabID();
        // The mark is used up by the first answer for its id. With A cancelled, an answer for B
        // passes and leaves the mark in place; the next answer for A returns null and clears it.
        // The answer itself has been stored by then, so a later request for A can take the look
        // from the cached answer.
        if (cancelLastRequest && playfabIDToCancel == id) {
            cancelLastRequest = false;
            playfabIDToCancel.clear();
            Engine::Log::Info(fmt::format("{}TryGetAvatar canceled request for {}", c_Tag, id));
            return nullptr;
        }
        const std::shared_ptr<const SaveIdentity>& identity = answer.GetSaveIdentity();
        if (!identity) {
            Engine::Log::Info(fmt::format("{}TryGetAvatar failed: SaveMainAvatar of {} is null", c_Tag, id));
            return nullptr;
        }
        if (!identity->avatar) {
            Engine::Log::Info(fmt::format("{}TryGetAvatar failed: No saved avatar for {}", c_Tag, id));
            return nullptr;
        }
        Engine::Log::Info("[AvatarPreviewRetriever].TryGetAvatar succeed for " + id);
        // Copied, since the answer is shared and read-only while the cache and the screens hold a
        // look of their own.
        return std::make_shared<AvatarSavedData>(*identity->avatar);
    }

    PreviewCacheEntry& StoreAnswer(const std::shared_ptr<const GetPlayerIdentityResult>& answer) {
        PreviewCacheEntry& entry = cache[answer->PlayfabID()];
        DestroyPicture(entry.preview);
        // `answer` may refer to `entry.result` itself, when a cached answer is processed again.
        // The new entry copies the pointer before the assignment, so the reference still leads to
        // the same answer afterwards.
        entry = PreviewCacheEntry{.result = answer};
        // Without a saved identity the name stays an empty string.
        if (const std::shared_ptr<const SaveIdentity>& identity = answer->GetSaveIdentity()) {
            entry.displayName = identity->displayName;
        }
        return entry;
    }

    void ProcessAvatarAnswer(const std::shared_ptr<const GetPlayerIdentityResult>& answer) {
        if (answer->PlayfabID() != lastPlayfabID) {
            lastRequestAvatar = nullptr;
        }
        StoreAnswer(answer);
        const std::shared_ptr<AvatarSavedData> look = TryGetAvatar(*answer);
        PreviewCacheEntry& entry = cache[answer->PlayfabID()];
        // A null look is stored as null, so the entry keeps its answer alone and the next request
        // processes that again.
        entry.avatar = look;
        const AvatarIdentity identity =
            look ? AvatarIdentity{false, entry.displayName, look} : AvatarIdentity::InvalidIdentity();
        // Checked after the entry is filled, so an answer that comes too late for the screen still
        // serves later requests. If A and then B are asked for, A's answer no longer matches the
        // last id: it is cached but not passed on.
        if (answerLastAskedOnly && answer->PlayfabID() != lastPlayfabID) {
            return;
        }
        if (onAvatarRetrieved) {
            onAvatarRetrieved(identity);
        }
    }

    void ProcessPreviewAnswer(const std::shared_ptr<const GetPlayerIdentityResult>& answer) {
        StoreAnswer(answer);
        const std::shared_ptr<AvatarSavedData> look = TryGetAvatar(*answer);
        if (!look) {
            if (onPreviewRetrieved) {
                onPreviewRetrieved(PreviewIdentity::InvalidIdentity());
            }
            return;
        }
        // Put into the entry before the picture is queued, so that avatar requests for this player
        // are answered from the cache in the meantime.
        cache[answer->PlayfabID()].avatar = look;
        CreateAvatarPreview(answer->PlayfabID(), look);
    }

    // Queues the screenshot for an id whose entry is already stored; `OnScreenshotTaken` finishes
    // the work on a later frame. Without a source the callback gets the invalid identity at once.
    void CreateAvatarPreview(const std::string& id, const std::shared_ptr<AvatarSavedData>& look) {
        AvatarPreviewSource* source = AvatarPreviewSource::Get();
        if (source == nullptr) {
            Engine::Log::Warning(fmt::format("{}CreateAvatarPreview no avatar preview source for {}", c_Tag, id));
            if (onPreviewRetrieved) {
                onPreviewRetrieved(PreviewIdentity::InvalidIdentity());
            }
            return;
        }
        Engine::Log::Info(fmt::format("{}CreateAvatarPreview taking screenshot {}", c_Tag, id));
        lastRequestAvatar = look;
        source->SetPreviewLighting(true);
        const std::weak_ptr<State> weak = weak_from_this();
        // Each new picture overwrites the number, so `CancelLastRequest` can reach the latest
        // queued one alone; earlier ones are still taken and cached.
        lastRequestScreenshotEnqueued =
            source->QueueScreenshot2024(look, [weak, id](const Engine::Ref<Engine::Texture2D>& picture) {
                const auto self = weak.lock();
                if (!self || !self->cache.contains(id)) {
                    // Nobody owns the picture any more.
                    DestroyPicture(picture);
                    return;
                }
                self->OnScreenshotTaken(id, picture);
            });
    }

    // The caller has checked that the id has an entry, so the lookup below does not create one.
    void OnScreenshotTaken(const std::string& id, const Engine::Ref<Engine::Texture2D>& picture) {
        if (AvatarPreviewSource* source = AvatarPreviewSource::Get()) {
            source->SetPreviewLighting(false);
        }
        Engine::Log::Info(fmt::format("{}OnScreenshotTaken {}", c_Tag, id));
        PreviewCacheEntry& entry = cache[id];
        // Replaces an earlier picture of the same player, unless the source handed over the one
        // already stored.
        if (entry.preview.Get() != picture.Get()) {
            DestroyPicture(entry.preview);
        }
        // A null picture is stored too. The entry then has an answer but no picture, so the next
        // preview request processes the answer again and queues another screenshot.
        entry.preview = picture;
        if (id != lastPlayfabID) {
            lastRequestAvatar = nullptr;
            lastRequestScreenshotEnqueued.reset();
        }
        if (!onPreviewRetrieved) {
            return;
        }
        onPreviewRetrieved(picture ? PreviewIdentity{false, entry.displayName, picture}
                                   : PreviewIdentity::InvalidIdentity());
    }

    // Resets the requests and destroys the cached pictures, but keeps the callbacks and the
    // settings. A screenshot that arrives afterwards finds no entry and is destroyed by its
    // handler, while a backend answer still on its way is stored as a new entry.
    void Forget() {
        lastPlayfabID.clear();
        cancelLastRequest = false;
        playfabIDToCancel.clear();
        lastRequestScreenshotEnqueued.reset();
        lastRequestAvatar = nullptr;
        for (const auto& [id, entry] : cache) {
            DestroyPicture(entry.preview);
        }
        cache.clear();
    }

    // Set in the constructor: true reuses `cachedHandlers`, false builds a new set for each
    // request.
    bool cacheCallbacks = false;
    // Holds back avatar answers for ids other than `lastPlayfabID`; they are still cached.
    bool answerLastAskedOnly = false;
    Handlers cachedHandlers;
    // The callback of the latest avatar request that stored one. Cached looks are returned
    // directly and leave it as it is.
    AvatarRetrievedEvent onAvatarRetrieved;
    PreviewRetrievedEvent onPreviewRetrieved;
    // The id asked for most recently, by avatar and preview requests alike, whether or not the
    // cache could answer.
    std::string lastPlayfabID;
    bool cancelLastRequest = false;
    // Has a meaning just while `cancelLastRequest` is set.
    std::string playfabIDToCancel;
    std::optional<int> lastRequestScreenshotEnqueued;
    std::shared_ptr<AvatarSavedData> lastRequestAvatar;
    std::map<std::string, PreviewCacheEntry> cache;
};

PlayfabIdentityRetriever::PlayfabIdentityRetriever(bool cacheCallbacks) : m_State(std::make_shared<State>()) {
    m_State->cacheCallbacks = cacheCallbacks;
    if (cacheCallbacks) {
        // Done after `make_shared`, when the weak pointers inside the handlers can be made.
        m_State->cachedHandlers = m_State->MakeHandlers();
    }
}

void PlayfabIdentityRetriever::SetAnswerLastAskedOnly(bool only) {
    m_State->answerLastAskedOnly = only;
}

const std::string& PlayfabIdentityRetriever::LastPlayfabID() const {
    // A reference into the `State`: it changes with the next request and is gone with the
    // retriever, so a caller that needs the id for longer has to copy it.
    return m_State->lastPlayfabID;
}

PlayfabIdentityRetriever::~PlayfabIdentityRetriever() {
    // `State` does not destroy its pictures on its own, so they are destroyed here. Handlers that
    // run later find the weak pointer expired.
    m_State->Forget();
}

PlayfabIdentityRetriever::AvatarIdentity PlayfabIdentityRetriever::GetPlayerAvatarIdentity(
    const std::string& playfabId, AvatarRetrievedEvent callback, bool& fromCache) {
    fromCache = false;
    // Set before the cache is asked, because `ProcessAvatarAnswer` compares against it; an answer
    // replayed from the cache therefore counts as the last one asked for.
    m_State->lastPlayfabID = playfabId;
    const auto found = m_State->cache.find(playfabId);
    // A cached look is the return value itself, and `callback` is not called.
    if (found != m_State->cache.end() && found->second.avatar) {
        Engine::Log::Info(Tagged("CheckAvatarCache retrieved avatar from cache"));
        fromCache = true;
        return {false, found->second.displayName, found->second.avatar};
    }
    if (found != m_State->cache.end() && found->second.result) {
        Engine::Log::Info(Tagged("CheckAvatarCache retrieved request result from cache"));
        fromCache = true;
        // The answer goes again to the callback of the last request to the backend.
        m_State->ProcessAvatarAnswer(found->second.result);
        return {};
    }
    PlayfabInstance* facade = PlayfabInstance::Instance(Engine::Edition::ZR2024);
    // When offline or without a facade, the callback is not stored and the default identity
    // returned is the whole answer.
    if (InternetUp() && facade != nullptr) {
        // Stored before the request goes out, so that the answer finds it however soon it comes.
        m_State->onAvatarRetrieved = std::move(callback);
        const State::Handlers handlers = m_State->RequestHandlers();
        facade->GetPlayerIdentity(playfabId, handlers.avatar, handlers.avatarError);
    }
    return AvatarIdentity::DefaultIdentity();
}

PlayfabIdentityRetriever::AvatarIdentity PlayfabIdentityRetriever::GetPlayerAvatarIdentity(
    const std::shared_ptr<const GetPlayerIdentityResult>& answer, AvatarRetrievedEvent callback) {
    if (!answer) {
        return AvatarIdentity::InvalidIdentity();
    }
    bool fromCache = false;
    const auto found = m_State->cache.find(answer->PlayfabID());
    // A known id takes the path above, which uses the cached entry in place of `answer`. The
    // condition matches what that path can answer from the cache, so no backend request follows.
    if (found != m_State->cache.end() && (found->second.avatar || found->second.result)) {
        return GetPlayerAvatarIdentity(answer->PlayfabID(), std::move(callback), fromCache);
    }
    m_State->lastPlayfabID = answer->PlayfabID();
    if (InternetUp()) {
        m_State->onAvatarRetrieved = std::move(callback);
        // Runs within this call, so the callback already has the real identity when the default
        // one is returned.
        m_State->ProcessAvatarAnswer(answer);
    }
    return AvatarIdentity::DefaultIdentity();
}

PlayfabIdentityRetriever::PreviewIdentity PlayfabIdentityRetriever::GetPlayerPreviewIdentity(
    const std::string& playfabId, PreviewRetrievedEvent callback, bool& fromCache) {
    fromCache = false;
    m_State->lastPlayfabID = playfabId;
    const auto found = m_State->cache.find(playfabId);
    if (found != m_State->cache.end() && found->second.preview) {
        Engine::Log::Info(Tagged("CheckPreviewCache retrieved avatar preview from cache"));
        fromCache = true;
        return {false, found->second.displayName, found->second.preview};
    }
    if (found != m_State->cache.end() && found->second.result) {
        Engine::Log::Info(Tagged("CheckPreviewCache retrieved request result from cache"));
        fromCache = true;
        // Copied first, as `ProcessPreviewAnswer` rebuilds the entry and can run the callback,
        // which may clear the cache and leave `found` dangling.
        const std::string name = found->second.displayName;
        m_State->onPreviewRetrieved = std::move(callback);
        m_State->ProcessPreviewAnswer(found->second.result);
        // The name can be shown with the placeholder until the callback brings the picture.
        return {false, name, Placeholder()};
    }
    PlayfabInstance* facade = PlayfabInstance::Instance(Engine::Edition::ZR2024);
    if (InternetUp() && facade != nullptr) {
        m_State->onPreviewRetrieved = std::move(callback);
        const State::Handlers handlers = m_State->RequestHandlers();
        facade->GetPlayerIdentity(playfabId, handlers.preview, handlers.previewError);
    }
    return PreviewIdentity::DefaultIdentity();
}

PlayfabIdentityRetriever::PreviewIdentity PlayfabIdentityRetriever::GetPlayerPreviewIdentity(
    const std::shared_ptr<const GetPlayerIdentityResult>& answer, PreviewRetrievedEvent callback) {
    if (!answer) {
        return PreviewIdentity::InvalidIdentity();
    }
    bool fromCache = false;
    const auto found = m_State->cache.find(answer->PlayfabID());
    // The same rule as for avatars: a picture or an answer in the cache is enough for the other
    // overload to reply without the backend.
    if (found != m_State->cache.end() && (found->second.preview || found->second.result)) {
        return GetPlayerPreviewIdentity(answer->PlayfabID(), std::move(callback), fromCache);
    }
    m_State->lastPlayfabID = answer->PlayfabID();
    if (InternetUp()) {
        m_State->onPreviewRetrieved = std::move(callback);
        // With a look and a source the callback waits for the screenshot; lacking either, it gets
        // the invalid identity before this method returns.
        m_State->ProcessPreviewAnswer(answer);
    }
    return PreviewIdentity::DefaultIdentity();
}

// Works on both stages of a request. The mark makes `TryGetAvatar` refuse the look of an answer
// still to come, and the screenshot number lets the source drop a queued picture.
void PlayfabIdentityRetriever::CancelLastRequest() {
    m_State->cancelLastRequest = true;
    // Kept apart from `lastPlayfabID`, which moves on with the next request while the cancelled
    // answer may still be on its way.
    m_State->playfabIDToCancel = m_State->lastPlayfabID;
    if (m_State->lastRequestScreenshotEnqueued) {
        Engine::Log::Info(Tagged("CancelLastRequest try cancel screenshot"));
        if (AvatarPreviewSource* source = AvatarPreviewSource::Get()) {
            // The result is not needed: a picture that can no longer be dropped arrives as usual
            // and is cached and reported.
            source->TryCancelScreenshot(*m_State->lastRequestScreenshotEnqueued);
        }
    }
}

void PlayfabIdentityRetriever::ClearCache() {
    Engine::Log::Info(Tagged("ClearCache"));
    // Has to come before `Forget`, which resets the number by which the queued screenshot is
    // cancelled.
    CancelLastRequest();
    m_State->Forget();
}

}  // namespace Quorvel::ZR2024
