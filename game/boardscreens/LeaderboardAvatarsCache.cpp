/*
 * Keeps avatar pictures in a run-time map, not described as a field, with plain lookup, read and
 * overwrite by player id.
 */
#include "game/boardscreens/LeaderboardAvatarsCache.h"

#include <utility>

namespace Quorvel {
namespace {

const Engine::Registered<LeaderboardAvatarsCache> c_LeaderboardAvatarsCacheType("Quorvel.LeaderboardAvatarsCache");

}  // namespace

void LeaderboardAvatarsCache::Describe(Engine::TypeBuilder<LeaderboardAvatarsCache>& type) {
    static_cast<void>(type);
}

bool LeaderboardAvatarsCache::containsTexture(const std::string& playerId) const {
    return savedTextures.find(playerId) != savedTextures.end();
}

// Null also comes back for an id that was stored with a null picture; only containsTexture tells
// that from an unknown id.
Engine::Ref<Engine::Texture2D> LeaderboardAvatarsCache::getTexture(const std::string& playerId) const {
    const auto found = savedTextures.find(playerId);
    return found == savedTextures.end() ? Engine::Ref<Engine::Texture2D>() : found->second;
}

void LeaderboardAvatarsCache::addTexture(const std::string& playerId, Engine::Ref<Engine::Texture2D> picture) {
    savedTextures[playerId] = std::move(picture);
}

}  // namespace Quorvel
