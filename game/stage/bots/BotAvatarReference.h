#pragma once

#include <cstdint>

#include "engine/content/AssetReference.h"
#include "engine/core/reflection/TypeBuilder.h"

namespace Quorvel {

/// One bot of the database: a reference to its asset, which keeps its load until released, and the bot's id, so
/// that the database can be indexed without loading anything. Main thread only.
struct BotAvatarReference {
    static void Describe(Engine::TypeBuilder<BotAvatarReference>& type);

    std::int32_t ID = 0;
    Engine::AssetReference asset;
};

}  // namespace Quorvel
