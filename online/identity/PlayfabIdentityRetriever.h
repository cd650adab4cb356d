#pragma once

#include <functional>
#include <memory>
#include <string>

#include "online/identity/PlayerIdentities.h"

namespace Quorvel {

class GetPlayerIdentityResult;

/// Gives the 2025 screens the public identity of other players and of the stage's bots: a name with a saved look to
/// build a 3D avatar from, or a name with a picture of that look. Players come from the backend facade's
/// `GetPlayerIdentity`, bots from the bot database, pictures from the registered `AvatarPreviewSource`. One cache for
/// the process, by player id, so that a list scrolled back and forth asks and renders each player once; it owns the
/// pictures and holds the bots loaded until `ClearCache`.
///
/// Every answer goes to the callback, with `fromRequest` false when it came from the cache (or, for previews, from
/// being offline). The signed-in player's own id gets no answer at all: screens show the player from the local save.
/// Main thread only.
class PlayfabIdentityRetriever {
public:
    using AvatarRetrievedEvent = std::function<void(const AvatarIdentity& identity, bool fromRequest)>;
    using PreviewRetrievedEvent = std::function<void(const PreviewIdentity& identity, bool fromRequest)>;

    static void GetAvatarIdentity(const std::string& playfabId, AvatarRetrievedEvent callback);
    /// With the backend's answer already in hand.
    static void GetAvatarIdentity(const std::shared_ptr<const GetPlayerIdentityResult>& answer,
                                  AvatarRetrievedEvent callback);
    static void GetBotAvatarIdentity(const std::string& botId, AvatarRetrievedEvent callback);

    static void GetPreviewIdentity(const std::string& playfabId, PreviewRetrievedEvent callback);
    static void GetPreviewIdentity(const std::shared_ptr<const GetPlayerIdentityResult>& answer,
                                   PreviewRetrievedEvent callback);
    static void GetBotPreviewIdentity(const std::string& botId, PreviewRetrievedEvent callback);

    /// Forgets everything: destroys the pictures and releases the bots.
    static void ClearCache();
};

}  // namespace Quorvel
