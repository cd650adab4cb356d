#pragma once

#include <cstdint>

#include "engine/scene/Behaviour.h"

namespace Quorvel {

/// Brings the avatar of one slot to the front when it is enabled, unless the slot is the in-game feat. Main
/// thread only.
class AvatarInGameFeatSetter : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<AvatarInGameFeatSetter>& type);

    std::int32_t avatarIndex = 0;
    bool isInGameFeat = false;

protected:
    void OnEnable() override;
};

}  // namespace Quorvel
