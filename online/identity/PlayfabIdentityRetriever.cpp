/*
 * Answers each request from a process-wide cache if it can, and otherwise from the backend for
 * players or the bot database for bots. What arrives is stored under its id before anyone is told,
 * so a later request resumes at the furthest stage reached: picture, look or raw answer. Avatar
 * requests end with the look; preview requests go on to queue a screenshot, whose handler puts the
 * picture into the entry and then calls back. Players and bots share one map, and the entry's
 * `bot` flag decides what `ClearCache` has to release.
 */
#include "online/identity/PlayfabIdentityRetriever.h"

#include <map>
#include <optional>

#include "app/services/ServicesManager.h"
#include "avatar/model/AvatarSavedData.h"
#include "avatar/model/ICustoCatalogue.h"
#include "engine/core/log/Log.h"
#include "engine/core/object/ProcessState.h"
#include "engine/graphics/textures/Texture2D.h"
#include "game/save/SaveIdentitySections.h"
#include "game/screens/stack/GameManager.h"
#include "game/stage/bots/BotAvatarsDatabase.h"
#include "online/backend/PlayFabError.h"
#include "online/facade/PlayerIdentityResult.h"
#include "online/facade/PlayfabInstance.h"
#include "online/identity/AvatarPreviewSource.h"

namespace Quorvel {
namespace {

constexpr Engine::Edition c_Edition = Engine::Edition::ZR2025;

// What is known of one id. `result` stays null for a bot, `avatar` is null when a player's answer
// held no look, and `preview` is null until a screenshot has arrived. The entry owns its picture,
// so code that overwrites an entry destroys the old picture first.
struct CacheEntry {
    std::shared_ptr<const GetPlayerIdentityResult> result;
    bool bot = false;
    std::optional<std::string> displayName;
    std::shared_ptr<AvatarSavedData> avatar;
    Engine::Ref<Engine::Texture2D> preview;
};

using Cache = std::map<std::string, CacheEntry>;

Cache& TheCache() {
    return Engine::ProcessState<Cache>();
}

// Accepts null, so callers can pass the picture of an entry that never got one.
void DestroyPicture(const Engine::Ref<Engine::Texture2D>& picture) {
    if (picture) {
        Engine::Destroy(picture.Get());
    }
}

/// Asking for the signed-in player (the empty id while nobody is) counts as answered, with no answer.
bool IsOwnPlayer(const std::string& playfabId) {
    // With no facade the own id is taken as empty: an empty id still matches, and any other goes
    // on to the cache lookup.
    const PlayfabInstance* facade = PlayfabInstance::Instance(c_Edition);
    return playfabId == (facade != nullptr ? facade->PlayfabID() : std::string());
}

bool Connected() {
    return QBGame::ServicesManager::Instance().ConnectionState() !=
           QBGame::ServicesManager::ConnectionStates::Disconnected;
}

/// A copy of the answer's look with the ids that the catalogue does not know replaced; the answer stays shared.
std::shared_ptr<AvatarSavedData> ValidatedLook(const AvatarSavedData& look) {
    auto copy = std::make_shared<AvatarSavedData>(look);
    const Engine::Ref<GameManager> manager = GameManager::Instance();
    // Without a game manager, or when its database is no `ICustoCatalogue`, the copy is returned
    // with its ids unchecked.
    const auto* catalogue =
        manager ? dynamic_cast<const ICustoCatalogue*>(manager->CustomizationAssetsDatabase().Get()) : nullptr;
    if (catalogue != nullptr) {
        copy->ValidateIDs(*catalogue);
    }
    return copy;
}

/// A fresh entry for the answer, replacing an earlier one, and the look it holds, validated.
std::shared_ptr<AvatarSavedData> StoreAnswer(const std::shared_ptr<const GetPlayerIdentityResult>& answer,
                                             bool validate) {
    CacheEntry entry;
    entry.result = answer;
    const std::shared_ptr<const SaveOnlineIdentity>& identity = answer->GetSaveOnlineIdentity();
    if (identity) {
        entry.displayName = identity->displayName;
    }
    if (identity && identity->avatarData) {
        entry.avatar =
            validate ? ValidatedLook(*identity->avatarData) : std::make_shared<AvatarSavedData>(*identity->avatarData);
    }
    // For a new id this creates an empty entry, whose null picture is ignored below. For a known
    // id the old picture has to go before the assignment, which overwrites the cache's reference
    // to it.
    CacheEntry& stored = TheCache()[answer->PlayfabID()];
    DestroyPicture(stored.preview);
    stored = std::move(entry);
    return stored.avatar;
}

void ProcessAvatarAnswer(const std::shared_ptr<const GetPlayerIdentityResult>& answer,
                         const PlayfabIdentityRetriever::AvatarRetrievedEvent& callback) {
    // Stored even when there is no callback, so that the next request for this player is served
    // from the cache.
    const std::shared_ptr<AvatarSavedData> look = StoreAnswer(answer, true);
    if (!callback) {
        return;
    }
    if (!look) {
        callback(AvatarIdentity::InvalidIdentity(), true);
        return;
    }
    callback(AvatarIdentity(answer->PlayfabID(), false, TheCache()[answer->PlayfabID()].displayName, look), true);
}

// Queues a picture of the look and finishes in the handler, on a later frame. The id needs a cache
// entry by then, because the handler keeps the picture there; all callers store or find the entry
// before they come here.
void RenderPreview(const std::string& playfabId, const std::shared_ptr<AvatarSavedData>& look,
                   const PlayfabIdentityRetriever::PreviewRetrievedEvent& callback) {
    AvatarPreviewSource* source = AvatarPreviewSource::Get();
    if (source == nullptr) {
        Engine::Log::Warning("[PlayfabIdentityRetriever] No avatar preview source: no preview for " + playfabId);
        if (callback) {
            callback(PreviewIdentity::InvalidIdentity(), true);
        }
        return;
    }
    source->SetPreviewLighting(true);
    source->QueueScreenshot(look, [playfabId, callback](const Engine::Ref<Engine::Texture2D>& picture) {
        // Looked up again by id rather than held by reference, since the entry may have been
        // replaced or cleared while the picture was queued.
        const auto entry = TheCache().find(playfabId);
        if (entry == TheCache().end()) {
            // The cache was cleared meanwhile: nobody owns the picture any more.
            DestroyPicture(picture);
            return;
        }
        // Fetched anew, because another source, or none, may be registered by the time the picture
        // arrives.
        if (AvatarPreviewSource* current = AvatarPreviewSource::Get()) {
            current->SetPreviewLighting(false);
        }
        // A failed picture leaves the entry as it was. If it has no earlier picture, a later
        // request queues a new one from the stored look.
        if (!picture) {
            if (callback) {
                callback(PreviewIdentity::InvalidIdentity(), true);
            }
            return;
        }
        // Two requests for one id can both be queued before the first picture arrives; the second
        // picture then replaces the first. The comparison keeps a picture that is already stored
        // from being destroyed and stored again.
        if (entry->second.preview.Get() != picture.Get()) {
            DestroyPicture(entry->second.preview);
        }
        entry->second.preview = picture;
        // Built before the callback runs: a callback that clears the cache would invalidate
        // `entry`, but not this copy of its name.
        const PreviewIdentity identity(playfabId, entry->second.bot, entry->second.displayName, picture);
        if (callback) {
            callback(identity, true);
        }
    });
}

// Stores the answer first, so that the screenshot handler finds an entry for the id. Without a
// look nothing is queued and the callback gets the invalid identity at once.
void ProcessPreviewAnswer(const std::shared_ptr<const GetPlayerIdentityResult>& answer,
                          const PlayfabIdentityRetriever::PreviewRetrievedEvent& callback) {
    const std::shared_ptr<AvatarSavedData> look = StoreAnswer(answer, true);
    if (!look) {
        if (callback) {
            callback(PreviewIdentity::InvalidIdentity(), true);
        }
        return;
    }
    RenderPreview(answer->PlayfabID(), look, callback);
}

/// True when the cache (or the own-player rule) answered.
bool CheckAvatarCache(const std::string& playfabId, const PlayfabIdentityRetriever::AvatarRetrievedEvent& callback) {
    if (IsOwnPlayer(playfabId)) {
        return true;
    }
    const auto found = TheCache().find(playfabId);
    if (found == TheCache().end()) {
        return false;
    }
    // A copy, because `ProcessAvatarAnswer` replaces the stored entry and the callback may clear
    // the cache; the answer and the look must outlive both.
    const CacheEntry entry = found->second;
    if (entry.avatar) {
        if (callback) {
            callback(AvatarIdentity(playfabId, entry.bot, entry.displayName, entry.avatar), false);
        }
        return true;
    }
    // An answer without a look beside it is one that held none. Processing it again ends with the
    // invalid identity and spares a backend request.
    if (entry.result) {
        ProcessAvatarAnswer(entry.result, callback);
        return true;
    }
    return false;
}

// Tries the stages from the most finished to the least. For example, a player whose look was
// fetched by `GetAvatarIdentity` has no picture yet but has a look, so only the screenshot is
// still needed, not another backend request. Returning true means the request is taken care of,
// though the callback may come on a later frame.
bool CheckPreviewCache(const std::string& playfabId, const PlayfabIdentityRetriever::PreviewRetrievedEvent& callback) {
    if (IsOwnPlayer(playfabId)) {
        return true;
    }
    const auto found = TheCache().find(playfabId);
    if (found == TheCache().end()) {
        return false;
    }
    const CacheEntry entry = found->second;
    if (entry.preview) {
        if (callback) {
            callback(PreviewIdentity(playfabId, entry.bot, entry.displayName, entry.preview), false);
        }
        return true;
    }
    // The look was stored by an earlier request, and the new picture joins it in the same entry.
    if (entry.avatar) {
        RenderPreview(playfabId, entry.avatar, callback);
        return true;
    }
    if (entry.result) {
        ProcessPreviewAnswer(entry.result, callback);
        return true;
    }
    return false;
}

/// Loads the bot and hands its look on, or null when the database cannot give it.
void LoadBot(const std::string& botId, std::function<void(const std::shared_ptr<AvatarSavedData>&)> done) {
    const Engine::Ref<BotAvatarsDatabase> database = BotAvatarsDatabase::GetInstance();
    if (!database) {
        done(nullptr);
        return;
    }
    database->LoadByID(botId, [done](const BotAvatarLoadResult& result) {
        if (result.Status != Engine::AssetStatus::Succeeded || !result.BotAvatar) {
            done(nullptr);
            return;
        }
        // Copied out of the loaded asset, so that the cached look does not point into it once the
        // database releases the bot.
        done(std::make_shared<AvatarSavedData>(result.BotAvatar->AvatarSavedData));
    });
}

// The flag set here is what makes `ClearCache` release the bot in the database. The display name
// stays unset, so previews of bots carry none.
void StoreBot(const std::string& botId, const std::shared_ptr<AvatarSavedData>& look) {
    CacheEntry& stored = TheCache()[botId];
    DestroyPicture(stored.preview);
    stored = CacheEntry{.bot = true, .avatar = look};
}

}  // namespace

void PlayfabIdentityRetriever::GetAvatarIdentity(const std::string& playfabId, AvatarRetrievedEvent callback) {
    // The cache comes before the connection check, so that players already known are still
    // answered while offline.
    if (CheckAvatarCache(playfabId, callback)) {
        return;
    }
    if (!Connected()) {
        if (callback) {
            callback(AvatarIdentity::DefaultIdentity(), true);
        }
        return;
    }
    PlayfabInstance* facade = PlayfabInstance::Instance(c_Edition);
    if (facade == nullptr) {
        if (callback) {
            callback(AvatarIdentity::InvalidIdentity(), true);
        }
        return;
    }
    // Nothing is cached until the answer arrives, so a second request for the same id made before
    // that goes to the facade too, with its own callback.
    facade->GetPlayerIdentity(
        playfabId,
        [callback](const std::shared_ptr<const GetPlayerIdentityResult>& answer) {
            ProcessAvatarAnswer(answer, callback);
        },
        [callback](const Backend::PlayFabError& error) {
            // A failure leaves the cache untouched, so the next request for this id asks the
            // backend again.
            Engine::Log::Error("Error while getting player's avatar " + error.GenerateErrorReport());
            if (callback) {
                callback(AvatarIdentity::InvalidIdentity(), true);
            }
        });
}

// A null answer ends the call without a callback. An entry already in the cache wins over the
// answer passed in, which is then not stored.
void PlayfabIdentityRetriever::GetAvatarIdentity(const std::shared_ptr<const GetPlayerIdentityResult>& answer,
                                                 AvatarRetrievedEvent callback) {
    if (!answer || CheckAvatarCache(answer->PlayfabID(), callback)) {
        return;
    }
    // While offline the answer in hand is not stored either; the callback gets the default
    // identity.
    if (!Connected()) {
        if (callback) {
            callback(AvatarIdentity::DefaultIdentity(), false);
        }
        return;
    }
    ProcessAvatarAnswer(answer, callback);
}

void PlayfabIdentityRetriever::GetBotAvatarIdentity(const std::string& botId, AvatarRetrievedEvent callback) {
    if (CheckAvatarCache(botId, callback)) {
        return;
    }
    // Bots need no connection check, as they come from the bot database and not from the facade.
    LoadBot(botId, [botId, callback](const std::shared_ptr<AvatarSavedData>& look) {
        // A look is stored even without a callback to tell; a failed load stores nothing, so the
        // next request tries again.
        if (look) {
            StoreBot(botId, look);
        }
        if (!callback) {
            return;
        }
        if (!look) {
            callback(AvatarIdentity::InvalidIdentity(), true);
            return;
        }
        callback(AvatarIdentity(botId, true, std::nullopt, look), true);
    });
}

void PlayfabIdentityRetriever::GetPreviewIdentity(const std::string& playfabId, PreviewRetrievedEvent callback) {
    if (CheckPreviewCache(playfabId, callback)) {
        return;
    }
    if (!Connected()) {
        if (callback) {
            callback(PreviewIdentity::DefaultIdentity(), false);
        }
        return;
    }
    PlayfabInstance* facade = PlayfabInstance::Instance(c_Edition);
    if (facade == nullptr) {
        if (callback) {
            callback(PreviewIdentity::InvalidIdentity(), true);
        }
        return;
    }
    // The callback is carried through two waits: first for the backend's answer, then, inside
    // `RenderPreview`, for the screenshot.
    facade->GetPlayerIdentity(
        playfabId,
        [callback](const std::shared_ptr<const GetPlayerIdentityResult>& answer) {
            ProcessPreviewAnswer(answer, callback);
        },
        [callback](const Backend::PlayFabError& error) {
            Engine::Log::Error("Error while getting player's preview " + error.GenerateErrorReport());
            if (callback) {
                callback(PreviewIdentity::InvalidIdentity(), true);
            }
        });
}

void PlayfabIdentityRetriever::GetPreviewIdentity(const std::shared_ptr<const GetPlayerIdentityResult>& answer,
                                                  PreviewRetrievedEvent callback) {
    // As for avatars, null ends the call silently and a cached entry is preferred to the answer
    // given.
    if (!answer || CheckPreviewCache(answer->PlayfabID(), callback)) {
        return;
    }
    if (!Connected()) {
        if (callback) {
            callback(PreviewIdentity::DefaultIdentity(), false);
        }
        return;
    }
    ProcessPreviewAnswer(answer, callback);
}

void PlayfabIdentityRetriever::GetBotPreviewIdentity(const std::string& botId, PreviewRetrievedEvent callback) {
    if (CheckPreviewCache(botId, callback)) {
        return;
    }
    LoadBot(botId, [botId, callback](const std::shared_ptr<AvatarSavedData>& look) {
        if (!look) {
            if (callback) {
                callback(PreviewIdentity::InvalidIdentity(), true);
            }
            return;
        }
        const std::shared_ptr<AvatarSavedData> validated = ValidatedLook(*look);
        // Must come before the rendering: the screenshot handler throws away a picture whose id
        // has no entry.
        StoreBot(botId, validated);
        RenderPreview(botId, validated, callback);
    });
}

void PlayfabIdentityRetriever::ClearCache() {
    // Taken out of the shared state first, so that the cache is already empty while the old
    // entries are torn down. The `clear` that follows is needed because a moved-from map is not
    // guaranteed to be empty. A screenshot still queued then finds no entry, and its handler
    // destroys the picture.
    Cache cleared = std::move(TheCache());
    TheCache().clear();
    const Engine::Ref<BotAvatarsDatabase> database = BotAvatarsDatabase::GetInstance();
    for (const auto& [id, entry] : cleared) {
        DestroyPicture(entry.preview);
        // Players' entries have nothing loaded in the database; their looks simply lose the
        // cache's share of ownership.
        if (entry.bot && database) {
            database->ReleaseByID(id);
        }
    }
}

}  // namespace Quorvel
