#pragma once

#include <map>
#include <string>

#include "engine/graphics/textures/Texture2D.h"
#include "engine/scene/Behaviour.h"

namespace Quorvel {

/// Avatar pictures of other players by backend player id, held by the leaderboard screens for their rows. It has no
/// size limit and never drops a picture; a second picture for a known id replaces the first. Main thread only.
class LeaderboardAvatarsCache : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<LeaderboardAvatarsCache>& type);

    bool containsTexture(const std::string& playerId) const;
    /// Null for an id never added.
    Engine::Ref<Engine::Texture2D> getTexture(const std::string& playerId) const;
    void addTexture(const std::string& playerId, Engine::Ref<Engine::Texture2D> picture);

    std::map<std::string, Engine::Ref<Engine::Texture2D>> savedTextures;
};

}  // namespace Quorvel
