#pragma once

#include "engine/scene/Behaviour.h"

namespace Quorvel::ZR2024 {

/// Tells the player body of one slot whether it is shown singing with a guest, when enabled. Main thread only.
class AvatarInGameFeatSetter : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<AvatarInGameFeatSetter>& type);

    int avatarIndex = 0;
    bool isInGameFeat = false;

protected:
    void OnEnable() override;
};

}  // namespace Quorvel::ZR2024
