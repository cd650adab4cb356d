#pragma once

#include <functional>

#include "engine/content/AssetReference.h"
#include "game/stage/bots/BotAvatar.h"

namespace Quorvel {

/// How a bot load answered: the status of its operation (none while it still runs) and the asset, when loaded.
struct BotAvatarLoadResult {
    /// The answer for an id that the database does not know.
    static BotAvatarLoadResult Failed() { return {Engine::AssetStatus::Failed, nullptr}; }

    Engine::AssetStatus Status = Engine::AssetStatus::None;
    Engine::Ref<Quorvel::BotAvatar> BotAvatar;
};

/// Where a routine load leaves its answer.
class BotAvatarLoadResultReference {
public:
    BotAvatarLoadResult Result;
};

using BotAvatarLoadEvent = std::function<void(const BotAvatarLoadResult&)>;

}  // namespace Quorvel
